// FXKPreview: the base of the windows a preview panel shows an item in. A
// model's preview factory makes one for a panel; the panel fills it with
// showItem as the model's current item changes.
#ifndef VELMORA_FOX_SUPP_PREVIEW_FXKPREVIEW_H
#define VELMORA_FOX_SUPP_PREVIEW_FXKPREVIEW_H

#include "browser_views/model/FXKBrowserPtr.h"
#include "platform/fox/vfx.h"

class FXKBrowser;
class FXKBrowserItem;

class FXKPreview : public FX::FXPacker {
  FXDECLARE_ABSTRACT(FXKPreview)
public:
  /// A hidden preview of `model`'s items in `parent`: padding and spacing
  /// 4, the parent's back colour, the stock frame colours.
  FXKPreview(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options = 0);

  /// Shows `item` (borrowed), or hides the preview for none.
  virtual void showItem(FXKBrowserItem* item) = 0;

  FXKBrowser* getModel() const { return model_.get(); }

protected:
  FXKPreview() = default;

private:
  FXKBrowserPtr model_;
};

#endif
