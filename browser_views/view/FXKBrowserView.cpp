/*
 * Builds the elements that show one container item of a browser model and keeps them up to date.
 * Model notices arrive through the message map: a refresh may lead to rebuild, which clears the
 * elements and sends each shown child through addChildren, placeItem and addItemToGroup, while the
 * other notices find one element and update, repaint, add or delete it. These paths share
 * container_, a clone the view owns, and current_, a plain pointer into the element tree that has
 * to be emptied before its element is deleted. The view attaches to the model in create and
 * detaches in destroy or the destructor.
 */
#include "browser_views/view/FXKBrowserView.h"

#include <memory>

// FXMAPFUNCS covers a range of ids, so the four commands from ID_ITEMSELECTED (64) to
// ID_GROUPDESELECTED (67) must stay consecutive in the enum.
FXDEFMAP(FXKBrowserView) FXKBrowserViewMap[] = {
    FXMAPFUNC(vfx::SEL_CHANGED, FXKDocument::ID_VIEW, FXKBrowserView::onModelRefresh),
    FXMAPFUNC(vfx::SEL_VERIFY, FXKDocument::ID_VIEW, FXKBrowserView::onModelChanged),
    FXMAPFUNC(vfx::SEL_DESELECTED, FXKDocument::ID_VIEW, FXKBrowserView::onModelDeselected),
    FXMAPFUNC(vfx::SEL_SELECTED, FXKDocument::ID_VIEW, FXKBrowserView::onModelSelected),
    FXMAPFUNC(vfx::SEL_INSERTED, FXKDocument::ID_VIEW, FXKBrowserView::onModelInserted),
    FXMAPFUNC(vfx::SEL_DELETED, FXKDocument::ID_VIEW, FXKBrowserView::onModelDeleted),
    FXMAPFUNCS(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMSELECTED, FXKBrowserView::ID_GROUPDESELECTED,
               FXKBrowserView::onCmdElementChanged),
    FXMAPFUNC(vfx::SEL_FOCUSIN, 0, FXKBrowserView::onFocusIn),
    FXMAPFUNC(vfx::SEL_FOCUSOUT, 0, FXKBrowserView::onFocusOut),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, FXKBrowserView::onLeftBtnPress),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowserView::ID_CURRENTHELP, FXKBrowserView::onUpdCurrentHelp),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowserView::ID_HELPATPOINT, FXKBrowserView::onUpdHelpAtPoint),
    FXMAPFUNC(vfx::SEL_QUERY_HELP, 0, FXKBrowserView::onQueryHelp),
    FXMAPFUNC(vfx::SEL_QUERY_TIP, 0, FXKBrowserView::onQueryTip),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONRELEASE, 0, FXKBrowserView::onRightBtnRelease),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_POPUPMENU, FXKBrowserView::onCmdPopupMenu),
    FXMAPFUNC(vfx::SEL_CLICKED, 0, FXKBrowserView::onClicked),
    FXMAPFUNC(vfx::SEL_DOUBLECLICKED, 0, FXKBrowserView::onDoubleClicked),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_TOGGLECHECK, FXKBrowserView::onCmdToggleItemCheck),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_TOGGLEGROUPCHECK, FXKBrowserView::onCmdToggleGroupCheck),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMCHOSEN, FXKBrowserView::onCmdItemChosen),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowserView::ID_GROUPCHOSEN, FXKBrowserView::onCmdGroupChosen),
};
FXIMPLEMENT(FXKBrowserView, FXKContainerWindow, FXKBrowserViewMap, ARRAYNUMBER(FXKBrowserViewMap))

using vfx::FXint;
using vfx::FXuint;

// --- Model notices ------------------------------------------------------------------

long FXKBrowserView::onModelRefresh(FX::FXObject*, FX::FXSelector, void* ptr) {
  // The change flags travel in the pointer value itself, so ptr is converted and never
  // dereferenced.
  refresh(static_cast<FXuint>(reinterpret_cast<vfx::FXuval>(ptr)));
  return 1;
}

long FXKBrowserView::onModelChanged(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKTerminal* e = findElement(static_cast<FXKBrowserItem*>(ptr));
  if (auto* item = asViewItem(e))
    updateItemElement(item);
  else if (auto* group = asViewGroup(e))
    updateGroup(group);
  if (e) e->invalidate();
  return 0;
}

long FXKBrowserView::onModelDeselected(FX::FXObject*, FX::FXSelector, void* ptr) {
  return listNotice(static_cast<FXKBrowserItem*>(ptr), ID_ITEMDESELECTED, ID_GROUPDESELECTED);
}

long FXKBrowserView::onModelSelected(FX::FXObject*, FX::FXSelector, void* ptr) {
  return listNotice(static_cast<FXKBrowserItem*>(ptr), ID_ITEMSELECTED, ID_GROUPSELECTED);
}

// The command goes through the view's own message map rather than straight to a method, so a
// subclass can map it to something else; here onCmdElementChanged repaints the element.
long FXKBrowserView::listNotice(FXKBrowserItem* item, FXuint itemCommand, FXuint groupCommand) {
  FXKTerminal* e = findElement(item);
  if (!e) return 0;
  // A check came or went (list 1): the element's command; else a repaint.
  if (browser().getLastChange().list == FXKBrowser::LIST_CHECKED)
    return handle(this, FXSEL(vfx::SEL_COMMAND, asViewGroup(e) ? groupCommand : itemCommand), e);
  e->invalidate();
  return 0;
}

long FXKBrowserView::onModelInserted(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  // An item that already has an element is passed over, so a repeated notice adds no second one.
  if (!item || !isItemShown(item) || findElement(item)) return 0;
  FXKBrowserViewItem* e = placeItem(item->clone());
  if (isSorted()) sortItems();
  // Without a window the new element stays uncreated until the view gets one; e is null when no
  // group could be made for the item.
  if (id() && e) e->create();
  return 0;
}

long FXKBrowserView::onModelDeleted(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  if (!item) return 0;
  FXKBrowserItem* shown = getCurrentContainer();
  // The deleted item is the container on show: the view drops its clone of it, has the model give
  // up its current item and removes all elements instead of looking for one.
  if (shown && shown->isSame(item)) {
    setContainerItem(nullptr);
    current_ = nullptr;
    browser().changeCurrentItem(nullptr, true);
    clear();
    return 0;
  }
  FXKTerminal* e = findElement(item);
  if (!e) return 0;
  // The current element goes first, then the element, through the tree.
  if (current_ == e || (current_ && current_->getParent() == e)) current_ = nullptr;
  // Deleting a group takes its item elements along, which is why a current element whose parent is
  // e was let go above; current_ would otherwise point at freed memory.
  FXKTerminal::deleteElement(e);
  return 0;
}

long FXKBrowserView::onCmdElementChanged(FX::FXObject*, FX::FXSelector, void* ptr) {
  if (auto* e = static_cast<FXKTerminal*>(ptr)) e->invalidate();
  return 1;
}

// --- Life cycle ---------------------------------------------------------------------------

FXKBrowserView::FXKBrowserView(FX::FXComposite* parent, FXKBrowser* browser, FXuint options, FXint x, FXint y,
                               FXint w, FXint h)
    : FXKContainerWindow(parent, options, x, y, w, h), browser_(browser) {
  flags |= FLAG_ENABLED | FLAG_RECALC;
}

FXKBrowserView::~FXKBrowserView() {
  // FOX's destructor never calls destroy: a view still attached detaches
  // here, so the model never tells a dead view.
  attach(false);
  // The menu pane, the elements and the container clone belong to the view. browser_ is a member,
  // so its reference to the model lasts until after this body.
  delete menu_;
  menu_ = nullptr;
  current_ = nullptr;
  getRoot().deleteChildren();
  delete container_;
  container_ = nullptr;
}

void FXKBrowserView::attach(bool on) {
  // Asking the model first makes repeated calls harmless: after destroy has detached the view, the
  // destructor's attach(false) sends nothing. A view without a model has nobody to tell.
  if (!browser_ || on == browser_->isAttached(this)) return;
  browser_->handle(this, FXSEL(on ? vfx::SEL_CREATE : vfx::SEL_DESTROY, 0), nullptr);
}

void FXKBrowserView::create() {
  // The id is read before the base class creates the window, since afterwards it no longer tells a
  // first call from a repeated one.
  const bool first = !id();
  FXKContainerWindow::create();
  if (first) attach(true);
}

void FXKBrowserView::destroy() {
  // The view detaches while its window still exists, so no model notice reaches it half destroyed.
  // The menu loses only its window here; the pane object lives on until the destructor.
  if (id()) {
    attach(false);
    if (menu_) menu_->destroy();
  }
  FXKContainerWindow::destroy();
}

bool FXKBrowserView::canFocus() const { return true; }

void FXKBrowserView::resize(FXint w, FXint h) {
  if (w == width && h == height) return;
  FXKContainerWindow::resize(w, h);
  flags |= FLAG_RECALC;
}

void FXKBrowserView::position(FXint x, FXint y, FXint w, FXint h) {
  // The sizes are compared before the base call takes over the new ones. A plain move keeps the
  // layout; only a change of width or height asks for a new one.
  if (w != width || h != height) flags |= FLAG_RECALC;
  FXKContainerWindow::position(x, y, w, h);
}

FXKBrowser& FXKBrowserView::browser() const { return *browser_; }

// --- Rebuilding ------------------------------------------------------------------------------

void FXKBrowserView::refresh(FXuint flags) {
  bool rebuilt = false;
  // setContainerItem stands first because || stops at the first true operand: behind the flag test
  // it would be skipped on REFRESH_ITEMS, and rebuild would list the children of the old
  // container.
  if (setContainerItem(getCurrentContainer()) || (flags & (FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE))) {
    rebuild();
    rebuilt = true;
  }
  if (flags & FXKBrowser::REFRESH_CURRENT) {
    FXKBrowserItem* current = browser().getCurrentItem();
    FXKBrowserItem* data = getCurrentData();
    // The items are compared with isSame, not by pointer, because the elements hold clones. The
    // focus moves only when the view is not on the model's current item already.
    if (current && !(data && data->isSame(current))) focusItem(current);
  }
  // A rebuild has already updated every element it placed, so the current one is updated alone
  // only when there was none.
  if (!rebuilt && (flags & FXKBrowser::REFRESH_OUTER) && current_) {
    if (auto* group = asViewGroup(current_))
      updateGroup(group);
    else if (auto* item = asViewItem(current_))
      updateItemElement(item);
    current_->invalidate();
  }
}

void FXKBrowserView::rebuild() {
  const bool wait = (viewFlags_ & VFLAG_WAITCURSOR) != 0;
  std::unique_ptr<FXKBrowserItem> kept;
  // clear deletes the current element together with its item, so a clone is kept to find the same
  // item among the new elements.
  if (FXKBrowserItem* data = getCurrentData()) kept.reset(data->clone());
  clear();
  FX::FXApp* app = getApp();
  const bool cursor = wait && app && app->getDisplay() && id();
  if (cursor) app->beginWaitCursor();
  addChildren(container_, showsDescendants());
  if (!current_ && !isEmpty()) {
    // findItem walks item elements only. If the kept item is gone, or only a group stands for it,
    // the first item element becomes current.
    ItemIterator at = kept ? findItem(kept.get()) : end();
    if (at.atEnd()) at = begin();
    current_ = *at;
  }
  kept.reset();
  if (id()) getRoot().create();
  if (isSorted()) sortItems();
  if (cursor) app->endWaitCursor();
  update();
}

bool FXKBrowserView::setContainerItem(FXKBrowserItem* item) {
  // Answers whether the container changed: the same item again gives false, a different one true,
  // and null gives true only if there was a container before.
  if (container_ && item && container_->isSame(item)) return false;
  const bool had = container_ != nullptr;
  delete container_;
  container_ = item ? item->clone() : nullptr;
  return item ? true : had;
}

void FXKBrowserView::addChildren(FXKBrowserItem* item, bool recurse) {
  FXKBrowser& model = browser();
  bool placed = false;
  // The iterator is owned here and freed at the end of each level; a null iterator counts as no
  // children.
  std::unique_ptr<FXKChildIterator> it(model.getChildren(item, 1));
  for (; it && it->isValid(); it->next()) {
    FXKBrowserItem* child = it->current();
    if (!child) continue;
    if (isItemShown(child)) {
      placeItem(child->clone());
      placed = true;
    }
    // The descent asks isItemVisible, not isItemShown: a view that groups by group item shows no
    // element for an item with children but still needs the items below it. An invisible item
    // hides its whole subtree.
    if (recurse && child->hasChildren() && model.isItemVisible(child)) addChildren(child, true);
  }
  // Only direct children count for placed, so onNoChildren is also called for an item whose shown
  // descendants all lie deeper.
  if (!placed) onNoChildren(item);
}

FXKBrowserViewItem* FXKBrowserView::placeItem(FXKBrowserItem* item) {
  if (!item) return nullptr;
  FXKBrowserViewGroup* group = nullptr;
  FXint key = 0;
  if (groupsByItemGroup()) {
    // The group standing for the item's group item is preferred; the key is worked out only if
    // there is no such group.
    if (FXKBrowserItem* groupItem = item->getGroupItem()) group = findGroupByItem(groupItem);
    if (!group) {
      key = getGroupKey(item);
      group = findGroupByKey(key);
    }
  } else if (usesSingleGroup()) {
    key = FXKBrowserViewGroup::DEFAULT_KEY;
    group = findGroupByKey(key);
  } else {
    key = getGroupKey(item);
    group = findGroupByKey(key);
  }
  if (!group) {
    // A group is made on demand for the first item that needs it, and updated before any item
    // element goes in.
    group = createGroup(key, item);
    if (group) updateGroup(group);
  }
  if (!group) {
    // placeItem owns the item from the call on, so when createGroup answers null the item has to
    // be freed here.
    delete item;
    return nullptr;
  }
  return addItemToGroup(group, item);
}

FXKBrowserViewItem* FXKBrowserView::addItemToGroup(FXKBrowserViewGroup* group, FXKBrowserItem* item) {
  FXKBrowserViewItem* e = createItemElement(group, item);
  if (e) updateItemElement(e);
  recalc();
  return e;
}

// --- Virtual defaults -----------------------------------------------------------------------

void FXKBrowserView::clear() {
  current_ = nullptr;
  // The list is copied because deleting a group changes the root's own list during the walk.
  const std::vector<FXKTerminal*> groups = getRoot().getChildren();
  for (FXKTerminal* g : groups) FXKTerminal::deleteElement(g);
}

bool FXKBrowserView::fillMenu(FX::FXMenuPane* pane, FXKBrowserItem* item, FXuint) {
  // A null item stands for the background, for which this default adds no entries.
  if (!item) return false;
  return browser().fillContextMenu(pane, item);
}

bool FXKBrowserView::isItemSelected(FXKBrowserItem* item) { return browser().isSelected(item); }
// The element forms of these questions pass on to the item forms, so overriding the item form
// changes both. A null element gives false, or 0 for the check state.
bool FXKBrowserView::isElementSelected(FXKBrowserViewItem* e) { return e && isItemSelected(e->getItem()); }

bool FXKBrowserView::canSelectItem(FXKBrowserItem* item) {
  // With VIEW_NOSELECT the answer is yes for every item and the model is not asked.
  if (options & VIEW_NOSELECT) return true;
  return browser().canSelect(item);
}
bool FXKBrowserView::canSelectElement(FXKBrowserViewItem* e) { return e && canSelectItem(e->getItem()); }

bool FXKBrowserView::isItemFocused(FXKBrowserItem* item) {
  if (!hasFocus() || !current_ || (options & VIEW_NOSELECT)) return false;
  // The current element may be a group, in which case its group item is compared; a group without
  // one matches nothing.
  FXKBrowserItem* data = getElementData(current_);
  return data && data->isSame(item);
}
bool FXKBrowserView::isElementFocused(FXKBrowserViewItem* e) { return e && isItemFocused(e->getItem()); }

FXint FXKBrowserView::getItemCheckState(FXKBrowserItem* item) { return browser().getCheckState(item); }
FXint FXKBrowserView::getElementCheckState(FXKBrowserViewItem* e) { return e ? getItemCheckState(e->getItem()) : 0; }
bool FXKBrowserView::isItemCheckable(FXKBrowserItem* item) { return browser().isCheckable(item); }
bool FXKBrowserView::isElementCheckable(FXKBrowserViewItem* e) { return e && isItemCheckable(e->getItem()); }

void FXKBrowserView::recalcAll(bool relayout) {
  recalc();
  if (!relayout) return;
  // Each group is marked as well, so the next layout works through the groups and not just the
  // window.
  for (FXKTerminal* g : getRoot().getChildren()) g->needsLayout();
  flags |= FLAG_RECALC;
}

bool FXKBrowserView::showsDescendants() { return false; }
bool FXKBrowserView::groupsByItemGroup() { return false; }
bool FXKBrowserView::usesSingleGroup() { return false; }
// With this default all items share one key and land in a single group, even when usesSingleGroup
// is false.
FXint FXKBrowserView::getGroupKey(FXKBrowserItem*) { return FXKBrowserViewGroup::DEFAULT_KEY; }

FXKBrowserViewGroup* FXKBrowserView::createGroup(FXint key, FXKBrowserItem* item) {
  // The group gets its own clone, since the group item belongs to the item it was asked from. An
  // item without a group item makes a group without one.
  FXKBrowserItem* groupItem = item ? item->getGroupItem() : nullptr;
  return new FXKBrowserViewGroup(this, key, groupItem ? groupItem->clone() : nullptr);
}

vfx::FXuval FXKBrowserView::onNoChildren(FXKBrowserItem*) { return 0; }

FXKBrowserViewItem* FXKBrowserView::createItemElement(FXKBrowserViewGroup* group, FXKBrowserItem* item) {
  return new FXKBrowserViewItem(group, item);
}

void FXKBrowserView::updateItemElement(FXKBrowserViewItem* e) {
  if (!e) return;
  // The model brings the item up to date first, so that refreshItem works from the new data.
  browser().updateItem(e->getItem());
  e->refreshItem();
}

void FXKBrowserView::updateGroup(FXKBrowserViewGroup* group) {
  if (!group) return;
  if (group->getGroupItem()) browser().updateItem(group->getGroupItem());
  group->refreshGroup();
}

bool FXKBrowserView::isItemShown(FXKBrowserItem* item) {
  if (!item) return false;
  // Such items appear as groups, not as item elements; addChildren still descends into them.
  if (groupsByItemGroup() && item->hasChildren()) return false;
  return browser().isItemVisible(item);
}

// Zero means equal, so with a stable sort the items keep the order in which they were placed until
// a subclass supplies a comparison.
FXint FXKBrowserView::compareItems(FXKBrowserViewItem*, FXKBrowserViewItem*, FXint) { return 0; }
FXint FXKBrowserView::compareGroups(FXKBrowserViewGroup*, FXKBrowserViewGroup*) { return 0; }
bool FXKBrowserView::isSorted() { return false; }
void FXKBrowserView::arrange() {}

FXKBrowserItem* FXKBrowserView::getCurrentContainer() {
  FXKBrowser& model = browser();
  if (options & VIEW_FOLLOWCURRENT) {
    FXKBrowserItem* current = model.getCurrentItem();
    if (!current) return nullptr;
    // A current item without children makes the view show the root's children, not those of the
    // item's parent. The pointer belongs to the model, so setContainerItem clones it.
    return current->hasChildren() ? current : model.getRoot();
  }
  return model.getSecondaryItem();
}

FXKBrowserItem* FXKBrowserView::getElementData(FXKTerminal* element) {
  if (auto* item = asViewItem(element)) return item->getItem();
  if (auto* group = asViewGroup(element)) return group->getGroupItem();
  return nullptr;
}

// --- Lookups -----------------------------------------------------------------------------------

void FXKBrowserView::setSortOrder(FXint sortKey, FXint direction) {
  // This only stores the order; the elements keep their places until sortItems runs.
  sortKey_ = sortKey;
  sortDirection_ = direction;
}

// Groups without item elements do not count, because the iterator skips them.
bool FXKBrowserView::isEmpty() const { return begin().atEnd(); }

FXKBrowserViewGroup* FXKBrowserView::getCurrentGroup() const {
  // The current element is either a group itself or an item element whose parent is the group.
  if (auto* group = asViewGroup(current_)) return group;
  return current_ ? asViewGroup(current_->getParent()) : nullptr;
}

FXKBrowserItem* FXKBrowserView::getCurrentData() { return current_ ? getElementData(current_) : nullptr; }

FXKBrowserView::ItemIterator FXKBrowserView::begin() const { return ItemIterator(&getRoot(), false); }
FXKBrowserView::ItemIterator FXKBrowserView::end() const { return ItemIterator(&getRoot(), true); }

FXKBrowserView::ItemIterator FXKBrowserView::findItem(const FXKBrowserItem* item) const {
  if (!item) return end();
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if ((*it)->getItem() && (*it)->getItem()->isSame(item)) return it;
  return end();
}

FXKBrowserView::ItemIterator FXKBrowserView::findElementIterator(const FXKBrowserViewItem* element) const {
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if (*it == element) return it;
  return end();
}

FXKTerminal* FXKBrowserView::findElement(const FXKBrowserItem* item) const {
  if (!item) return nullptr;
  ItemIterator it = findItem(item);
  // An item element wins over a group when both stand for the same item.
  if (!it.atEnd()) return *it;
  return findGroupByItem(item);
}

FXKBrowserViewGroup* FXKBrowserView::findGroupByKey(FXint key) const {
  const FXKContainer& root = getRoot();
  // The map is remade only when the root's count of child changes has moved on, so placing many
  // items costs one lookup each. The cached group pointers hold only as long as every adding or
  // removing of a group moves that count.
  if (groupsByKeyMade_ != root.getChildChanges()) {
    groupsByKey_.clear();
    for (FXKTerminal* g : root.getChildren())
      if (auto* group = asViewGroup(g)) groupsByKey_.emplace(group->getKey(), group);
    groupsByKeyMade_ = root.getChildChanges();
  }
  // emplace keeps the entry already there, so of several groups with one key the first in display
  // order is found.
  auto it = groupsByKey_.find(key);
  return it == groupsByKey_.end() ? nullptr : it->second;
}

FXKBrowserViewGroup* FXKBrowserView::findGroupByItem(const FXKBrowserItem* item) const {
  if (!item) return nullptr;
  for (FXKTerminal* g : getRoot().getChildren())
    if (auto* group = asViewGroup(g))
      if (group->getGroupItem() && group->getGroupItem()->isSame(item)) return group;
  return nullptr;
}

// --- The item iterator -------------------------------------------------------------------------

FXKBrowserView::ItemIterator::ItemIterator(const FXKContainer* root, bool end) : end_(true), root_(root) {
  if (!end) firstFrom(0);
}

// Moves to the first item element in `group` or a later group, passing over empty ones. With
// groups of 2, 0 and 3 items, firstFrom(1) stops at group 2, item 0.
bool FXKBrowserView::ItemIterator::firstFrom(std::size_t group) {
  const auto& groups = root_->getChildren();
  for (; group < groups.size(); ++group) {
    const auto* g = fxkcast<FXKContainer>(groups[group]);
    if (g && !g->getChildren().empty()) {
      group_ = group;
      item_ = 0;
      end_ = false;
      return true;
    }
  }
  end_ = true;
  return false;
}

bool FXKBrowserView::ItemIterator::lastBefore(std::size_t group) {
  const auto& groups = root_->getChildren();
  // The test comes before the decrement, so `group` itself is left out and 0 ends the loop at
  // once. With groups of 2, 0 and 3 items, lastBefore(2) skips group 1 and stops at group 0, item
  // 1.
  while (group-- > 0) {
    const auto* g = fxkcast<FXKContainer>(groups[group]);
    if (g && !g->getChildren().empty()) {
      group_ = group;
      item_ = g->getChildren().size() - 1;
      end_ = false;
      return true;
    }
  }
  return false;
}

// firstFrom and lastBefore stop only at containers, so the group at
// `group_` needs no second class test.
FXKBrowserViewItem* FXKBrowserView::ItemIterator::operator*() const {
  if (end_ || !root_) return nullptr;
  const auto* g = static_cast<const FXKContainer*>(root_->getChildren()[group_]);
  return fxkcast<FXKBrowserViewItem>(g->getChildren()[item_]);
}

FXKBrowserView::ItemIterator& FXKBrowserView::ItemIterator::operator++() {
  if (end_ || !root_) return *this;
  const auto* g = static_cast<const FXKContainer*>(root_->getChildren()[group_]);
  // Writing item_ + 1 < size avoids size - 1, which would wrap around for an empty group.
  if (item_ + 1 < g->getChildren().size()) {
    ++item_;
    return *this;
  }
  // When no later group has items, only end_ changes; group_ and item_ keep their last values.
  firstFrom(group_ + 1);
  return *this;
}

FXKBrowserView::ItemIterator& FXKBrowserView::ItemIterator::operator--() {
  if (!root_) return *this;
  // Stepping back from the end gives the last item element; with no elements at all the iterator
  // stays at the end.
  if (end_) {
    lastBefore(root_->getChildren().size());
    return *this;
  }
  if (item_ > 0) {
    --item_;
    return *this;
  }
  // At the first item element it stays there.
  const std::size_t g = group_, i = item_;
  if (!lastBefore(group_)) group_ = g, item_ = i;
  return *this;
}

bool operator==(const FXKBrowserView::ItemIterator& a, const FXKBrowserView::ItemIterator& b) {
  // Two ends are equal whatever their positions, since an iterator that ran off the last item
  // still carries that item's indexes while end() carries zeros. The roots are not compared, so
  // both iterators have to come from the same view.
  if (a.end_ || b.end_) return a.end_ == b.end_;
  return a.group_ == b.group_ && a.item_ == b.item_;
}
