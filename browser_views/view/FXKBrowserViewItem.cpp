/*
 * Ties browser items to elements: each element or group deletes the item it was given, and a group
 * searches its own children for the element showing an item or for the nearest one that may be
 * selected. The searches follow the current child order, so they change with a sort, and pass over
 * children that are not item elements. Whether an element may be selected is asked of the view;
 * without a view, any item element will do.
 */
#include "browser_views/view/FXKBrowserViewItem.h"

#include "browser_views/view/FXKBrowserView.h"

FXIMPLEMENT(FXKBrowserViewItem, FXKTerminal, nullptr, 0)
FXIMPLEMENT(FXKBrowserViewGroup, FXKContainer, nullptr, 0)

FXKBrowserViewItem::FXKBrowserViewItem(FXKBrowserViewGroup* group, FXKBrowserItem* item)
    : FXKTerminal(group), item_(item) {}

FXKBrowserViewItem::~FXKBrowserViewItem() { delete item_; }

void FXKBrowserViewItem::refreshItem() {}

FXKBrowserViewGroup* FXKBrowserViewItem::getGroup() const { return fxkcast<FXKBrowserViewGroup>(getParent()); }

FXKBrowserViewGroup::FXKBrowserViewGroup(FXKBrowserView* view, vfx::FXint key, FXKBrowserItem* groupItem)
    : FXKContainer(view), key_(key), groupItem_(groupItem) {}

FXKBrowserViewGroup::FXKBrowserViewGroup(FXKTerminal* after, FXKBrowserView* view, vfx::FXint key,
                                         FXKBrowserItem* groupItem)
    : FXKContainer(view, after), key_(key), groupItem_(groupItem) {}

FXKBrowserViewGroup::~FXKBrowserViewGroup() {
  // The item elements go first: they may still ask their group.
  deleteChildren();
  // The base destructor would delete the children as well, but only after this item was gone.
  delete groupItem_;
}

void FXKBrowserViewGroup::refreshGroup() {}

FXKBrowserView* FXKBrowserViewGroup::getView() const { return fxkcast<FXKBrowserView>(getWindow()); }

FXKBrowserViewItem* FXKBrowserViewGroup::findItem(const FXKBrowserItem* item) const {
  if (!item) return nullptr;
  for (FXKTerminal* child : getChildren()) {
    auto* e = fxkcast<FXKBrowserViewItem>(child);
    if (e && e->getItem() && e->getItem()->isSame(item)) return e;
  }
  return nullptr;
}

FXKBrowserViewItem* FXKBrowserViewGroup::previousSelectable(const FXKTerminal* child) const {
  const auto& c = getChildren();
  FXKBrowserView* view = getView();
  // The loop lowers the index before using it, so it starts one past the first candidate: with
  // three children, null begins at c[2], while c[1] as the child leaves only c[0].
  std::size_t at = c.size();
  if (child) {
    at = 0;
    while (at < c.size() && c[at] != child) ++at;
    if (at == c.size()) return nullptr;
  }
  while (at-- > 0) {
    auto* e = fxkcast<FXKBrowserViewItem>(c[at]);
    if (e && (!view || view->canSelectElement(e))) return e;
  }
  return nullptr;
}

FXKBrowserViewItem* FXKBrowserViewGroup::nextSelectable(const FXKTerminal* child) const {
  const auto& c = getChildren();
  FXKBrowserView* view = getView();
  std::size_t at = 0;
  if (child) {
    while (at < c.size() && c[at] != child) ++at;
    if (at == c.size()) return nullptr;
    // Steps past the child itself, so that it is not its own successor.
    ++at;
  }
  for (; at < c.size(); ++at) {
    auto* e = fxkcast<FXKBrowserViewItem>(c[at]);
    if (e && (!view || view->canSelectElement(e))) return e;
  }
  return nullptr;
}
