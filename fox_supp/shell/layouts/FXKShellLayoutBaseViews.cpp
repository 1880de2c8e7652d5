// The base layout's main view and preview panel.
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"

#include "fox_supp/shell/FXKShellWindow.h"

const vfx::FXuint FXKShellLayoutBase::VIEW_OPTIONS = vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y;

FXKShellCategoryView* FXKShellLayoutBase::createMainView(FX::FXComposite*) { return nullptr; }

FX::FXWindow* FXKShellLayoutBase::createPreviewPanel(FX::FXComposite*, FXKBrowser*) { return nullptr; }
