/*
 * Turns a picture id into an icon or image by handing the stored bytes and their size to the
 * application's loaders. Icons get fixed options added to the caller's, while images get the
 * caller's options alone.
 */
#include "platform/fox/fxbuiltinpictures.h"

#include "platform/fox/FXApp.h"

namespace vfx {

FX::FXIcon* fxloadbuiltinicon(FX::FXApp* app, FXBuiltinPictureId id, FXuint options) {
  FXApp* own = FXApp::of(app);
  if (!own) return nullptr;
  const FXBuiltinPicture& picture = fxbuiltinpicture(id);
  return own->loadIcon(picture.data, picture.size, options | FX::IMAGE_KEEP | FX::IMAGE_ALPHACOLOR, BUILTIN_ICON_CLEAR);
}

FX::FXImage* fxloadbuiltinimage(FX::FXApp* app, FXBuiltinPictureId id, FXuint options) {
  FXApp* own = FXApp::of(app);
  if (!own) return nullptr;
  const FXBuiltinPicture& picture = fxbuiltinpicture(id);
  return own->loadImage(picture.data, picture.size, options);
}

}  // namespace vfx
