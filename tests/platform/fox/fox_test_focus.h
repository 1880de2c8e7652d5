// Real input needs the keyboard focus where a window manager would put it:
// Xvfb runs none, so a test gives its top window the X input focus itself.
// And it waits for the loop to settle by asking the server, never for a
// fixed time: after XSync every event the input caused is in the queue.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_FOCUS_H
#define TESTS_PLATFORM_FOX_FOX_TEST_FOCUS_H

#include "tests/platform/fox/fox_test_input.h"

namespace vfx_test {

/// Handles every event the server has caused so far, repaints included,
/// until nothing more arrives.
inline void settleQueue(FX::FXApp& app) {
  auto* display = static_cast<Display*>(app.getDisplay());
  for (int round = 0; round < 1000; ++round) {
    app.flush(true);
    XSync(display, False);
    app.runWhileEvents();
    if (!XPending(display)) {
      // One more turn: handlers may have asked for repaints or timers.
      app.runWhileEvents();
      XSync(display, False);
      if (!XPending(display)) return;
    }
  }
}

/// Gives `window`'s top window the X input focus, as a window manager does
/// on a click, and `window` the focus inside it.
inline void focusWindow(FX::FXWindow* window) {
  FX::FXApp& app = *window->getApp();
  auto* display = static_cast<Display*>(app.getDisplay());
  XSetInputFocus(display, static_cast<Window>(window->getShell()->id()), RevertToParent, CurrentTime);
  settleQueue(app);
  window->setFocus();
  settleQueue(app);
}

/// Presses and releases a key, settling after each.
inline bool typeKey(FX::FXApp& app, const std::string& keysym) {
  if (!pressKeySym(app, keysym, true)) return false;
  settleQueue(app);
  pressKeySym(app, keysym, false);
  settleQueue(app);
  return true;
}

/// Moves the pointer to (x, y) of `window` and settles.
inline void moveTo(FX::FXWindow* window, FXint x, FXint y) {
  FXint sx = 0, sy = 0;
  window->translateCoordinatesTo(sx, sy, window->getApp()->getRootWindow(), x, y);
  movePointer(*window->getApp(), sx, sy);
  settleQueue(*window->getApp());
}

/// Presses and releases `button` where the pointer is, settling after each.
inline void clickButton(FX::FXApp& app, unsigned button = 1) {
  pressButton(app, true, button);
  settleQueue(app);
  pressButton(app, false, button);
  settleQueue(app);
}

}  // namespace vfx_test

#endif
