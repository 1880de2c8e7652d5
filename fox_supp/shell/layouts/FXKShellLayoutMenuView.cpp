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
  // The first, fourth, fifth and eighth colours: the list's background and
  // its three selection backgrounds take the panel's colour, so the items
  // stand on the panel in the category look's light texts and only the
  // highlight bar marks the current one.
  const vfx::FXStockColor panel = vfx::FXStockColor::stock(app, FXVelmoraApp::COLOR_BANNERGRADIENT1);
  for (const vfx::FXint index : {ViewStyleInfo::COLOR_BACK, ViewStyleInfo::COLOR_SELBACK,
                                 ViewStyleInfo::COLOR_SELBACK_UNFOCUSED, ViewStyleInfo::COLOR_RENAME_SELBACK})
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
