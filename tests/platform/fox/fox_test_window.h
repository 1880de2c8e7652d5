// The window the menu shows (a plain main window filling the 800 by 600
// screen) and its picture on the display, for the screenshot tests.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_WINDOW_H
#define TESTS_PLATFORM_FOX_FOX_TEST_WINDOW_H

#include <cstddef>
#include <vector>

#include "platform/fox/vfx.h"

namespace vfx_test {

/// A borderless main window of `app`'s default video mode, set to 800 by 600
/// at 24 bits first, in `background`; not yet created.
inline FX::FXMainWindow* makeMenuSizedWindow(vfx::FXApp& app, FXColor background) {
  vfx::setDefaultVideoMode(&app, {800, 600, 24, 0});
  const vfx::FXVideoMode& mode = app.getDefaultVideoMode();
  auto* window = new FX::FXMainWindow(&app, "Velmora", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, mode.width,
                                      mode.height, 0, 0, 0, 0, 0, 0);
  window->setBackColor(background);
  return window;
}

/// What a window shows, as grabbed from the display.
struct WindowPicture {
  bool grabbed = false;
  std::vector<FXColor> pixels;
  FXint width = 0;
  FXint height = 0;

  /// The colour at (x, y), without its alpha.
  FXColor at(FXint x, FXint y) const { return pixels[static_cast<std::size_t>(y * width + x)] & 0x00ffffffu; }
};

inline WindowPicture grabPicture(FX::FXWindow* window) {
  WindowPicture picture;
  picture.grabbed = vfx::fxgrabwindow(window, picture.pixels, picture.width, picture.height);
  return picture;
}

}  // namespace vfx_test

#endif
