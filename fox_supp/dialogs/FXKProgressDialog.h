// FXKProgressDialog: a small dialog that tells the user the application is
// busy: a line of text, an animation left of it (the clock at first) and a
// progress bar below it, shown on the first setProgress.
//
//   auto* busy = new FXKProgressDialog(app, nullptr, u"Processing...", PROGRESS_DEFAULT, 0, 0, 250);
//   busy->create();
//   busy->show(vfx::PLACEMENT_SCREEN);
//   busy->setProgress(40);
//
// A shown dialog grows to fit a longer text and never shrinks.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKPROGRESSDIALOG_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKPROGRESSDIALOG_H

#include "fox_supp/dialogs/FXKProgressBase.h"

class FXKProgressDialog : public vfx::FXDialogBox, public FXKProgressBase {
  FXDECLARE(FXKProgressDialog)
public:
  long onCmdClose(FX::FXObject*, FX::FXSelector, void*);

public:
  /// A dialog over `owner`, or of the application when the owner is null
  /// (before any main window shows). `text` is the title and the first text.
  FXKProgressDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& text, vfx::FXuint options,
                    vfx::FXint x = 0, vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0);

  void create() override;
  void recalc() override;

  void updateWindow() override { recalc(); }
  void createWindow() override { create(); }
  void showWindow() override { show(); }
  void hideWindow() override { hide(); }
  bool isWindowShown() override { return shown() != 0; }
  bool isWindowEnabled() override { return isEnabled() != 0; }
  /// FOX refuses an icon not yet on the display: it is created first.
  void setWindowIcon(FX::FXIcon* icon) override;
  using FXKProgressBase::setIcon;
  using vfx::FXDialogBox::getIcon;
  void setTitle(const vfx::FXWString& text) override { vfx::FXDialogBox::setTitle(text.toFXString()); }

  FX::FXVerticalFrame* getContent() const { return content_; }
  vfx::FXuint getOptions() const { return options_; }

protected:
  FXKProgressDialog() : FXKProgressBase(nullptr, 0) {}

private:
  void build(const vfx::FXWString& text);

  FX::FXVerticalFrame* content_ = nullptr;
  vfx::FXuint options_ = 0;
};

#endif
