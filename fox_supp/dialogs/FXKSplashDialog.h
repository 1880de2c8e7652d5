// FXKSplashDialog: the progress dialog's text row and bar laid over the
// bottom of a picture; the dialog is exactly the picture's size and shows
// no animation unless one is set.
//
// With SPLASH_OWNPICTURE the dialog deletes the picture on destroy (or,
// still holding it, when deleted). Without a picture (after such a destroy)
// nothing is painted and the dialog takes its content's own size.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKSPLASHDIALOG_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKSPLASHDIALOG_H

#include "fox_supp/dialogs/FXKProgressDialog.h"

enum : vfx::FXuint {
  SPLASH_OWNPICTURE = 0x01000000  /// the dialog owns its picture
};

class FXKSplashDialog : public FXKProgressDialog {
  FXDECLARE(FXKSplashDialog)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);

public:
  FXKSplashDialog(FX::FXApp* app, FX::FXWindow* owner, const vfx::FXWString& text, FX::FXImage* picture,
                  vfx::FXuint options);
  ~FXKSplashDialog() override;

  void create() override;
  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  FX::FXImage* createDefaultAnimation() override { return nullptr; }

  FX::FXImage* getPicture() const { return picture_; }

protected:
  FXKSplashDialog() = default;

private:
  FX::FXImage* picture_ = nullptr;
};

#endif
