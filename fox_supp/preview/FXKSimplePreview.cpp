/*
 * Shows an item as an icon and title row above a rich text description. The factory function
 * constructs the window and then calls build, which makes the child widgets; showItem only fills
 * them from the model. Commands from the description view come back to this object as ID_FORWARD
 * and go on to the preview's own target.
 */
#include "fox_supp/preview/FXKSimplePreview.h"

#include "browser_views/model/FXKBrowser.h"

FXDEFMAP(FXKSimplePreview) FXKSimplePreviewMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKSimplePreview::ID_FORWARD, FXKSimplePreview::onCmdForward),
};
FXIMPLEMENT(FXKSimplePreview, FXKPreview, FXKSimplePreviewMap, ARRAYNUMBER(FXKSimplePreviewMap))

FX::FXWindow* FXKSimplePreview::create(FX::FXComposite* panel, FXKBrowser* model) {
  auto* preview = new FXKSimplePreview(panel, model, FX::LAYOUT_FILL_X);
  // Must come before the first showItem, which fills nothing while the labels are missing.
  preview->build();
  return preview;
}

FXKSimplePreview::FXKSimplePreview(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options)
    : FXKPreview(parent, model, options) {}

void FXKSimplePreview::build() {
  auto* row = new FX::FXHorizontalFrame(this, FX::LAYOUT_FILL_X, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  row->setBackColor(getBackColor());
  icon_ = new FX::FXLabel(row, FX::FXString::null, nullptr, FX::LAYOUT_CENTER_Y, 0, 0, 0, 0, 0, 0, 0, 0);
  icon_->setBackColor(getBackColor());
  title_ = new FX::FXLabel(row, FX::FXString::null, nullptr, FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X | FX::LAYOUT_CENTER_Y,
                           0, 0, 0, 0, 2, 2, 2, 2);
  title_->setBackColor(getBackColor());
  if (vfx::FXApp* app = vfx::FXApp::of(getApp())) title_->setFont(app->getStockFont(vfx::FXApp::FONT_BOLD));
  description_ = new FXKTextView(this, this, ID_FORWARD, TEXTVIEW_PARENT_BACKGROUND | FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y);
}

void FXKSimplePreview::showItem(FXKBrowserItem* item) {
  if (!item) {
    hide();
    return;
  }
  show();
  FXKBrowser* model = getModel();
  if (!model || !title_) return;
  title_->setText(model->getTitle(item).toFXString());
  FX::FXIcon* icon = model->getIcon(item, ICON_SIZE);
  // An icon needs its server-side image before a created label can draw it; before that point it
  // is left alone.
  if (icon && id() && !icon->id()) icon->create();
  icon_->setIcon(icon);
  description_->setText(model->getDescription(item));
}

long FXKSimplePreview::onCmdForward(FX::FXObject*, FX::FXSelector, void* data) {
  // The sender becomes this preview and the id its own message, while the data pointer passes
  // through unchanged.
  if (target) target->handle(this, FXSEL(vfx::SEL_COMMAND, message), data);
  return 0;
}
