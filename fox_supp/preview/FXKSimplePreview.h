// FXKSimplePreview: the preview a browser model offers by default: a row
// with the item's large icon and its title, and below it the item's
// description in rich text. A link in the description reaches the
// preview's target as a command with the preview's message id.
//
//   FXKPreview* preview = static_cast<FXKPreview*>(FXKSimplePreview::create(panel, model));
#ifndef VELMORA_FOX_SUPP_PREVIEW_FXKSIMPLEPREVIEW_H
#define VELMORA_FOX_SUPP_PREVIEW_FXKSIMPLEPREVIEW_H

#include "fox_supp/preview/FXKPreview.h"
#include "text_format/view/FXKTextView.h"

class FXKSimplePreview : public FXKPreview {
  FXDECLARE(FXKSimplePreview)
public:
  long onCmdForward(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_FORWARD = FXKPreview::ID_LAST,  /// the description view's commands (its links)
    ID_LAST
  };

  /// The icon size the preview asks the model for (the large icon).
  static constexpr vfx::FXint ICON_SIZE = 1;

public:
  /// The preview factory: a new built preview filling the panel's width.
  static FX::FXWindow* create(FX::FXComposite* panel, FXKBrowser* model);
  /// FOX's create of the window.
  using FXKPreview::create;

  FXKSimplePreview(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options = 0);

  void showItem(FXKBrowserItem* item) override;
  /// Makes the icon and title row and the description view.
  virtual void build();

  FX::FXLabel* getIconLabel() const { return icon_; }
  FX::FXLabel* getTitleLabel() const { return title_; }
  FXKTextView* getDescriptionView() const { return description_; }

protected:
  FXKSimplePreview() = default;

private:
  FX::FXLabel* icon_ = nullptr;
  FX::FXLabel* title_ = nullptr;
  FXKTextView* description_ = nullptr;
};

#endif
