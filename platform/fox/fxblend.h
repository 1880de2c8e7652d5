// Drawing by alpha.
//
// FOX 1.6 draws images opaque: the alpha of their pixels is dropped. These
// helpers composite instead, in software, into the client pixels of an
// off-screen image (one made with IMAGE_KEEP): a caller draws its pictures
// into such an image, then renders it and draws it on the window. Both
// images must keep their pixels; one that does not is left alone.
#ifndef VFX_FXBLEND_H
#define VFX_FXBLEND_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Draws the part `src` of `source` over `dst` of `target`, stretched (the
/// nearest source pixel), each pixel weighed by its alpha times `opacity`
/// (0 to 255). What falls outside `target` is left out.
void fxblendarea(FX::FXImage* target, const FX::FXRectangle& dst, const FX::FXImage* source,
                 const FX::FXRectangle& src, FXuint opacity = 255);

/// Fits the part `src` of `source` to `dst` of `target` as FXTheme's
/// DrawBorder does on a device context (the same style bits), by alpha.
void fxblendborder(FX::FXImage* target, const FX::FXRectangle& dst, const FX::FXImage* source,
                   const FX::FXRectangle& src, FXuint style);

/// Fills `rect` of `target` with one opaque colour.
void fxfillarea(FX::FXImage* target, const FX::FXRectangle& rect, FXColor color);

/// A new image (IMAGE_KEEP, not yet created) holding what `window` shows on
/// the display now; null when it is not on the display. A part that lies
/// off the screen is not captured.
FX::FXImage* fxcapturewindow(FX::FXWindow* window);

}  // namespace vfx

#endif
