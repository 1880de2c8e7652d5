/*
 * Shows entries sorted into named groups that its owner fills by hand: getGroup() finds or makes a
 * category, and addItem() puts an element for a key and number into it. Lookups walk the elements
 * and compare that pair through the item. Before an element is deleted, forget() clears the view's
 * current and hot pointers to it. A refresh fills the existing elements again, because a rebuild
 * from the model would not know the categories.
 */
#include "browser_views/icon_list/FXKShellCategoryView.h"

#include <algorithm>
#include <vector>

using vfx::FXint;
using vfx::FXuint;

FXIMPLEMENT(FXKShellCategoryView, FXKIconList, nullptr, 0)

namespace {

// False for a null element and for an item that is not an FXKShellBrowserItem, so callers may pass
// a failed cast straight in.
bool names(const FXKBrowserViewItem* element, const std::string& key, FXuint number) {
  const auto* item = element ? dynamic_cast<const FXKShellBrowserItem*>(element->getItem()) : nullptr;
  return item && item->names(key, number);
}

}  // namespace

// A null window is allowed: the base class then gets a null browser, and createMenuPane() falls
// back to the base menu.
FXKShellCategoryView::FXKShellCategoryView(FX::FXComposite* parent, FXKShellViewOwner* window, FXuint options)
    : FXKIconList(parent, window ? window->getShellBrowser() : nullptr, options), window_(window) {
  // The main view takes the focus when its window is shown.
  setInitial(true);
}

FXKShellCategoryGroup* FXKShellCategoryView::findGroup(const std::string& name) const {
  for (FXKTerminal* t : getRoot().getChildren())
    if (auto* group = dynamic_cast<FXKShellCategoryGroup*>(t))
      if (group->getName() == name) return group;
  return nullptr;
}

FXKShellCategoryGroup* FXKShellCategoryView::getGroup(const std::string& name) {
  FXKShellCategoryGroup* group = findGroup(name);
  if (!group) {
    // A key no group has: one past the largest (the number of groups would
    // repeat a key once empty groups have gone).
    FXint key = 0;
    // With keys 0 and 2 left after 1 has gone, the new key is 3, while the count, 2, would repeat
    // a key. The group with DEFAULT_KEY is left out of the maximum.
    for (FXKTerminal* t : getRoot().getChildren())
      if (auto* g = dynamic_cast<FXKBrowserViewGroup*>(t))
        if (g->getKey() != FXKBrowserViewGroup::DEFAULT_KEY) key = std::max(key, g->getKey() + 1);
    group = dynamic_cast<FXKShellCategoryGroup*>(createGroup(key, nullptr));
    if (group) {
      updateGroup(group);
      group->setName(name);
      // Without a window of its own yet, the view has an id() of 0 and the group's create() is
      // left out.
      if (id()) group->create();
    }
  }
  recalc();
  return group;
}

// Groups made through this override carry a name, which the casts in findGroup() and getGroup()
// depend on.
FXKBrowserViewGroup* FXKShellCategoryView::createGroup(FXint key, FXKBrowserItem*) {
  return new FXKShellCategoryGroup(this, key);
}

FXKIconItem* FXKShellCategoryView::addItem(FXKBrowserViewGroup* group, const std::string& key, FXuint number) {
  if (!group) return nullptr;
  auto* element = dynamic_cast<FXKIconItem*>(createItemElement(group, new FXKShellBrowserItem(key, number)));
  if (!element) return nullptr;
  updateItemElement(element);
  if (id()) {
    element->create();
    recalc();
  }
  return element;
}

FXKIconItem* FXKShellCategoryView::findItem(const std::string& key, FXuint number) const {
  // The same entry may stand in several groups; this answers the first one in iteration order. The
  // overload with a group looks in that group alone.
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if (names(*it, key, number)) return dynamic_cast<FXKIconItem*>(*it);
  return nullptr;
}

FXKIconItem* FXKShellCategoryView::findItem(const FXKBrowserViewGroup* group, const std::string& key,
                                            FXuint number) const {
  if (!group) return nullptr;
  for (FXKTerminal* t : group->getChildren()) {
    auto* element = dynamic_cast<FXKIconItem*>(t);
    if (names(element, key, number)) return element;
  }
  return nullptr;
}

void FXKShellCategoryView::forget(FXKTerminal* element) {
  if (getCurrentElement() == element) setCurrentElement(nullptr);
  clearHotItem(element);
  clearHotGroup(element);
}

void FXKShellCategoryView::removeItem(FXKBrowserViewGroup* group, const std::string& key, FXuint number) {
  FXKIconItem* element = findItem(group, key, number);
  if (!element) return;
  // Must come before the deletion, while the pointer can still be compared with the current and
  // hot elements. A group left empty stays until deleteEmptyGroups().
  forget(element);
  FXKTerminal::deleteElement(element);
  recalc();
}

void FXKShellCategoryView::deleteEmptyGroups() {
  // Collected first, because deleting a group while walking the root's children would change the
  // list being walked.
  std::vector<FXKTerminal*> empty;
  for (FXKTerminal* t : getRoot().getChildren())
    if (auto* group = dynamic_cast<FXKBrowserViewGroup*>(t))
      if (group->getChildren().empty()) empty.push_back(group);
  for (FXKTerminal* group : empty) {
    forget(group);
    FXKTerminal::deleteElement(group);
  }
  if (!empty.empty()) recalc();
}

void FXKShellCategoryView::refresh(FXuint flags) {
  const FXuint refill = FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE;
  if (flags & refill) {
    std::vector<FXKBrowserViewItem*> elements;
    for (ItemIterator it = begin(); !it.atEnd(); ++it) elements.push_back(*it);
    for (FXKBrowserViewItem* element : elements) updateItemElement(element);
    // The refill bits are done and are taken out, so the base class does not act on them; the
    // other flags still reach it.
    flags &= ~refill;
    update();
  }
  FXKIconList::refresh(flags);
}

FX::FXMenuPane* FXKShellCategoryView::createMenuPane(FXKBrowserItem* item) {
  const auto* entry = dynamic_cast<const FXKShellBrowserItem*>(item);
  if (!entry || !window_) return FXKIconList::createMenuPane(item);
  return window_->getVerbMenu(entry->getKey());
}
