// Real input for GUI tests: pointer moves, clicks and keys sent through the X
// server's test extension (by xdotool), so that a widget sees the same events
// as from a user, through FOX's own dispatch, grabs and focus.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H
#define TESTS_PLATFORM_FOX_FOX_TEST_INPUT_H

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/fox/vfx.h"

namespace vfx_test {

/// Runs xdotool with `arguments`; answers whether it succeeded. xdotool
/// closes its display before it exits, which waits until the server has
/// carried out what it sent.
inline bool xdotool(const std::string& arguments) {
  return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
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

/// The screen position of (x, y) in `window`.
inline void screenPosition(FX::FXWindow* window, FXint x, FXint y, FXint& sx, FXint& sy) {
  window->translateCoordinatesTo(sx, sy, window->getRoot(), x, y);
}

/// Moves the pointer to (x, y) in `window`.
inline bool pointerTo(FX::FXWindow* window, FXint x, FXint y) {
  FXint sx = 0, sy = 0;
  screenPosition(window, x, y, sx, sy);
  const bool ok = xdotool("mousemove " + std::to_string(sx) + " " + std::to_string(sy));
  settle(*window->getApp());
  return ok;
}

/// Presses, releases or clicks `button` (1 left, 2 middle, 3 right) where the
/// pointer is.
inline bool buttonDown(FX::FXApp& app, int button = 1) {
  const bool ok = xdotool("mousedown " + std::to_string(button));
  settle(app);
  return ok;
}
inline bool buttonUp(FX::FXApp& app, int button = 1) {
  const bool ok = xdotool("mouseup " + std::to_string(button));
  settle(app);
  return ok;
}

/// Moves the pointer to (x, y) in `window` and clicks there.
inline bool clickAt(FX::FXWindow* window, FXint x, FXint y, int button = 1) {
  return pointerTo(window, x, y) && buttonDown(*window->getApp(), button) && buttonUp(*window->getApp(), button);
}

/// Presses and releases a key, named by its X key symbol ("Return",
/// "space", "KP_Enter", "Escape", ...), to the window with the focus.
inline bool pressKey(FX::FXApp& app, const std::string& keysym) {
  const bool ok = xdotool("key " + keysym);
  settle(app);
  return ok;
}

/// Saves the whole screen (popups included, which a window's own picture
/// leaves out) as a PNG file, by ImageMagick's import.
inline bool saveScreen(const std::string& path) {
  return std::system(("import -window root " + path + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace vfx_test

#endif
