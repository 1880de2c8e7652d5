/*
 * Keeps the current and secondary items and the item lists as owned clones, and reports changes to
 * them. Public operations check their arguments and then go through virtual hooks or the list
 * helpers, which change the data first and announce afterwards. A list change goes through
 * announce to the target and the views; a change of the current or secondary item tells the target
 * and reaches the views through refresh. Queries about an item ask the mounted browser that owns
 * it, if there is one, before falling back to a plain answer.
 */
#include "browser_views/model/FXKBrowser.h"

#include <algorithm>

#include "browser_views/model/FXKBrowserHold.h"
#include "fox_supp/app/FXVelmoraApp.h"

// Messages without an entry here fall through to FXKDocument's map. SEL_INSERTED and SEL_DELETED
// from a mounted browser share one handler, which passes the type on.
FXDEFMAP(FXKBrowser) FXKBrowserMap[] = {
    FXMAPFUNC(vfx::SEL_SELECTED, 0, FXKBrowser::onSelected),
    FXMAPFUNC(vfx::SEL_DESELECTED, 0, FXKBrowser::onDeselected),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKBrowser::ID_ADDTOSELECTION, FXKBrowser::onCmdAddToSelection),
    FXMAPFUNC(vfx::SEL_DESELECTED, FXKBrowser::ID_REMOVEFROMSELECTION, FXKBrowser::onRemoveFromSelection),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowser::ID_QUERYHELP, FXKBrowser::onUpdHelp),
    FXMAPFUNC(vfx::SEL_UPDATE, FXKBrowser::ID_QUERYSECONDHELP, FXKBrowser::onUpdSecondHelp),
    FXMAPFUNC(vfx::SEL_CHORE, FXKBrowser::ID_DEFERREDREFRESH, FXKBrowser::onChoreRefresh),
    FXMAPFUNC(vfx::SEL_CHANGED, FXKDocument::ID_VIEW, FXKBrowser::onMountChanged),
    FXMAPFUNC(vfx::SEL_INSERTED, FXKDocument::ID_VIEW, FXKBrowser::onMountInserted),
    FXMAPFUNC(vfx::SEL_DELETED, FXKDocument::ID_VIEW, FXKBrowser::onMountInserted),
};
FXIMPLEMENT_ABSTRACT(FXKBrowser, FXKDocument, FXKBrowserMap, ARRAYNUMBER(FXKBrowserMap))

// --- Messages --------------------------------------------------------------------

long FXKBrowser::onSelected(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKBrowserHold hold(this);
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  // The change is made silently, so the target hears nothing about the current item; the refresh
  // below is what brings it to the views. An item that is already current passes the test too and
  // is still added to the selection.
  if (changeCurrentItem(item, false)) {
    // This add does notify, but listAdd stops at an item already in the list, so a repeated
    // message announces nothing twice.
    if (item && (mode_ & (MODE_SELECT | MODE_EXTENDED))) listAdd(list(LIST_SELECTION), item, true);
    refresh(REFRESH_CURRENT);
  }
  return 0;
}

long FXKBrowser::onDeselected(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  // Another item was deselected elsewhere: the current one no longer
  // stands; the target is not told.
  if (current_ && !current_->isSame(item)) {
    delete current_;
    current_ = nullptr;
    refresh(REFRESH_CURRENT);
  }
  return 0;
}

long FXKBrowser::onCmdAddToSelection(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKBrowserHold hold(this);
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  if (item && canSelect(item)) {
    // The silent add keeps the target out of it, and the views are told directly instead. They are
    // told even when the item was in the list already.
    listAdd(list(LIST_SELECTION), item, false);
    notifyViews(vfx::SEL_SELECTED, item);
  }
  return 1;
}

long FXKBrowser::onRemoveFromSelection(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKBrowserHold hold(this);
  auto* item = static_cast<FXKBrowserItem*>(ptr);
  if (!item) return 1;
  // Here item is the sender's own object, not the list's entry, so it is still valid for
  // notifyViews after listRemove has deleted the entry.
  listRemove(list(LIST_SELECTION), item, false);
  notifyViews(vfx::SEL_DESELECTED, item);
  return 1;
}

long FXKBrowser::onUpdHelp(FX::FXObject* sender, FX::FXSelector, void*) {
  // Without a current item the answer is 0, which tells the sender that its update was not
  // handled.
  if (!current_) return 0;
  vfx::fxsetstringvalue(sender, this, getHelp(current_));
  return 1;
}

long FXKBrowser::onUpdSecondHelp(FX::FXObject* sender, FX::FXSelector, void*) {
  if (!current_) return 0;
  vfx::fxsetstringvalue(sender, this, getSecondHelp(current_));
  return 1;
}

long FXKBrowser::onMountChanged(FX::FXObject* sender, FX::FXSelector, void* ptr) {
  for (const auto& entry : mounts_)
    if (entry.second.browser.get() == sender) {
      // The pointer argument carries the change flags as a number, not an address. They join this
      // model's own pending refresh; a sender that is not one of the mounts is ignored.
      refresh(static_cast<vfx::FXuint>(reinterpret_cast<vfx::FXuval>(ptr)));
      break;
    }
  return 1;
}

long FXKBrowser::onMountInserted(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  FXKBrowserHold hold(this);
  for (const auto& entry : mounts_)
    if (entry.second.browser.get() == sender) {
      // Only the message type is kept from the selector, so an insertion stays an insertion and a
      // deletion a deletion for this model's views.
      notifyViews(static_cast<FX::FXSelType>(FXSELTYPE(sel)), ptr);
      break;
    }
  return 0;
}

// --- Life cycle --------------------------------------------------------------------

FXKBrowser::FXKBrowser(FX::FXApp* app) : app_(app) {
  // The list helpers lock through the mutex pointer without testing it, so each list needs its
  // mutex before its first use. The index is what announce later puts into the change record.
  for (vfx::FXint n = 0; n < LIST_COUNT; ++n) {
    lists_[n].browser = this;
    lists_[n].index = n;
    lists_[n].mutex.reset(new Common::Mutex);
  }
}

FXKBrowser::~FXKBrowser() {
  // A refresh still queued must never reach the dead model.
  if (auto* velmora = dynamic_cast<FXVelmoraApp*>(app_))
    velmora->removeChores(this, 0);
  else if (app_)
    app_->removeChore(this, ID_DEFERREDREFRESH);
  for (auto& entry : mounts_) {
    delete entry.second.first;
    delete entry.second.root;
    entry.second.first = entry.second.root = nullptr;
    // The mounted browser is told while the map still holds its reference; mounts_.clear() further
    // down lets that reference go.
    if (entry.second.browser) entry.second.browser->handle(this, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  }
  delete secondary_;
  delete current_;
  delete root_;
  delete properties_;
  secondary_ = current_ = root_ = nullptr;
  properties_ = nullptr;
  mounts_.clear();
  for (vfx::FXint n = LIST_COUNT - 1; n >= 0; --n) {
    // The lists own their clones, so the entries are deleted one by one before the vector is
    // emptied, and the count is published again to match.
    for (FXKBrowserItem* item : lists_[n].items) delete item;
    lists_[n].items.clear();
    lists_[n].itemsChanged();
    lists_[n].mutex.reset();
  }
  delete propertiesFrame_;
  // A strip that is not owned is left alone, since the application caches it and others may be
  // using it.
  if (ownsPropertiesStrip_) {
    if (auto* layer = vfx::FXApp::of(app_)) layer->freeImageStub(propertiesStrip_);
  }
}

void FXKBrowser::addMount(vfx::FXuint key, FXKBrowserItem* first, FXKBrowserItem* root, FXKBrowser* browser) {
  Mount& m = mounts_[key];
  // A key that is already mounted has its two old items deleted first, so neither argument may be
  // one of those.
  delete m.first;
  delete m.root;
  m.first = first;
  m.root = root;
  m.browser = Processor::RefPtr<FXKBrowser>(browser);
  if (browser) browser->handle(this, FXSEL(vfx::SEL_CREATE, 0), nullptr);
}

// --- Non-virtual operations ----------------------------------------------------------

void FXKBrowser::setTarget(FX::FXObject* target, vfx::FXuint message) {
  // The target is kept as a plain pointer and is not deleted with the model. It must outlive the
  // model or be replaced by null, which tellTarget accepts.
  target_ = target;
  message_ = message;
}

FXKBrowserItem* FXKBrowser::changeCurrentItem(FXKBrowserItem* item, bool notify) {
  // This also covers null with no current item. Null while an item is current passes both tests
  // and clears it.
  if (item == current_) return current_;
  // An equal item is not copied again, so the stored clone stays in place and pointers to it
  // remain valid.
  if (item && current_ && current_->isSame(item)) return current_;
  FXKBrowserHold hold(this);
  return setCurrentItem(item, notify, REFRESH_CURRENT);
}

void FXKBrowser::changeSecondaryItem(FXKBrowserItem* item, bool notify) {
  if (item == secondary_) return;
  if (item && secondary_ && secondary_->isSame(item)) return;
  FXKBrowserHold hold(this);
  setSecondaryItem(item, notify);
}

void FXKBrowser::updateItemList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify) {
  if (!isList(n) || !item) return;
  FXKBrowserHold hold(this);
  setItemInList(n, item, add, notify);
}

void FXKBrowser::clearList(vfx::FXint n, bool notify) {
  if (!isList(n)) return;
  FXKBrowserHold hold(this);
  listClear(list(n), notify);
}

FXKBrowserItem* FXKBrowser::cloneCurrentItem() {
  if (!current_) return nullptr;
  // The owner makes the copy, since its cloneItem is virtual and may build the item in its own
  // way.
  if (FXKBrowser* owner = ownerBrowser(current_)) return owner->cloneItem(current_);
  return cloneItem(current_);
}

void FXKBrowser::setSelectable(FXKBrowserItem* item, bool selectable, bool notify) {
  if (!item) return;
  FXKBrowserHold hold(this);
  FXKItemList& unselectable = list(LIST_UNSELECTABLE);
  bool done = false;
  if (!selectable && !listContains(unselectable, item)) {
    if (isSelected(item)) {
      // Only the removal from the selection is announced; the add to the unselectable list that
      // follows is silent, so one call gives one announcement. For an item that was not selected,
      // the add is announced instead.
      listRemove(list(LIST_SELECTION), item, notify);
      listAdd(unselectable, item, false);
    } else {
      listAdd(unselectable, item, notify);
    }
    done = true;
  } else if (selectable && listContains(unselectable, item)) {
    listRemove(unselectable, item, notify);
    done = true;
  }
  // Nothing is refreshed when the item already was in the wanted state, nor after a silent change;
  // a silent caller refreshes for itself.
  if (done && notify) refresh(REFRESH_SELECTABLE);
}

vfx::FXint FXKBrowser::getListSize(vfx::FXint n) const {
  if (!isList(n)) return 0;
  FXKItemList& l = const_cast<FXKItemList&>(lists_[n]);
  Common::MutexLock lock(*l.mutex);
  return static_cast<vfx::FXint>(l.items.size());
}

std::vector<FXKBrowserItem*> FXKBrowser::copyList(vfx::FXint n) const {
  std::vector<FXKBrowserItem*> out;
  if (!isList(n)) return out;
  FXKItemList& l = const_cast<FXKItemList&>(lists_[n]);
  Common::MutexLock lock(*l.mutex);
  out.reserve(l.items.size());
  // The entries are cloned under the mutex, so none can leave the list and be deleted halfway
  // through.
  for (const FXKBrowserItem* item : l.items) out.push_back(item->clone());
  return out;
}

void FXKBrowser::setPropertiesHandler(FXKPropertiesHandler* handler) {
  // Setting the same handler again must do nothing, or the delete below would destroy the one
  // about to be kept.
  if (handler == properties_) return;
  delete properties_;
  properties_ = handler;
}

// --- List operations -----------------------------------------------------------------

void FXKBrowser::tellTarget(FXKBrowserItem* item) {
  if (target_) target_->handle(this, FXSEL(vfx::SEL_CHANGED, message_), item);
}

void FXKBrowser::announce(FXKItemList& l, FXKBrowserItem* item, vfx::FXint kind) {
  // The record is filled before anyone is told, because receivers read it through getLastChange.
  // Views get the same two message types for each list, so the list number is what tells them
  // apart: a removal from the unselectable list gives list 3, kind 2 and SEL_DESELECTED.
  lastChange_.item = item;
  lastChange_.list = l.index;
  lastChange_.kind = kind;
  tellTarget(item);
  notifyViews(kind == CHANGE_REMOVED ? vfx::SEL_DESELECTED : vfx::SEL_SELECTED, item);
}

bool FXKBrowser::listContains(FXKItemList& l, const FXKBrowserItem* item) {
  // The published count lets an empty list answer without its mutex.
  if (!item || l.isEmpty()) return false;
  Common::MutexLock lock(*l.mutex);
  for (const FXKBrowserItem* entry : l.items)
    if (entry->isSame(item)) return true;
  return false;
}

void FXKBrowser::listAdd(FXKItemList& l, FXKBrowserItem* item, bool notify) {
  // listContains takes the same mutex, so it has to finish before the block below locks it. This
  // test is what keeps a list free of duplicates.
  if (!item || listContains(l, item)) return;
  FXKBrowserItem* copy = item->clone();
  {
    Common::MutexLock lock(*l.mutex);
    l.items.push_back(copy);
    l.itemsChanged();
  }
  // Receivers get the caller's item, not the stored copy, and the mutex is free again by now, so
  // they may query this list.
  if (notify) announce(l, item, CHANGE_ADDED);
}

void FXKBrowser::listRemove(FXKItemList& l, FXKBrowserItem* item, bool notify) {
  if (!item) return;
  FXKBrowserItem* entry = nullptr;
  {
    Common::MutexLock lock(*l.mutex);
    for (auto it = l.items.begin(); it != l.items.end(); ++it)
      if ((*it)->isSame(item)) {
        entry = *it;
        l.items.erase(it);
        l.itemsChanged();
        break;
      }
  }
  if (!entry) return;
  // The entry has left the list but is deleted only after the announcement, so receivers get a
  // live item that the list no longer contains. They must clone it to keep it.
  if (notify) announce(l, entry, CHANGE_REMOVED);
  delete entry;
}

void FXKBrowser::listClear(FXKItemList& l, bool notify) {
  // The entries leave under the mutex and are announced after it is let go,
  // so that a receiver may ask about the same list.
  std::vector<FXKBrowserItem*> gone;
  {
    Common::MutexLock lock(*l.mutex);
    gone.swap(l.items);
    l.itemsChanged();
  }
  for (FXKBrowserItem* entry : gone) {
    if (notify) announce(l, entry, CHANGE_REMOVED);
    delete entry;
  }
}

void FXKBrowser::listClearAllBut(FXKItemList& l, FXKBrowserItem* item, bool notify) {
  std::vector<FXKBrowserItem*> gone;
  {
    Common::MutexLock lock(*l.mutex);
    std::vector<FXKBrowserItem*> kept;
    // A null item keeps nothing, which makes this the same as listClear. With entries A, B, C and
    // item B, kept is B and gone is A, C, both in list order.
    for (FXKBrowserItem* entry : l.items) (item && entry->isSame(item) ? kept : gone).push_back(entry);
    l.items.swap(kept);
    l.itemsChanged();
  }
  for (FXKBrowserItem* entry : gone) {
    if (notify) announce(l, entry, CHANGE_REMOVED);
    delete entry;
  }
}

// Drops the entries that lie below item, without telling the target or the views. Entries with
// another relation to item stay in their order.
void FXKBrowser::listRemoveDescendants(FXKItemList& l, FXKBrowserItem* item) {
  if (!item) return;
  std::vector<FXKBrowserItem*> gone;
  {
    Common::MutexLock lock(*l.mutex);
    std::vector<FXKBrowserItem*> kept;
    for (FXKBrowserItem* entry : l.items)
      (item->compare(entry) == FXKBrowserItem::ANCESTOR ? gone : kept).push_back(entry);
    l.items.swap(kept);
    l.itemsChanged();
  }
  for (FXKBrowserItem* entry : gone) delete entry;
}

// --- Current and secondary item ------------------------------------------------------

FXKBrowserItem* FXKBrowser::replaceItem(FXKBrowserItem*& slot, FXKBrowserItem* item, bool notify, vfx::FXint kind,
                                        vfx::FXuint flags) {
  FXKBrowserHold hold(this);
  // The copy is made first: the argument may be the stored item itself.
  FXKBrowserItem* fresh = item ? item->clone() : nullptr;
  // From here on the argument may dangle, if it was the stored item, so only slot is used below.
  delete slot;
  slot = fresh;
  if (notify) {
    // The list field is LIST_NONE, as no list is concerned. Unlike announce, this sends the views
    // no selection message; they learn of the change through refresh. A silent call does neither
    // and leaves the refresh to its caller.
    lastChange_ = BrowserChange{slot, LIST_NONE, kind};
    tellTarget(slot);
    refresh(flags);
  }
  // Read again rather than returning fresh, since the target may have changed the item while it
  // was being told.
  return slot;
}

FXKBrowserItem* FXKBrowser::setCurrentItem(FXKBrowserItem* item, bool notify, vfx::FXuint flags) {
  return replaceItem(current_, item, notify, CHANGE_CURRENT, flags);
}

void FXKBrowser::setSecondaryItem(FXKBrowserItem* item, bool notify) {
  replaceItem(secondary_, item, notify, CHANGE_SECONDARY, REFRESH_CURRENT);
}

void FXKBrowser::setItemInList(vfx::FXint n, FXKBrowserItem* item, bool add, bool notify) {
  if (!isList(n) || !item) return;
  FXKBrowserHold hold(this);
  changeListEntry(list(n), item, add, notify);
}

void FXKBrowser::changeListEntry(FXKItemList& l, FXKBrowserItem* item, bool add, bool notify) {
  FXKBrowserHold hold(this);
  if (add)
    listAdd(l, item, notify);
  else
    listRemove(l, item, notify);
  // Refreshes whatever notify says, and also when the add or removal changed nothing.
  refresh(REFRESH_LIST);
}

// --- Queries ---------------------------------------------------------------------------

FXKBrowser* FXKBrowser::ownerBrowser(const FXKBrowserItem* item) const {
  const Mount* m = item ? findOwner(item) : nullptr;
  return m ? m->browser.get() : nullptr;
}

const FXKBrowser::Mount* FXKBrowser::findOwner(const FXKBrowserItem* item) const {
  if (!item || mounts_.empty()) return nullptr;
  // The owner key gives the mount directly. A key of 0, or one that is not mounted, falls through
  // to the slower search by tree position.
  if (item->getOwnerKey() != 0) {
    auto it = mounts_.find(item->getOwnerKey());
    if (it != mounts_.end()) return &it->second;
  }
  // The map is walked in ascending key order and the first match wins. Any relation to the mount's
  // root other than UNRELATED counts.
  for (const auto& entry : mounts_)
    if (entry.second.root && entry.second.root->compare(item) != FXKBrowserItem::UNRELATED) return &entry.second;
  return nullptr;
}

bool FXKBrowser::queryItem(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->queryItem(item);
  return true;
}

// Selection, visibility and check boxes are answered from this model's own lists, even for an item
// of a mounted browser; mayHaveChildren asks the owner first and looks at its own list only
// without one.
bool FXKBrowser::isSelected(FXKBrowserItem* item) { return isInList(LIST_SELECTION, item) != 0; }

bool FXKBrowser::canSelect(FXKBrowserItem* item) { return isInList(LIST_UNSELECTABLE, item) == 0; }

bool FXKBrowser::mayHaveChildren(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->mayHaveChildren(item);
  return isInList(LIST_CHILDLESS, item) == 0;
}

bool FXKBrowser::isItemVisible(FXKBrowserItem* item) { return isInList(LIST_HIDDEN, item) == 0; }

bool FXKBrowser::isCheckable(FXKBrowserItem* item) { return isInList(LIST_NOCHECKBOX, item) == 0; }

vfx::FXint FXKBrowser::isInList(vfx::FXint n, FXKBrowserItem* item) {
  // The checked list is answered by the check state, so the result may be 2 for partly checked.
  // For the other lists it is 0 or 1, and a number that names no list gives 0.
  if (n == LIST_CHECKED) return getCheckState(item);
  if (!isList(n)) return 0;
  return listContains(list(n), item) ? 1 : 0;
}

FX::FXIcon* FXKBrowser::getIcon(FXKBrowserItem* item, vfx::FXint size) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getIcon(item, size);
  return nullptr;
}

FX::FXIcon* FXKBrowser::getOpenIcon(FXKBrowserItem* item, vfx::FXint size) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getOpenIcon(item, size);
  return nullptr;
}

vfx::FXuint FXKBrowser::getOverlayCount(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getOverlayCount(item);
  return 0;
}

FX::FXIcon* FXKBrowser::getOverlayIcon(FXKBrowserItem* item, vfx::FXint index, vfx::FXint size) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getOverlayIcon(item, index, size);
  return nullptr;
}

bool FXKBrowser::getItemFlag(FXKBrowserItem*) { return false; }

vfx::FXWString FXKBrowser::getTitle(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getTitle(item);
  return vfx::FXWString();
}

vfx::FXWString FXKBrowser::getHelp(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getHelp(item);
  return vfx::FXWString();
}

vfx::FXWString FXKBrowser::getDescription(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getDescription(item);
  return vfx::FXWString();
}

vfx::FXWString FXKBrowser::getSecondHelp(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getSecondHelp(item);
  // getHelp is virtual, so a subclass that supplies only that one answers both questions.
  return getHelp(item);
}

bool FXKBrowser::popupMenu(FXKBrowserItem*, FX::FXWindow*, vfx::FXint, vfx::FXint) { return false; }

bool FXKBrowser::updateItem(FXKBrowserItem* item) {
  if (item) item->update();
  return true;
}

vfx::FXint FXKBrowser::compareTitles(FXKBrowserItem* a, const vfx::FXWString& ta, FXKBrowserItem* b,
                                     const vfx::FXWString& tb) {
  // The owner of the first item decides the order, then the owner of the second. Without either,
  // titles compare without regard to case, so "Abc" and "aBC" give 0.
  if (FXKBrowser* owner = ownerBrowser(a)) return owner->compareTitles(a, ta, b, tb);
  if (FXKBrowser* owner = ownerBrowser(b)) return owner->compareTitles(a, ta, b, tb);
  return ta.caseCompare(tb, U_FOLD_CASE_DEFAULT);
}

FXKPreviewFactory FXKBrowser::getPreviewFactory(FXKBrowserItem* item) {
  if (FXKBrowser* owner = ownerBrowser(item)) return owner->getPreviewFactory(item);
  return getDefaultPreviewFactory();
}

FXKBrowserItem* FXKBrowser::getRoot() { return root_; }

FXKChildIterator* FXKBrowser::createIterator(FXKBrowserItem*, const MountMap&, vfx::FXuint) { return nullptr; }

vfx::FXuint FXKBrowser::reservedQuery2() { return 0; }
vfx::FXuint FXKBrowser::reservedQuery3() { return 0; }
vfx::FXuint FXKBrowser::reservedQuery4() { return 0; }
void FXKBrowser::reservedHook() {}

FXKBrowserItem* FXKBrowser::cloneItem(FXKBrowserItem* item) { return item ? item->clone() : nullptr; }

FX::FXIcon* FXKBrowser::loadIcon(const void* data, vfx::FXuval size, vfx::FXColor colour) {
  vfx::FXApp* layer = vfx::FXApp::of(app_);
  // Without an application layer there is nothing to load the picture with, and the answer is
  // null, so callers must allow for a missing icon.
  return layer ? layer->loadIcon(data, size, 0, colour, 1) : nullptr;
}
