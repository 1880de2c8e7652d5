// FXKPreviewPanel: shows the current item of a browser model in detail,
// through a preview that the model's preview factory makes for the item.
// The panel keeps one preview: it refills it when the current item changes
// and replaces it when the model answers another factory.
//
//   auto* panel = new FXKPreviewPanel(frame, model, PREVIEWPANEL_CONTROLPARENT | LAYOUT_FILL_X, 0, 0, 300, 400);
//   panel->setTarget(window);          // links in a description arrive
//   panel->setSelector(ID_PREVIEW);    // as (SEL_COMMAND, ID_PREVIEW)
//
// The panel is a view of the model: it attaches when its window is created
// and hears the model's changes as refresh(flags).
#ifndef VELMORA_FOX_SUPP_PREVIEW_FXKPREVIEWPANEL_H
#define VELMORA_FOX_SUPP_PREVIEW_FXKPREVIEWPANEL_H

#include "browser_views/model/FXKBrowserPtr.h"
#include "browser_views/model/FXKPreviewFactory.h"
#include "fox_supp/preview/FXKPreview.h"
#include "platform/fox/FXRefreshable.h"

enum : vfx::FXuint {
  /// The panel hides its parent while there is nothing to preview.
  PREVIEWPANEL_CONTROLPARENT = 0x00010000
};

class FXKPreviewPanel : public FX::FXComposite, public vfx::FXRefreshable {
  FXDECLARE(FXKPreviewPanel)
public:
  long onModelChanged(FX::FXObject*, FX::FXSelector, void*);
  long onParentShown(FX::FXObject*, FX::FXSelector, void*);

  /// The refresh flags the panel reads.
  enum : vfx::FXuint {
    REFRESH_FILL = 0x1,         /// fill the preview
    REFRESH_NEWPREVIEW = 0x20,  /// a new preview was made (the model: the current item changed)
    REFRESH_CLEAR = 0x400,      /// clear the preview before filling it
    REFRESH_ALL = 0xFFFFFFFFu
  };

public:
  FXKPreviewPanel(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options = 0, vfx::FXint x = 0,
                  vfx::FXint y = 0, vfx::FXint width = 0, vfx::FXint height = 0);
  ~FXKPreviewPanel() override;

  void create() override;
  void destroy() override;
  void layout() override;
  vfx::FXint getDefaultWidth() override;
  vfx::FXint getDefaultHeight() override;
  void refresh(vfx::FXuint flags) override;

  /// The factory for `item` (the model's); with PREVIEWPANEL_CONTROLPARENT
  /// the parent is shown for an item and hidden for none.
  virtual FXKPreviewFactory getPreviewFactory(FXKBrowserItem* item);

  FXKPreview* getPreview() const { return preview_; }
  FXKBrowser* getModel() const { return model_.get(); }

protected:
  FXKPreviewPanel() = default;

private:
  void deletePreview();
  void showParent(bool shown);

  FXKPreview* preview_ = nullptr;
  FXKPreviewFactory factory_ = nullptr;
  FXKBrowserPtr model_;
  bool refreshPending_ = true;
};

#endif
