// The toolkit's picture word and the drawing that honours it.
//
// Pictures the toolkit loads (vfx::FXPNGIcon) keep, beside FOX's options, a
// word of their own that says how they are drawn. FOX's options are left to
// FOX: pictures are decoded with their own alpha channel, so a picture's
// see-through pixels are those its PNG makes see-through.
//
// The helpers below draw any FOX picture. One of another class (a plain
// FXIcon or FXImage) has the picture word 0, answers its whole height as its
// icon height, and is drawn as FOX draws it.
#ifndef VFX_FXPICTURE_H
#define VFX_FXPICTURE_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Bits of the picture word.
enum : FXuint {
  PICTURE_SEETHROUGH = 0x8,   /// the picture has see-through pixels
  PICTURE_OVERBACK = 0x10,    /// draw composed over the DC's background colour (an opaque result);
                              /// clear: draw over what the target holds, through the mask
  PICTURE_STATES = 0x800      /// a vertical strip of equal states, one above the other
};

/// The looks of a picture.
enum FXPictureLook {
  PICTURE_NORMAL,       /// as it is
  PICTURE_HIGHLIGHTED,  /// shaded, for the element under the pointer or in the focus
  PICTURE_DISABLED      /// sunken, for a disabled element
};

/// The picture word of `image`; 0 for a picture not of the layer or null.
FXuint fxpictureoptions(const FX::FXImage* image);

/// Sets the picture word of a layer picture; other pictures keep none.
void fxsetpictureoptions(FX::FXImage* image, FXuint options);

/// One state's height (FXPNGIcon::getIconHeight) of a layer picture, the
/// height of any other; 0 for null.
FXint fxiconheight(const FX::FXImage* image);

/// Draws `image` with its top-left corner at (x, y) in `look` (only icons
/// have looks; an image is drawn as it is).
void fxdrawpicture(FX::FXDC& dc, const FX::FXImage* image, FXint x, FXint y,
                   FXPictureLook look = PICTURE_NORMAL);

/// Draws the part (sx, sy, w, h) of `image` with its top-left corner at
/// (dx, dy). A part reaching outside the picture is cut to it.
void fxdrawpicturearea(FX::FXDC& dc, const FX::FXImage* image, FXint sx, FXint sy, FXint w, FXint h,
                       FXint dx, FXint dy);

}  // namespace vfx

#endif
