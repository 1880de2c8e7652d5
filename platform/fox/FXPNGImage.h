// FXPNGImage: a PNG image decoded from bytes of a known size.
//
// FOX's own PNG image reads from an unbounded memory stream; this one is made
// only through decode(), which reads at most the given size and answers null
// for data that is no PNG (see fxpngdecode.h).
#ifndef VFX_FXPNGIMAGE_H
#define VFX_FXPNGIMAGE_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXPNGImage : public FX::FXPNGImage {
  FXDECLARE(FXPNGImage)
public:
  /// The image in `size` bytes of PNG at `data`, or null. Not yet created on
  /// the display.
  static FXPNGImage* decode(FX::FXApp* app, const void* data, FXuval size, FXuint options = 0);

  /// An empty image (1 by 1). FOX's loadPixels fills it from a stream, which
  /// ends where its file or buffer does.
  FXPNGImage(FX::FXApp* app, FXuint options = 0);

protected:
  FXPNGImage() = default;
};

}  // namespace vfx

#endif
