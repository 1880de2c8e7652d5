/*
 * Builds an image from PNG bytes, decoding them before any image object exists.
 */
#include "platform/fox/FXPNGImage.h"

#include "platform/fox/fxmetaclass.h"
#include "platform/fox/fxpngdecode.h"

namespace vfx {

VFXIMPLEMENT(FXPNGImage, FX::FXPNGImage, nullptr, 0)

FXPNGImage::FXPNGImage(FX::FXApp* app, FXuint options) : FX::FXPNGImage(app, nullptr, options, 1, 1) {}

FXPNGImage* FXPNGImage::decode(FX::FXApp* app, const void* data, FXuval size, FXuint options) {
  FXColor* pixels = nullptr;
  FXint width = 0, height = 0;
  if (!fxdecodepng(data, size, pixels, width, height)) return nullptr;
  auto* image = new FXPNGImage(app, options);
  // The decoded size replaces the 1 by 1 placeholder, and IMAGE_OWNED makes the image free the
  // pixel array.
  image->setData(pixels, options | FX::IMAGE_OWNED, width, height);
  return image;
}

}  // namespace vfx
