// FXKProgressBase: what the application reports progress to, whichever
// window shows it (a progress dialog or a splash dialog).
//
// The window fills in the text label, progress bar and animation widget it
// made; each operation does nothing when its widget is absent. With
// PROGRESS_OWNANIMATIONS in the flags, strips handed to setAnimation belong
// to the window: a replaced one is deleted, as is the one shown at the end.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKPROGRESSBASE_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKPROGRESSBASE_H

#include "platform/fox/vfx.h"

class FXKIconAnimation;

/// Option words of the progress windows (besides FOX's decorations).
enum : vfx::FXuint {
  PROGRESS_OWNANIMATIONS = 0x20000000,  /// strips given to setAnimation are owned
  /// The application's progress dialog: title bar and border, no close box.
  PROGRESS_DEFAULT = FX::DECOR_TITLE | FX::DECOR_BORDER | vfx::DIALOG_FRAMED | PROGRESS_OWNANIMATIONS
};

class FXKProgressBase {
public:
  FXKProgressBase(FX::FXApp* app, vfx::FXuint flags) : app_(app), flags_(flags) {}
  virtual ~FXKProgressBase();

  /// Sets the bar (total 100), shows it above its siblings.
  virtual void setProgress(vfx::FXuint value);
  virtual void showProgress();
  virtual void hideProgress();
  virtual void setTitle(const vfx::FXWString& text) {}
  virtual void setText(const vfx::FXWString& text);
  virtual void setIcon(FX::FXIcon* icon) { setWindowIcon(icon); }

  /// Shows `strip` with `frames` frames (0: square ones) at `delay` ms
  /// (0: 200); no strip means the default animation. The strip shown
  /// already changes nothing.
  virtual void setAnimation(FX::FXImage* strip, vfx::FXint frames, vfx::FXint delay);

  /// The default animation's strip (owned by the base once made), or null.
  virtual FX::FXImage* createDefaultAnimation();

  virtual void updateWindow() = 0;
  virtual void createWindow() = 0;
  virtual void showWindow() = 0;
  virtual void hideWindow() = 0;
  virtual bool isWindowShown() = 0;
  virtual bool isWindowEnabled() = 0;
  virtual void setWindowIcon(FX::FXIcon* icon) = 0;

  FX::FXLabel* getTextLabel() const { return text_; }
  FX::FXProgressBar* getProgressBar() const { return bar_; }
  FXKIconAnimation* getAnimationWidget() const { return animation_; }
  FX::FXImage* getDefaultAnimation() const { return defaultAnimation_; }
  vfx::FXuint getProgressFlags() const { return flags_; }

protected:
  FX::FXApp* app_;
  vfx::FXuint flags_;
  FX::FXLabel* text_ = nullptr;
  FX::FXProgressBar* bar_ = nullptr;
  FXKIconAnimation* animation_ = nullptr;
  FX::FXImage* defaultAnimation_ = nullptr;

private:
  FXKProgressBase(const FXKProgressBase&) = delete;
  FXKProgressBase& operator=(const FXKProgressBase&) = delete;
};

#endif
