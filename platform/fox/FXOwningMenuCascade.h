// FXOwningMenuCascade: a cascade entry that owns its sub-pane.
//
// FOX's cascade only points at its pane, and a pane is a child of the root
// window, not of the menu it hangs from: a context menu built afresh each
// time would leave its sub-panes behind. This cascade deletes its pane with
// itself, so deleting the top pane frees the whole menu.
#ifndef VFX_FXOWNINGMENUCASCADE_H
#define VFX_FXOWNINGMENUCASCADE_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXOwningMenuCascade : public FX::FXMenuCascade {
  FXDECLARE(FXOwningMenuCascade)
public:
  /// Takes over `pane`.
  FXOwningMenuCascade(FX::FXComposite* parent, const FX::FXString& text, FX::FXIcon* icon, FX::FXPopup* pane,
                      FXuint options = 0);
  ~FXOwningMenuCascade() override;

protected:
  FXOwningMenuCascade() = default;
};

}  // namespace vfx

#endif
