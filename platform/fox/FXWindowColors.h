// Stock colours on windows.
//
// FOX windows keep plain colour values. A part that is given one of the
// application's stock colours must later answer with that stock colour, not
// only its value, so that what is saved and put back keeps its kind. The
// layer keeps, per window, the FXStockColor behind its back and text colour;
// a window whose colour was changed through FOX since answers its plain
// value, as a fixed colour.
//
//   setStockBackColor(frame, app->getStockColor(70));
//   FXStockColor saved = getStockBackColor(frame);   // stock colour 70
//
// GUI thread only.
#ifndef VFX_FXWINDOWCOLORS_H
#define VFX_FXWINDOWCOLORS_H

#include "platform/fox/FXStockColor.h"

namespace vfx {

/// Sets the window's back colour to the colour's value now and keeps the
/// colour; an unset colour leaves the window's colour and forgets the kept
/// one. Nothing for null.
void setStockBackColor(FX::FXWindow* window, const FXStockColor& color);

/// The colour kept for the window's back colour while the window still
/// shows its value; else the window's back colour as a fixed colour. Unset
/// for null.
FXStockColor getStockBackColor(const FX::FXWindow* window);

/// As setStockBackColor for the text colour of a window that has one
/// (labels, buttons, menu entries, status lines, text fields, group boxes,
/// tool tips); false, with nothing changed, for any other.
bool setStockTextColor(FX::FXWindow* window, const FXStockColor& color);

/// As getStockBackColor for the text colour; unset for a window without
/// one.
FXStockColor getStockTextColor(const FX::FXWindow* window);

}  // namespace vfx

#endif
