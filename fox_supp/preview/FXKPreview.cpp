/*
 * Gives previews their common start: a hidden, padded window in the parent's back colour that
 * keeps hold of the model its subclasses read items from.
 */
#include "fox_supp/preview/FXKPreview.h"

#include "browser_views/model/FXKBrowser.h"

FXIMPLEMENT_ABSTRACT(FXKPreview, FX::FXPacker, nullptr, 0)

FXKPreview::FXKPreview(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options)
    : FX::FXPacker(parent, options, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4), model_(model) {
  hide();
  setBackColor(parent->getBackColor());
  // Without a vfx::FXApp the frame colours stay as FXPacker set them.
  if (vfx::FXApp* app = vfx::FXApp::of(getApp())) {
    setBaseColor(app->getStockColorValue(vfx::FXApp::COLOR_BASE));
    setHiliteColor(app->getStockColorValue(vfx::FXApp::COLOR_HILITE));
    setShadowColor(app->getStockColorValue(vfx::FXApp::COLOR_SHADOW));
    setBorderColor(app->getStockColorValue(vfx::FXApp::COLOR_BORDER));
  }
}
