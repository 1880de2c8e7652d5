/*
 * Keeps the views attached to a document, each once, and passes changes on to them. Views join and
 * leave through SEL_CREATE and SEL_DESTROY or direct calls; the list holds plain pointers, so a
 * view must detach before it is destroyed.
 */
#include "browser_views/model/FXKDocument.h"

#include <algorithm>

FXDEFMAP(FXKDocument) FXKDocumentMap[] = {
    FXMAPFUNC(vfx::SEL_CREATE, 0, FXKDocument::onCreateView),
    FXMAPFUNC(vfx::SEL_DESTROY, 0, FXKDocument::onDestroyView),
};
FXIMPLEMENT(FXKDocument, vfx::FXDocument, FXKDocumentMap, ARRAYNUMBER(FXKDocumentMap))

long FXKDocument::onCreateView(FX::FXObject* sender, FX::FXSelector, void*) {
  attachView(sender);
  return 1;
}

long FXKDocument::onDestroyView(FX::FXObject* sender, FX::FXSelector, void*) {
  detachView(sender);
  return 1;
}

void FXKDocument::attachView(FX::FXObject* view) {
  if (view && !isAttached(view)) views_.push_back(view);
}

void FXKDocument::detachView(FX::FXObject* view) {
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

bool FXKDocument::isAttached(const FX::FXObject* view) const {
  return std::find(views_.begin(), views_.end(), view) != views_.end();
}

void FXKDocument::notifyViews(FX::FXSelType type, void* data) {
  const std::vector<FX::FXObject*> copy = views_;
  for (FX::FXObject* view : copy) {
    // A handler may detach other views, so the walk runs over a copy and skips those that have
    // left.
    if (!isAttached(view)) continue;
    view->handle(this, FXSEL(type, ID_VIEW), data);
  }
}
