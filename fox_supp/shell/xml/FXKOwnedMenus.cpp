/*
 * Deletes the popup pane together with the title or cascade it hangs from, and finds the pane
 * behind a menu widget.
 */
#include "fox_supp/shell/xml/FXKOwnedMenus.h"

FXKOwnedMenuCascade::~FXKOwnedMenuCascade() {
  // The entry lets go of the pane before it is deleted, so the base destructor, which runs
  // afterwards, meets no dangling pointer. A null pane is harmless.
  FX::FXPopup* owned = getMenu();
  setMenu(nullptr);
  delete owned;
}

FXKOwnedMenuTitle::~FXKOwnedMenuTitle() {
  FX::FXPopup* owned = getMenu();
  setMenu(nullptr);
  delete owned;
}

FX::FXMenuPane* fxmenupaneof(FX::FXWindow* menu) {
  if (auto* title = dynamic_cast<vfx::FXMenuTitle*>(menu)) return dynamic_cast<FX::FXMenuPane*>(title->getMenu());
  if (auto* cascade = dynamic_cast<vfx::FXMenuCascade*>(menu))
    return dynamic_cast<FX::FXMenuPane*>(cascade->getMenu());
  return dynamic_cast<FX::FXMenuPane*>(menu);
}
