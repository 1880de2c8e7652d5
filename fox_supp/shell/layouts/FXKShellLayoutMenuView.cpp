// The menu layout's main view.
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"

FXKShellCategoryView* FXKShellLayoutMenu::createMainView(FX::FXComposite* parent) {
  return FXKShellLayoutBase::createMainView(parent);
}
