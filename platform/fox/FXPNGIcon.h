// FXPNGIcon: a PNG icon decoded from bytes of a known size; see FXPNGImage.
#ifndef VFX_FXPNGICON_H
#define VFX_FXPNGICON_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXPNGIcon : public FX::FXPNGIcon {
  FXDECLARE(FXPNGIcon)
public:
  /// The icon in `size` bytes of PNG at `data`, or null. `transparent` is
  /// the see-through colour under IMAGE_ALPHACOLOR; IMAGE_ALPHAGUESS takes
  /// the colour of the icon's corners instead.
  static FXPNGIcon* decode(FX::FXApp* app, const void* data, FXuval size, FXColor transparent = 0,
                           FXuint options = 0);

  /// An empty icon (1 by 1), filled as FXPNGImage's is.
  FXPNGIcon(FX::FXApp* app, FXColor transparent = 0, FXuint options = 0);

protected:
  FXPNGIcon() = default;
};

}  // namespace vfx

#endif
