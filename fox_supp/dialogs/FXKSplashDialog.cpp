/*
 * Sizes the progress dialog to a picture, paints that picture as its background and lays the
 * inherited content along the bottom edge. create and destroy carry the picture along with the
 * window, and an owned one is gone after destroy.
 */
#include "fox_supp/dialogs/FXKSplashDialog.h"

FXDEFMAP(FXKSplashDialog) FXKSplashDialogMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKSplashDialog::onPaint),
};
FXIMPLEMENT(FXKSplashDialog, FXKProgressDialog, FXKSplashDialogMap, ARRAYNUMBER(FXKSplashDialogMap))

FXKSplashDialog::FXKSplashDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& text,
                                 FX::FXImage* picture, vfx::FXuint options)
    : FXKProgressDialog(app, owner, text, options), picture_(picture) {}

FXKSplashDialog::~FXKSplashDialog() {
  // destroy nulls picture_ after deleting an owned picture, so nothing is deleted twice here.
  if (getOptions() & SPLASH_OWNPICTURE) delete picture_;
}

void FXKSplashDialog::create() {
  if (picture_) picture_->create();
  FXKProgressDialog::create();
}

void FXKSplashDialog::destroy() {
  if ((getOptions() & SPLASH_OWNPICTURE) && picture_) {
    picture_->destroy();
    delete picture_;
    picture_ = nullptr;
  }
  FXKProgressDialog::destroy();
}

vfx::FXint FXKSplashDialog::getDefaultWidth() {
  return picture_ ? picture_->getWidth() : FXKProgressDialog::getDefaultWidth();
}

vfx::FXint FXKSplashDialog::getDefaultHeight() {
  return picture_ ? picture_->getHeight() : FXKProgressDialog::getDefaultHeight();
}

void FXKSplashDialog::layout() {
  if (FX::FXWindow* content = getFirst()) {
    const vfx::FXint h = content->getHeightForWidth(getWidth());
    // In a 400 by 300 dialog, content needing a height of 50 is placed at y 250 across the full
    // width.
    content->position(0, getHeight() - h, getWidth(), h);
  }
  // The base layout is not called, so the dirty mark has to be cleared here.
  flags &= ~FLAG_DIRTY;
}

long FXKSplashDialog::onPaint(FX::FXObject*, FX::FXSelector, void* data) {
  auto* event = static_cast<FX::FXEvent*>(data);
  FX::FXDCWindow dc(this, event);
  // A picture without an id has no server-side image to draw, so the exposed rectangle gets the
  // background colour instead.
  if (picture_ && picture_->id()) {
    dc.drawImage(picture_, 0, 0);
  } else {
    dc.setForeground(getBackColor());
    dc.fillRectangle(event->rect.x, event->rect.y, event->rect.w, event->rect.h);
  }
  return 1;
}
