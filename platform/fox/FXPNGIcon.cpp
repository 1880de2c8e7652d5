/*
 * Decodes the PNG bytes into a pixel array first and builds the icon only on success.
 */
#include "platform/fox/FXPNGIcon.h"

#include "platform/fox/fxmetaclass.h"
#include "platform/fox/fxpicture.h"
#include "platform/fox/fxpngdecode.h"

namespace vfx {

VFXIMPLEMENT(FXPNGIcon, FX::FXPNGIcon, nullptr, 0)

FXPNGIcon::FXPNGIcon(FX::FXApp* app, FXColor transparent, FXuint options)
    : FX::FXPNGIcon(app, nullptr, transparent, options, 1, 1) {}

FXPNGIcon* FXPNGIcon::decode(FX::FXApp* app, const void* data, FXuval size, FXColor transparent,
                             FXuint options) {
  FXColor* pixels = nullptr;
  FXint width = 0, height = 0;
  if (!fxdecodepng(data, size, pixels, width, height)) return nullptr;
  auto* icon = new FXPNGIcon(app, transparent, options);
  // IMAGE_OWNED hands the pixel array to the icon, which then frees it.
  icon->setData(pixels, options | FX::IMAGE_OWNED, width, height);
  return icon;
}

}  // namespace vfx

namespace vfx {

FXint FXPNGIcon::getIconHeight() const {
  const FXint w = getWidth(), h = getHeight();
  // A strip 16 wide and 64 high gives 16, or the state height if one is set; 16 by 40 gives 40, as
  // 40 is no multiple of 16.
  if ((pictureOptions_ & PICTURE_STATES) && w > 0 && h > w && h % w == 0) return stateHeight_ > 0 ? stateHeight_ : w;
  return h;
}

}  // namespace vfx
