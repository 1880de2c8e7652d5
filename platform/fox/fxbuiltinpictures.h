// The library's built-in pictures: our own artwork, kept as PNG bytes with
// their size (FOX keeps its own icons inside the library, unexported).
//
//   FX::FXIcon* stop = vfx::fxloadbuiltinicon(app, vfx::FXBuiltinPictureId::Stop);
#ifndef VFX_FXBUILTINPICTURES_H
#define VFX_FXBUILTINPICTURES_H

#include "platform/fox/fxbase.h"

namespace vfx {

enum class FXBuiltinPictureId : unsigned {
  Stop,        /// 32x32, the message box's and the error dialog's stop sign
  Info,        /// 32x32, information
  Help,        /// 32x32, question
  Attention,   /// 32x32, warning
  HelpButton,  /// 72x24: three 24x24 question-mark buttons (normal, highlighted, disabled)
  Clock,       /// 384x32: twelve 32x32 clock faces whose hand advances
  Copy         /// 48x16: three 16x16 copy pictures (normal, highlighted, disabled)
};

struct FXBuiltinPicture {
  const unsigned char* data;
  FXuval size;
  FXint width;
  FXint height;
};

/// The PNG bytes of a built-in picture (an id out of range: the stop sign).
const FXBuiltinPicture& fxbuiltinpicture(FXBuiltinPictureId id);

/// The see-through colour of the built-in icons: opaque black.
constexpr FXColor BUILTIN_ICON_CLEAR = 0xff000000u;

/// Loads a built-in picture as an icon (opaque black clear, kept pixels)
/// through the application's icon loader, by address; null without a layer application.
/// The caller frees it with the application's freeImageStub.
FX::FXIcon* fxloadbuiltinicon(FX::FXApp* app, FXBuiltinPictureId id, FXuint options = 0);

/// Loads a built-in picture as an image through the application's loader.
FX::FXImage* fxloadbuiltinimage(FX::FXApp* app, FXBuiltinPictureId id, FXuint options = 0);

}  // namespace vfx

#endif
