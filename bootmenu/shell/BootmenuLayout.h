// BootmenuLayout: the one layout of the menu window. The toolkit's menu
// layout, whose footer gains the language list on its right: the language
// handed to the booted system as "lang=", not the menu's own.
//
//   window->deleteLayouts();
//   window->addLayout("", new BootmenuLayout(window, 0, 0));
#pragma once

#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"

class BootmenuLayout : public FXKShellLayoutMenu {
public:
  /// The options of the main view this layout makes.
  static const vfx::FXuint VIEW_OPTIONS;

  BootmenuLayout(FXKShellWindow* window, vfx::FXuint decorations, vfx::FXuint options);
  ~BootmenuLayout() override;

  /// The menu layout's footer with the hint line and, when the module has
  /// more than one language, the label "Language" and the list of the
  /// languages' names (its picks go to the window as (SEL_CHANGED, 20085)).
  FX::FXWindow* createFooter(FX::FXComposite* parent) override;

  vfx::FXuint getOptions() override;

  /// The language list of the footer built last, or null.
  vfx::FXComboBox* getLanguageList() const { return languages_; }

private:
  vfx::FXComboBox* languages_ = nullptr;
};
