// Grabbing what a window shows.
#ifndef VFX_FXSCREENSHOT_H
#define VFX_FXSCREENSHOT_H

#include <string>
#include <vector>

#include "platform/fox/fxbase.h"

namespace vfx {

/// Paints the window and its children and reads the pixels it shows on the
/// display, row by row from the top-left; false when the window is not on
/// the display or has no area. Runs no event loop.
bool fxgrabwindow(FX::FXWindow* window, std::vector<FXColor>& pixels, FXint& width, FXint& height);

/// Saves what the window shows as a PNG file.
bool fxsavewindowpng(FX::FXWindow* window, const std::string& path);

}  // namespace vfx

#endif
