// Real input for GUI tests: the X server's test extension moves the pointer,
// presses buttons and keys as a user would, so the events travel the whole
// way through the server and the library's event loop (grabs and focus
// included).
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H
#define TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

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

/// Presses or releases `button` (1 left, 2 middle, 3 right) where the
/// pointer is.
inline void pressButton(FX::FXApp& app, bool down, unsigned button = 1) {
  auto* display = static_cast<Display*>(app.getDisplay());
  XTestFakeButtonEvent(display, button, down ? True : False, CurrentTime);
  XFlush(display);
}

/// Presses or releases the key of an X key symbol name ("Return", "space",
/// "KP_Enter", "Escape", ...); false when the keyboard has no such key.
inline bool pressKeySym(FX::FXApp& app, const std::string& keysym, bool down) {
  auto* display = static_cast<Display*>(app.getDisplay());
  const KeySym sym = XStringToKeysym(keysym.c_str());
  const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
  if (!code) return false;
  XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
  XFlush(display);
  return true;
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

/// Hands the loop of `app` what the input sent before has caused: for a
/// short while (the server may deliver the test extension's events a little
/// later) it asks the server for what is waiting and handles it, repaints
/// included.
inline void settle(FX::FXApp& app, int milliseconds = 60) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  do {
    app.flush(true);
    app.runWhileEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (std::chrono::steady_clock::now() < until);
  app.flush(true);
  app.runWhileEvents();
}

// The steps below each settle the loop after their input.

/// Moves the pointer to (x, y) in `window`.
inline void pointerTo(FX::FXWindow* window, FXint x, FXint y) {
  FXint sx = 0, sy = 0;
  window->translateCoordinatesTo(sx, sy, window->getApp()->getRootWindow(), x, y);
  movePointer(*window->getApp(), sx, sy);
  settle(*window->getApp());
}

/// Presses or releases `button` where the pointer is.
inline void buttonDown(FX::FXApp& app, unsigned button = 1) {
  pressButton(app, true, button);
  settle(app);
}
inline void buttonUp(FX::FXApp& app, unsigned button = 1) {
  pressButton(app, false, button);
  settle(app);
}

/// Moves the pointer to (x, y) in `window` and clicks there.
inline void clickAt(FX::FXWindow* window, FXint x, FXint y, unsigned button = 1) {
  pointerTo(window, x, y);
  buttonDown(*window->getApp(), button);
  buttonUp(*window->getApp(), button);
}

/// Presses and releases a key, for the window with the focus.
inline bool pressKey(FX::FXApp& app, const std::string& keysym) {
  if (!pressKeySym(app, keysym, true)) return false;
  settle(app);
  pressKeySym(app, keysym, false);
  settle(app);
  return true;
}

/// Saves the whole screen (popups included, which a window's own picture
/// leaves out) as a PNG file, by ImageMagick's import.
inline bool saveScreen(const std::string& path) {
  return std::system(("import -window root " + path + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace vfx_test

#endif
