/*
 * Copies one frame's rows out of a vertical strip into a new icon.
 */
#include "platform/fox/fxiconframe.h"

#include <cstring>

namespace vfx {

FX::FXIcon* fxiconframe(FX::FXApp* app, const FX::FXIcon* strip, FXint frame, FXint frames) {
  if (!app || !strip || frames <= 0 || frame < 0 || frame >= frames) return nullptr;
  const FXColor* pixels = strip->getData();
  const FXint width = strip->getWidth();
  // Rounds down, so a strip with fewer rows than frames gives 0 and is refused below.
  const FXint height = strip->getHeight() / frames;
  if (!pixels || width <= 0 || height <= 0) return nullptr;
  FXColor* copy = nullptr;
  const FXuval count = static_cast<FXuval>(width) * static_cast<FXuval>(height);
  if (!FX::fxmalloc(reinterpret_cast<void**>(&copy), count * sizeof(FXColor))) return nullptr;
  // Frames lie one after another in memory: frame 1 of a 16 x 48 strip of 3 starts at pixel 256.
  std::memcpy(copy, pixels + static_cast<FXuval>(frame) * count, count * sizeof(FXColor));
  const FXuint options = (strip->getOptions() & ~FX::IMAGE_OWNED) | FX::IMAGE_OWNED | FX::IMAGE_KEEP;
  return new FX::FXIcon(app, copy, strip->getTransparentColor(), options, width, height);
}

}  // namespace vfx
