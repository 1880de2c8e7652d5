/*
 * Sizes a push button from the library's own default size: a text-only button is widened to a
 * fixed step, one with an icon keeps its width, and the height has a floor.
 */
#include "fox_supp/dialogs/FXKStyleButton.h"

FXIMPLEMENT(FXKStyleButton, FX::FXButton, nullptr, 0)

FXKStyleButton::FXKStyleButton(FX::FXComposite* parent, const vfx::FXWString& text, FX::FXIcon* icon,
                               FX::FXObject* target, FX::FXSelector id, vfx::FXuint options)
    : FX::FXButton(parent, vfx::fxhotkeylabel(text), icon, target, id, options, 0, 0, 0, 0, 8, 8, 0, 0) {}

vfx::FXint FXKStyleButton::snapWidth(vfx::FXint width) {
  static const vfx::FXint steps[] = {68, 82, 91, 106, 120, 140, 160};
  for (vfx::FXint step : steps)
    if (width <= step) return step;
  // Natural widths 161 to 189 become 190, and from 190 on the width is kept: 83 gives 91, 175
  // gives 190, 200 stays 200.
  return width < 190 ? 190 : width;
}

vfx::FXint FXKStyleButton::getMinimalWidth() {
  const vfx::FXint w = FX::FXButton::getDefaultWidth();
  return getIcon() ? w : snapWidth(w);
}

vfx::FXint FXKStyleButton::getMinimalHeight(vfx::FXint) { return FXMAX(FX::FXButton::getDefaultHeight(), 23); }
