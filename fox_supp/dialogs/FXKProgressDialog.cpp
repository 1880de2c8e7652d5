/*
 * Builds a row of animation and text with the bar beneath it, and stores these widgets in the
 * fields of FXKProgressBase. The operations there come back through updateWindow to recalc, which
 * adjusts the dialog's height. Animation and bar start hidden, and create asks for the default
 * strip if none was set earlier.
 */
#include "fox_supp/dialogs/FXKProgressDialog.h"

#include "browser_views/widgets/FXKIconAnimation.h"

FXDEFMAP(FXKProgressDialog) FXKProgressDialogMap[] = {
    FXMAPFUNC(vfx::SEL_CLOSE, 0, FXKProgressDialog::onCmdClose),
};
FXIMPLEMENT(FXKProgressDialog, vfx::FXDialogBox, FXKProgressDialogMap, ARRAYNUMBER(FXKProgressDialogMap))

namespace {

// FOX crashes on a dialog without an owner: such a one is owned by the
// application's root window.
FX::FXWindow* ownerOrRoot(FX::FXApp* app, FX::FXWindow* owner) { return owner ? owner : app->getRootWindow(); }

}  // namespace

// app is read only when owner is null; otherwise the application comes from the owner. build needs
// both bases ready, as its widgets are children of one and are kept in the other.
FXKProgressDialog::FXKProgressDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& text,
                                     vfx::FXuint options, vfx::FXint x, vfx::FXint y, vfx::FXint width,
                                     vfx::FXint height)
    : vfx::FXDialogBox(ownerOrRoot(app, owner), text, vfx::fxdialogoptions(options), x, y, width, height, 0, 0, 0,
                       0, 0, 4),
      FXKProgressBase(ownerOrRoot(app, owner)->getApp(), options),
      options_(options) {
  build(text);
}

void FXKProgressDialog::build(const vfx::FXWString& text) {
  content_ = new FX::FXVerticalFrame(this, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y, 0, 0, 0, 0, 10, 10, 10, 10, 0, 4);
  auto* row = new FX::FXHorizontalFrame(content_, FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::LAYOUT_CENTER_Y, 0, 0,
                                        0, 0, 0, 0, 0, 0, 4, 0);
  animation_ = new FXKIconAnimation(row, FX::LAYOUT_CENTER_Y);
  // FOX leaves hidden children out of the layout, so the text has the whole row until setAnimation
  // shows the widget.
  animation_->hide();
  text_ = new FX::FXLabel(row, text.toFXString(), nullptr,
                          FX::JUSTIFY_LEFT | FX::LAYOUT_FILL_X | FX::LAYOUT_CENTER_Y, 0, 0, 0, 0, 2, 2, 2, 2);
  bar_ = new FX::FXProgressBar(content_, nullptr, 0,
                               FX::PROGRESSBAR_NORMAL | FX::FRAME_SUNKEN | FX::LAYOUT_FILL_X | FX::LAYOUT_FIX_HEIGHT, 0,
                               0, 0, 20, 2, 2, 2, 2);
  bar_->hide();
}

void FXKProgressDialog::create() {
  if (animation_ && !animation_->getIcon()) setAnimation(nullptr, 0, 0);
  vfx::FXDialogBox::create();
}

void FXKProgressDialog::recalc() {
  const vfx::FXint h = getHeightForWidth(getWidth());
  // The width stays and the height follows. Shown at height 80, the dialog grows to 95 for a text
  // needing 95 but stays at 80 for one needing 60; before it is shown, it takes either height.
  if (!shown() || h > getHeight()) resize(getWidth(), h);
  vfx::FXDialogBox::recalc();
}

void FXKProgressDialog::setWindowIcon(FX::FXIcon* icon) {
  if (icon && id() && !icon->id()) icon->create();
  vfx::FXDialogBox::setIcon(icon);
}

long FXKProgressDialog::onCmdClose(FX::FXObject* sender, FX::FXSelector sel, void* data) {
  // Returning 1 marks the message as handled, so the library's own close handling is not reached.
  if (options_ & FX::DECOR_CLOSE) return 1;
  // Left to the library: FOX's dialog handles it (its own map, then its bases').
  return FX::FXDialogBox::handle(sender, sel, data);
}
