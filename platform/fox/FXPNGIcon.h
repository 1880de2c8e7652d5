// FXPNGIcon: a PNG icon decoded from bytes of a known size; see FXPNGImage.
//
// Beside FOX's option word the icon keeps the layer's picture word
// (fxpicture.h): how the toolkit draws it, and whether it is a strip of
// states. The two never mix: FOX's IMAGE_OPAQUE and IMAGE_ALPHACOLOR share
// their values with picture bits, and passing picture bits to FOX would make
// every picture opaque or lose its black pixels.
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

  /// The picture word (PICTURE_* of fxpicture.h); 0 when made.
  FXuint getPictureOptions() const { return pictureOptions_; }
  void setPictureOptions(FXuint options) { pictureOptions_ = options; }

  /// The height of one state of a strip (PICTURE_STATES); 0 means "the
  /// width", the square states of the toolkit's strips.
  void setStateHeight(FXint height) { stateHeight_ = height; }
  FXint getStateHeight() const { return stateHeight_; }

  /// One state's height: for a strip of states whose height is a multiple
  /// (above one) of its width, the state height set, else the width;
  /// otherwise the whole height.
  FXint getIconHeight() const;

protected:
  FXPNGIcon() = default;

private:
  FXuint pictureOptions_ = 0;
  FXint stateHeight_ = 0;
};

}  // namespace vfx

#endif
