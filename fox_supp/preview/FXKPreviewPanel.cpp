/*
 * Keeps one preview child in step with the model's current item. Creating the window attaches the
 * panel to the model and runs the first refresh; later changes arrive through onModelChanged. Each
 * refresh works on its own copy of the current item, asks for a factory, replaces the preview if
 * the factory differs, and then fills it. With PREVIEWPANEL_CONTROLPARENT the parent's visibility
 * follows along.
 */
#include "fox_supp/preview/FXKPreviewPanel.h"

#include <memory>

#include "browser_views/model/FXKBrowser.h"
#include "fox_supp/preview/FXKSimplePreview.h"

FXDEFMAP(FXKPreviewPanel) FXKPreviewPanelMap[] = {
    FXMAPFUNC(vfx::SEL_CHANGED, FXKDocument::ID_VIEW, FXKPreviewPanel::onModelChanged),
    FXMAPFUNC(vfx::SEL_PARENTSHOWN, 0, FXKPreviewPanel::onParentShown),
};
FXIMPLEMENT(FXKPreviewPanel, FX::FXComposite, FXKPreviewPanelMap, ARRAYNUMBER(FXKPreviewPanelMap))

namespace {

// The simple preview is what models offer by default once a panel exists.
void installSimplePreview() {
  // Replaces only the makeNoPreview default, so a factory set by other code survives the making of
  // a panel.
  if (getDefaultPreviewFactory() == &makeNoPreview) setDefaultPreviewFactory(&FXKSimplePreview::create);
}

struct ItemCopy {
  void operator()(FXKBrowserItem* item) const { delete item; }
};

}  // namespace

FXKPreviewPanel::FXKPreviewPanel(FX::FXComposite* parent, FXKBrowser* model, vfx::FXuint options, vfx::FXint x,
                                 vfx::FXint y, vfx::FXint width, vfx::FXint height)
    : FX::FXComposite(parent, options, x, y, width, height), model_(model) {
  installSimplePreview();
  setBackColor(parent->getBackColor());
}

FXKPreviewPanel::~FXKPreviewPanel() {
  // FOX deletes the children after this body: the preview goes with them.
  preview_ = nullptr;
}

long FXKPreviewPanel::onModelChanged(FX::FXObject*, FX::FXSelector, void* data) {
  refresh(static_cast<vfx::FXuint>(reinterpret_cast<vfx::FXuval>(data)));
  return 1;
}

long FXKPreviewPanel::onParentShown(FX::FXObject*, FX::FXSelector, void*) {
  // A panel that shows and hides its parent itself swallows the notice.
  return (options & PREVIEWPANEL_CONTROLPARENT) ? 1 : 0;
}

void FXKPreviewPanel::create() {
  // The id check makes this run once per window, since refresh calls create again on a panel that
  // already exists.
  if (!id() && model_) model_->handle(this, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  FX::FXComposite::create();
  // The first fill waits until here, so a target set after construction still reaches the first
  // preview.
  if (refreshPending_) refresh(REFRESH_ALL);
}

void FXKPreviewPanel::destroy() {
  if (id() && model_) model_->handle(this, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  FX::FXComposite::destroy();
}

void FXKPreviewPanel::layout() {
  if (preview_) preview_->position(0, 0, width, height);
  flags &= ~FLAG_DIRTY;
}

vfx::FXint FXKPreviewPanel::getDefaultWidth() { return preview_ ? preview_->getDefaultWidth() : 0; }

vfx::FXint FXKPreviewPanel::getDefaultHeight() { return preview_ ? preview_->getDefaultHeight() : 0; }

FXKPreviewFactory FXKPreviewPanel::getPreviewFactory(FXKBrowserItem* item) {
  if (options & PREVIEWPANEL_CONTROLPARENT) {
    if (!item) {
      showParent(false);
      return nullptr;
    }
    showParent(true);
  }
  return model_ ? model_->getPreviewFactory(item) : nullptr;
}

void FXKPreviewPanel::refresh(vfx::FXuint flags) {
  // The copy dies when refresh returns, so showItem must not keep the pointer it is given.
  std::unique_ptr<FXKBrowserItem, ItemCopy> item(model_ ? model_->cloneCurrentItem() : nullptr);
  // Cleared before anything else, because the create call below would otherwise start another
  // refresh.
  refreshPending_ = false;
  if (!item) {
    deletePreview();
    if (options & PREVIEWPANEL_CONTROLPARENT) showParent(false);
    return;
  }
  const FXKPreviewFactory factory = getPreviewFactory(item.get());
  // A factory that makes nothing, or none at all, leaves no preview.
  if (factory && (factory != factory_ || !preview_)) {
    factory_ = factory;
    deletePreview();
    FX::FXWindow* made = factory(this, model_.get());
    preview_ = dynamic_cast<FXKPreview*>(made);
    if (made && !preview_) delete made;
    if (preview_) {
      if (target) {
        preview_->setTarget(target);
        preview_->setSelector(message);
      }
      // Goes through the panel's own create, which creates its children and with them the new
      // preview.
      if (id()) create();
      preview_->show();
      recalc();
      flags |= REFRESH_NEWPREVIEW;
    }
  }
  if (!preview_) {
    if (options & PREVIEWPANEL_CONTROLPARENT) showParent(false);
    return;
  }
  // The mask is 0x421: flags 0x1 refill the existing preview, 0x2 alone leaves it untouched, and 0
  // with a new preview becomes 0x20 and fills it.
  if (flags & (REFRESH_FILL | REFRESH_NEWPREVIEW | REFRESH_CLEAR)) {
    if (flags & REFRESH_CLEAR) preview_->showItem(nullptr);
    preview_->showItem(item.get());
    show();
    if (id()) preview_->create();
  }
}

void FXKPreviewPanel::deletePreview() {
  if (!preview_) return;
  FXKPreview* old = preview_;
  // Cleared first, so layout and the default size methods find no preview while the old one is
  // taken down.
  preview_ = nullptr;
  if (old->id()) old->destroy();
  delete old;
  recalc();
}

void FXKPreviewPanel::showParent(bool shown) {
  FX::FXWindow* parent = getParent();
  // Leaving early when nothing changes spares the parent a needless new layout.
  if (!parent || parent->shown() == shown) return;
  if (shown) {
    parent->show();
  } else {
    parent->hide();
  }
  parent->recalc();
}
