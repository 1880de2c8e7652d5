// Menu titles and cascades that own their panes.
//
// FOX's titles and cascades leave their popup panes alone, so a pane made
// for one would be nobody's once the menu it hangs in goes. These own it:
// the pane goes with the entry, and so with the pane or menu bar that holds
// the entry, and with the window that holds them all.
#ifndef VELMORA_FOX_SUPP_SHELL_XML_FXKOWNEDMENUS_H
#define VELMORA_FOX_SUPP_SHELL_XML_FXKOWNEDMENUS_H

#include "platform/fox/vfx.h"

class FXKOwnedMenuCascade : public vfx::FXMenuCascade {
public:
  FXKOwnedMenuCascade(vfx::FXComposite* parent, const FXString& text, FX::FXIcon* icon, FX::FXPopup* pane,
                      vfx::FXuint options = 0)
      : vfx::FXMenuCascade(parent, text, icon, pane, options) {}
  ~FXKOwnedMenuCascade() override;
};

class FXKOwnedMenuTitle : public vfx::FXMenuTitle {
public:
  FXKOwnedMenuTitle(vfx::FXComposite* parent, const FXString& text, FX::FXIcon* icon, FX::FXPopup* pane,
                    vfx::FXuint options = 0)
      : vfx::FXMenuTitle(parent, text, icon, pane, options) {}
  ~FXKOwnedMenuTitle() override;
};

/// The pane a menu object stands for: a title's or a cascade's popup pane,
/// a pane itself; null for anything else.
FX::FXMenuPane* fxmenupaneof(FX::FXWindow* menu);

#endif
