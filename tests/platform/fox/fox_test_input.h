// Real pointer input for GUI tests: the X server's test extension moves the
// pointer and presses buttons as a user would, so the events travel the
// whole way through the server and the library's event loop.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H
#define TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H

#include "platform/fox/vfx.h"

// After the library's headers: Xlib's macros (None, True, Bool, ...) must
// not reach them.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace vfx_test {

/// Whether the display of `app` offers the test extension.
inline bool hasTestInput(FX::FXApp& app) {
  int event = 0, error = 0, major = 0, minor = 0;
  auto* display = static_cast<Display*>(app.getDisplay());
  return display && XTestQueryExtension(display, &event, &error, &major, &minor);
}

/// Moves the pointer to (x, y) of the screen.
inline void movePointer(FX::FXApp& app, FXint x, FXint y) {
  auto* display = static_cast<Display*>(app.getDisplay());
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XFlush(display);
}

/// Presses or releases the left button where the pointer is.
inline void pressButton(FX::FXApp& app, bool down) {
  auto* display = static_cast<Display*>(app.getDisplay());
  XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
  XFlush(display);
}

/// The middle of `window` on the screen.
inline void windowCentre(FX::FXWindow* window, FXint& x, FXint& y) {
  window->translateCoordinatesTo(x, y, window->getApp()->getRootWindow(), window->getWidth() / 2,
                                 window->getHeight() / 2);
}

/// Clicks the middle of `window` as a hand would: the pointer arrives, the
/// button goes down, then up, with `settle` run between the steps so that
/// the window sees each event (the pointer's entry first) before the next.
template <class Settle>
void clickWindow(FX::FXWindow* window, Settle settle) {
  FXint x = 0, y = 0;
  windowCentre(window, x, y);
  FX::FXApp& app = *window->getApp();
  movePointer(app, x, y);
  settle();
  pressButton(app, true);
  settle();
  pressButton(app, false);
  settle();
}

}  // namespace vfx_test

#endif
