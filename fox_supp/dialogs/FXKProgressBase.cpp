/*
 * Passes progress reports on to a label, a bar and an animation widget that the derived window has
 * set, then calls updateWindow so that the window can fit itself to the change. The strip on show
 * is read back from the widget; comparing it with defaultAnimation_ and checking the flags decides
 * whether it may be deleted.
 */
#include "fox_supp/dialogs/FXKProgressBase.h"

#include "browser_views/widgets/FXKIconAnimation.h"

namespace {

void deleteImage(FX::FXImage* image) {
  if (!image) return;
  image->destroy();
  delete image;
}

}  // namespace

FXKProgressBase::~FXKProgressBase() {
  // Bases are destroyed in reverse order of declaration, so in FXKProgressDialog this runs before
  // the FXDialogBox part deletes its children, and the widget can still be asked for its strip.
  if (animation_) {
    FX::FXImage* shown = animation_->getIcon();
    if (shown && shown != defaultAnimation_ && (flags_ & PROGRESS_OWNANIMATIONS)) {
      animation_->setIcon(nullptr, 0);
      deleteImage(shown);
    } else if (shown == defaultAnimation_) {
      animation_->setIcon(nullptr, 0);
    }
  }
  deleteImage(defaultAnimation_);
}

void FXKProgressBase::setProgress(vfx::FXuint value) {
  if (!bar_) return;
  bar_->setProgress(value);
  bar_->show();
  if (bar_->id()) bar_->raise();
  updateWindow();
}

void FXKProgressBase::showProgress() {
  if (!bar_) return;
  bar_->show();
  updateWindow();
}

void FXKProgressBase::hideProgress() {
  if (!bar_) return;
  bar_->hide();
  updateWindow();
}

void FXKProgressBase::setText(const vfx::FXWString& text) {
  if (!text_) return;
  text_->setText(text.toFXString());
  updateWindow();
}

FX::FXImage* FXKProgressBase::createDefaultAnimation() {
  // Made here and owned by the base (the application's loader would keep it).
  if (!app_) return nullptr;
  const vfx::FXBuiltinPicture& picture = vfx::fxbuiltinpicture(vfx::FXBuiltinPictureId::Clock);
  FX::FXImage* clock = vfx::FXPNGImage::decode(app_, picture.data, picture.size, FX::IMAGE_KEEP);
  // Creating needs an open display, so before the application is initialised the strip stays
  // client-side.
  if (clock && app_->isInitialized()) clock->create();
  return clock;
}

void FXKProgressBase::setAnimation(FX::FXImage* strip, vfx::FXint frames, vfx::FXint delay) {
  if (!animation_) return;
  if (!strip) {
    if (defaultAnimation_ && animation_->getIcon() == defaultAnimation_) return;
    if (!defaultAnimation_) defaultAnimation_ = createDefaultAnimation();
    if (!defaultAnimation_) return;
    strip = defaultAnimation_;
  }
  FX::FXImage* shown = animation_->getIcon();
  if (strip == shown) return;
  // The default strip is spared for reuse: a null strip after an owned strip A deletes A and shows
  // the same default again.
  if (shown && shown != defaultAnimation_ && (flags_ & PROGRESS_OWNANIMATIONS)) {
    animation_->setIcon(nullptr, 0);
    deleteImage(shown);
  }
  animation_->show();
  animation_->setIcon(strip, frames);
  animation_->setDelay(delay);
  if (!animation_->isRunning()) animation_->start();
  updateWindow();
}
