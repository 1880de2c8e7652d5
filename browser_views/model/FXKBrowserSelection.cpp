// The browser model's selection and check states.
#include "browser_views/model/FXKBrowser.h"
#include "browser_views/model/FXKBrowserHold.h"

namespace {

constexpr vfx::FXuint KEY_SPACE = 0x20;

// Trees come from subclasses; a walk that goes deeper than this is taken to
// be a loop in the tree and stops.
constexpr int MAX_TREE_DEPTH = 100000;

}  // namespace

// Only strict ancestors count, since an entry equal to the item compares as SAME. With A and A/B
// listed, asking for A/B/C gives A/B when innermost and A otherwise. The result is a clone the
// caller deletes, so it stays valid after the lock is released and the list changes.
FXKBrowserItem* FXKBrowser::ancestorIn(vfx::FXint n, const FXKBrowserItem* item, bool innermost) {
  // Scanned in order; a later candidate replaces the one held when the one
  // held is its ancestor (innermost) or when it is the held one's (outermost).
  FXKItemList& l = list(n);
  if (l.isEmpty()) return nullptr;
  Common::MutexLock lock(*l.mutex);
  FXKBrowserItem* held = nullptr;
  for (FXKBrowserItem* entry : l.items) {
    if (entry->compare(item) != FXKBrowserItem::ANCESTOR) continue;
    if (!held)
      held = entry;
    else if (innermost ? held->compare(entry) == FXKBrowserItem::ANCESTOR
                       : entry->compare(held) == FXKBrowserItem::ANCESTOR)
      held = entry;
  }
  return held ? held->clone() : nullptr;
}

bool FXKBrowser::holdsDescendant(vfx::FXint n, const FXKBrowserItem* item) {
  FXKItemList& l = list(n);
  if (l.isEmpty()) return false;
  Common::MutexLock lock(*l.mutex);
  for (const FXKBrowserItem* entry : l.items)
    if (item->compare(entry) == FXKBrowserItem::ANCESTOR) return true;
  return false;
}

// Returns 0 for unchecked, 1 for checked and 2 for a parent whose subtree is mixed. Without
// MODE_TREECHECK only the item's own entry counts, and 2 never occurs.
vfx::FXint FXKBrowser::getCheckState(FXKBrowserItem* item) {
  if (!item) return 0;
  FXKItemList& checked = list(LIST_CHECKED);
  if (!(mode_ & MODE_TREECHECK)) return listContains(checked, item) ? 1 : 0;
  const bool parent = item->hasChildren();
  if (!listContains(checked, item)) {
    if (parent && holdsDescendant(LIST_CHECKED, item)) return 2;
    if (listContains(list(LIST_EXCLUDED), item)) return 0;
    std::unique_ptr<FXKBrowserItem> a(ancestorIn(LIST_CHECKED, item, true));
    if (!a) return 0;
    std::unique_ptr<FXKBrowserItem> b(ancestorIn(LIST_EXCLUDED, item, true));
    // The nearer entry decides. With A checked and A/B excluded, A/B/C is unchecked; if A/B/C is
    // itself checked, A/B/C/D finds it as the innermost checked ancestor, which is not above A/B,
    // and counts as checked.
    if (b && a->compare(b.get()) == FXKBrowserItem::ANCESTOR) return 0;
  }
  return parent && holdsDescendant(LIST_EXCLUDED, item) ? 2 : 1;
}

bool FXKBrowser::setCheck(FXKBrowserItem* item, vfx::FXuint, bool notify, vfx::FXint state) {
  if (!item || !canSelect(item)) return false;
  FXKBrowserHold hold(this);
  // State 2 asks for a toggle: a checked item becomes unchecked, while an unchecked or mixed one
  // becomes checked.
  if (state == 2) state = getCheckState(item) == 1 ? 0 : 1;
  const bool tree = (mode_ & MODE_TREECHECK) != 0;
  if (state == 0) {
    // An exclusion cancels the check inherited from an ancestor. The root has none to inherit
    // from, so it needs no entry.
    if (tree && !item->isSame(getRoot())) listAdd(list(LIST_EXCLUDED), item, notify);
    setItemInList(LIST_CHECKED, item, false, notify);
  } else {
    if (mode_ & MODE_SINGLECHECK) listClearAllBut(list(LIST_CHECKED), item, notify);
    bool add = true;
    if (tree) {
      listRemove(list(LIST_EXCLUDED), item, notify);
      std::unique_ptr<FXKBrowserItem> a(ancestorIn(LIST_CHECKED, item, false));
      if (a) {
        // Covered by a checked ancestor, unless an exclusion lies between.
        std::unique_ptr<FXKBrowserItem> b(ancestorIn(LIST_EXCLUDED, item, false));
        // With A checked and A/B excluded, checking A/B/C needs its own entry. Without that
        // exclusion A already covers it and nothing is added.
        add = b && a->compare(b.get()) == FXKBrowserItem::ANCESTOR;
      }
    }
    if (add) setItemInList(LIST_CHECKED, item, true, notify);
  }
  // Entries below the item are dropped from both lists, so the whole subtree follows the state
  // just set.
  if (tree && item->hasChildren()) {
    listRemoveDescendants(list(LIST_CHECKED), item);
    listRemoveDescendants(list(LIST_EXCLUDED), item);
  }
  if (notify) refresh(REFRESH_CHECK);
  return true;
}

bool FXKBrowser::selectItem(FXKBrowserItem* item, vfx::FXuint key, vfx::FXuint modifiers, bool notify) {
  if (!item || !canSelect(item)) return false;
  FXKBrowserHold hold(this);
  // The current item moves first; if that is refused, the selection stays untouched.
  if (!changeCurrentItem(item, notify)) return false;
  FXKItemList& selection = list(LIST_SELECTION);
  if (mode_ & MODE_TOGGLE) {
    // Any other key only moves the current item and leaves the selection alone.
    if (key == KEY_SPACE || key == 0) {
      if (listContains(selection, item))
        listRemove(selection, item, notify);
      else
        listAdd(selection, item, notify);
    }
    return true;
  }
  const bool extending = (modifiers & (vfx::SHIFTMASK | vfx::CONTROLMASK)) != 0;
  // In MODE_EXTENDED a plain click drops the other entries, while Shift or Control keeps them. In
  // the other modes the modifiers make no difference.
  const bool drop = (mode_ & MODE_EXTENDED) ? !extending : (mode_ & (MODE_SINGLECHECK | MODE_SELECT)) != 0;
  if (drop) listClearAllBut(selection, item, notify);
  if (mode_ & MODE_SELECT) listAdd(selection, item, notify);
  return true;
}

bool FXKBrowser::clickItem(FXKBrowserItem* item, vfx::FXuint key, vfx::FXuint modifiers, bool notify) {
  if (activeList_ == LIST_CHECKED) return setCheck(item, modifiers, notify, 2);
  return selectItem(item, key, modifiers, notify);
}

bool FXKBrowser::selectSingle(FXKBrowserItem* item, bool notify) {
  if (!item || !canSelect(item)) return false;
  FXKBrowserHold hold(this);
  if (!changeCurrentItem(item, notify)) return false;
  if (!(mode_ & (MODE_TOGGLE | MODE_EXTENDED))) listClear(list(LIST_SELECTION), false);
  listAdd(list(LIST_SELECTION), item, notify);
  return true;
}

// Descends from root through the child that lies above item and returns the deepest node reached,
// as a clone the caller owns. For R/A/B starting at R it returns A. If no child leads to item, or
// item is null, the result is a clone of root itself.
FXKBrowserItem* FXKBrowser::findAncestor(FXKBrowserItem* root, FXKBrowserItem* item) {
  if (!root) return nullptr;
  std::unique_ptr<FXKBrowserItem> node(root->clone());
  for (int depth = 0; item && depth < MAX_TREE_DEPTH; ++depth) {
    std::unique_ptr<FXKChildIterator> it(getChildren(node.get(), 1));
    std::unique_ptr<FXKBrowserItem> next;
    for (; it && it->isValid(); it->next()) {
      FXKBrowserItem* child = it->current();
      if (child && child->compare(item) == FXKBrowserItem::ANCESTOR) {
        // The child is only lent by the iterator, which is destroyed at the end of this round, so
        // the next level needs a copy.
        next.reset(child->clone());
        break;
      }
    }
    if (!next) break;
    node = std::move(next);
  }
  return node.release();
}
