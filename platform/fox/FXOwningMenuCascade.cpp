/*
 * Frees a cascade's pane together with the entry.
 */
#include "platform/fox/FXOwningMenuCascade.h"

namespace vfx {

FXIMPLEMENT(FXOwningMenuCascade, FX::FXMenuCascade, nullptr, 0)

FXOwningMenuCascade::FXOwningMenuCascade(FX::FXComposite* parent, const FX::FXString& text, FX::FXIcon* icon,
                                         FX::FXPopup* pane, FXuint options)
    : FX::FXMenuCascade(parent, text, icon, pane, options) {}

FXOwningMenuCascade::~FXOwningMenuCascade() {
  // The member is null before the pane goes, so code that runs during the deletion finds no
  // half-destroyed pane here.
  FX::FXPopup* owned = pane;
  pane = nullptr;
  delete owned;
}

}  // namespace vfx
