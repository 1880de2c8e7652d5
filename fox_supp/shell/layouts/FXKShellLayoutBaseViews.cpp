// The base layout's main view and preview panel.
#include "fox_supp/shell/layouts/FXKShellLayoutBase.h"

#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "fox_supp/shell/FXKShellWindow.h"

const vfx::FXuint FXKShellLayoutBase::VIEW_OPTIONS =
    FXKIconList::ICONLIST_COLLAPSIBLE | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y;

// Null is accepted because createMainView passes on whatever makeMainView gave. The background
// needs an application; the tiles are offered either way.
void FXKShellLayoutBase::styleView(FXKIconList* view) {
  if (!view) return;
  if (vfx::FXApp* app = vfx::FXApp::of(view->getApp())) view->setBackImage(app->loadImage(BACKGROUND_IMAGE));
  offerTiles(view);
}

// The view must not be null: both callers test it first.
void FXKShellLayoutBase::offerTiles(FXKIconList* view) {
  view->addViewStyle(VIEW_TILES);
  view->setViewStyleInfo(VIEW_TILES, view->getViewStyleInfo(VIEW_CATEGORY));
}

FXKShellCategoryView* FXKShellLayoutBase::makeMainView(FX::FXComposite* parent) {
  // The window serves as the view's source and as its message target, so without it there is no
  // view and callers must expect null.
  if (!parent || !window) return nullptr;
  auto* view = new FXKShellCategoryView(parent, window, getOptions());
  // Target and selector belong together: the view's messages reach the window under ID_MAINVIEW.
  view->setTarget(window);
  view->setSelector(FXKShellWindow::ID_MAINVIEW);
  return view;
}

FXKShellCategoryView* FXKShellLayoutBase::createMainView(FX::FXComposite* parent) {
  FXKShellCategoryView* view = makeMainView(parent);
  styleView(view);
  return view;
}

FX::FXWindow* FXKShellLayoutBase::createPreviewPanel(FX::FXComposite*, FXKBrowser*) { return nullptr; }
