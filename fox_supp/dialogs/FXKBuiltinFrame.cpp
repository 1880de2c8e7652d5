/*
 * Decodes a whole strip and copies one square frame out of it, pixel by pixel, into a new icon.
 */
#include "fox_supp/dialogs/FXKBuiltinFrame.h"

#include <memory>

FX::FXIcon* fxbuiltinframe(FX::FXApp* app, vfx::FXBuiltinPictureId id, vfx::FXint frame) {
  const vfx::FXBuiltinPicture& strip = vfx::fxbuiltinpicture(id);
  std::unique_ptr<vfx::FXPNGIcon> whole(vfx::FXPNGIcon::decode(app, strip.data, strip.size, vfx::BUILTIN_ICON_CLEAR,
                                                               FX::IMAGE_KEEP | FX::IMAGE_ALPHACOLOR));
  if (!whole) return nullptr;
  const vfx::FXint side = whole->getHeight();
  // The height gives the frame width: in a 64 x 16 strip frame 3 ends at 64 and is accepted, frame
  // 4 would end at 80 and gives null.
  if (side <= 0 || frame < 0 || (frame + 1) * side > whole->getWidth()) return nullptr;
  auto* icon = new FX::FXIcon(app, nullptr, vfx::BUILTIN_ICON_CLEAR,
                              FX::IMAGE_KEEP | FX::IMAGE_OWNED | FX::IMAGE_ALPHACOLOR, side, side);
  for (vfx::FXint y = 0; y < side; ++y)
    for (vfx::FXint x = 0; x < side; ++x) icon->setPixel(x, y, whole->getPixel(frame * side + x, y));
  return icon;
}
