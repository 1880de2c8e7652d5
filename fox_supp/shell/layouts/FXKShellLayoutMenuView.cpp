// The menu layout's main view.
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"

#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/images/FXKBuiltinImages.h"
#include "fox_supp/app/FXVelmoraApp.h"

void FXKShellLayoutMenu::restyleView(FXKIconList* view) {
  if (!view) return;
  vfx::FXApp* app = vfx::FXApp::of(view->getApp());
  view->clearViewStyles();
  ViewStyleInfo info = view->getViewStyleInfo(VIEW_CATEGORY);
  const vfx::FXStockColor panel = vfx::FXStockColor::stock(app, FXVelmoraApp::COLOR_BANNERGRADIENT1);
  for (const vfx::FXint index : {ViewStyleInfo::COLOR_TEXT, ViewStyleInfo::COLOR_SELBACK_UNFOCUSED,
                                 ViewStyleInfo::COLOR_SELTEXT, ViewStyleInfo::COLOR_RENAME_SELTEXT})
    info.setColor(index, panel);
  info.cellsPerRow = 1;
  view->setViewStyleInfo(VIEW_CATEGORY, info);
  view->addViewStyle(VIEW_CATEGORY);
  if (app) view->setSecondImage(app->loadImage(categoryhighlight_res.data, categoryhighlight_res.size));
  view->setFormattedCells(true);
  view->setBackImage(nullptr);
}

FXKShellCategoryView* FXKShellLayoutMenu::createMainView(FX::FXComposite* parent) {
  // The base's view without its background picture, which this look
  // removes again: decoding it would only take time and memory.
  FXKShellCategoryView* view = makeMainView(parent);
  if (view) offerTiles(view);
  restyleView(view);
  return view;
}
