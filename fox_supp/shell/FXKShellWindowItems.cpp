// The shell window's item table and the questions about its items.
#include <algorithm>

#include "browser_views/model/FXKShellBrowserItem.h"
#include "browser_views/view/FXKBrowserViewItem.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "processor/ref/null_reference.h"

namespace {

// The item properties of the icon sizes ITEMICON_SMALL .. ITEMICON_EXTRA.
const char* const kIconKeys[] = {"icon_small", "icon_medium", "icon_large", "icon_extra"};
const char* const kOverlayKeys[] = {"overlay_small", "overlay_medium", "overlay_large", "overlay_extra"};

// The key of a size; any other size has the empty key.
const char* keyOfSize(const char* const (&keys)[4], vfx::FXint size) {
  return size >= 0 && size < 4 ? keys[size] : "";
}

const char16_t kUntitled[] = u"Untitled";

}  // namespace

FXKTerminal* FXKShellWindow::addItem(FXKBrowserViewGroup* group, ItemProperties* item) {
  if (!item) return nullptr;
  if (!browser) Processor::ThrowNullReference();
  const auto key = std::make_pair(item->verb, item->number);
  auto known = itemIndex.find(key);
  if (known != itemIndex.end() && known->second != item) {
    // The old record's element may sit in another group: it goes with it.
    removeElementOf(*known->second);
    deleteItem(known->second);
    known = itemIndex.end();
  }
  // Elements exist only for records the window holds: a record new to the
  // table (or one that replaced another, whose element went) has none.
  const bool isNew = known == itemIndex.end();
  if (isNew) {
    items.push_back(item);
    itemIndex[key] = item;
  }
  if (!browser->getCurrentItem()) {
    FXKShellBrowserItem handle(item->verb, item->number);
    browser->changeCurrentItem(&handle, false);
    browser->updateItemList(FXKBrowser::LIST_SELECTION, &handle, true, false);
  }
  lastItemNumber = std::max(lastItemNumber, item->number);
  return group ? elementOf(group, *item, isNew) : nullptr;
}

FXKTerminal* FXKShellWindow::addNamedItem(FXKBrowserViewGroup* group, ItemProperties* item) {
  if (!item) return nullptr;
  // The window takes every record it is handed: one it refuses goes at once.
  if (item->verb.empty()) {
    if (findItem(item->verb, item->number) != item) delete item;
    return nullptr;
  }
  return addItem(group, item);
}

void FXKShellWindow::removeItem(ItemProperties* item) {
  if (!item) return;
  if (mainView)
    removeItemFromGroup(groupOfElement(*item), item);
  else
    removeItemFromGroup(nullptr, item);
}

void FXKShellWindow::removeItemFromGroup(FXKBrowserViewGroup* group, ItemProperties* item) {
  if (!item) return;
  if (!browser) Processor::ThrowNullReference();
  const auto* current = dynamic_cast<const FXKShellBrowserItem*>(browser->getCurrentItem());
  if (current && current->names(item->verb, item->number)) browser->changeCurrentItem(nullptr, true);
  // A removed item stays selected no longer: the next item added would
  // otherwise join a selection of one that is gone.
  FXKShellBrowserItem handle(item->verb, item->number);
  if (browser->isInList(FXKBrowser::LIST_SELECTION, &handle))
    browser->updateItemList(FXKBrowser::LIST_SELECTION, &handle, false, false);
  // Without a group the element, if any, still goes: no element outlives
  // its record (a later record of the same verb and number makes its own).
  if (group)
    removeElementFrom(group, *item);
  else
    removeElementOf(*item);
  deleteItem(item);
}

void FXKShellWindow::deleteItem(ItemProperties* item) {
  if (!item) return;
  auto outer = outerItems.find(item);
  if (outer != outerItems.end()) {
    delete outer->second;
    outerItems.erase(outer);
  }
  items.erase(std::remove(items.begin(), items.end(), item), items.end());
  auto indexed = itemIndex.find(std::make_pair(item->verb, item->number));
  if (indexed != itemIndex.end() && indexed->second == item) itemIndex.erase(indexed);
  delete item;
}

void FXKShellWindow::selectItem(ItemProperties* item) {
  if (!browser) Processor::ThrowNullReference();
  if (!item) {
    browser->changeCurrentItem(nullptr, true);
    return;
  }
  FXKShellBrowserItem handle(item->verb, item->number);
  browser->selectItem(&handle, 0, 0, true);
}

ItemProperties* FXKShellWindow::recordOf(const FXKBrowserItem* item) const {
  const auto* shell = dynamic_cast<const FXKShellBrowserItem*>(item);
  return shell ? findItem(shell->getKey(), shell->getNumber()) : nullptr;
}

ItemProperties* FXKShellWindow::getCurrentItem() {
  if (!browser) Processor::ThrowNullReference();
  return recordOf(browser->getCurrentItem());
}

ItemProperties* FXKShellWindow::findItem(const std::string& verb, vfx::FXuint number) const {
  auto found = itemIndex.find(std::make_pair(verb, number));
  return found == itemIndex.end() ? nullptr : found->second;
}

ItemProperties* FXKShellWindow::findItemOfElement(FXKTerminal* element) const {
  const auto* viewItem = dynamic_cast<const FXKBrowserViewItem*>(element);
  return viewItem ? recordOf(viewItem->getItem()) : nullptr;
}

ItemProperties* FXKShellWindow::findItemByOuter(const FXKShellOuterItem* outerItem) const {
  if (!outerItem) return nullptr;
  const std::string key = outerItem->getOuterKey();
  const vfx::FXWString guid = outerItem->getOuterGuid();
  const vfx::FXWString groupName = outerItem->getOuterGroupName();
  for (ItemProperties* item : items) {
    if (item->verb != key || item->get("guid") != guid) continue;
    const vfx::FXWString group = item->get("group");
    if (group.isEmpty() || group == groupName) return item;
  }
  return nullptr;
}

vfx::FXuint FXKShellWindow::nextItemNumber() { return ++lastItemNumber; }

ItemProperties* FXKShellWindow::createItem(const std::string& verb, vfx::FXuint number) {
  return new ItemProperties(verb, number);
}

// --- Questions about items ----------------------------------------------------------

vfx::FXWString FXKShellWindow::getItemHelp(const std::string& verb, vfx::FXuint number) {
  const ItemProperties* item = findItem(verb, number);
  return item ? item->get("help") : vfx::FXWString();
}

vfx::FXWString FXKShellWindow::getItemDescription(const std::string& verb, vfx::FXuint number) {
  const ItemProperties* item = findItem(verb, number);
  return item ? item->get("desc") : vfx::FXWString();
}

vfx::FXWString FXKShellWindow::getItemTitle(const std::string& verb, vfx::FXuint number) {
  const ItemProperties* item = findItem(verb, number);
  return item ? item->get("title", kUntitled) : vfx::FXWString(kUntitled);
}

FX::FXIcon* FXKShellWindow::getItemIcon(const std::string& verb, vfx::FXuint number, vfx::FXint size) {
  const ItemProperties* item = findItem(verb, number);
  return item ? getIcon(item->get(keyOfSize(kIconKeys, size))) : nullptr;
}

FX::FXIcon* FXKShellWindow::getItemOpenIcon(const std::string& verb, vfx::FXuint number, vfx::FXint size) {
  return getItemIcon(verb, number, size);
}

FX::FXIcon* FXKShellWindow::getItemOverlay(const std::string& verb, vfx::FXuint number, vfx::FXint size) {
  const ItemProperties* item = findItem(verb, number);
  return item ? getIcon(item->get(keyOfSize(kOverlayKeys, size))) : nullptr;
}

// --- Counterparts in an outer browser ---------------------------------------------

void FXKShellWindow::setOuterItem(ItemProperties* item, FXKBrowserItem* outerItem) {
  if (!item) return;
  auto& slot = outerItems[item];
  if (slot != outerItem) delete slot;
  slot = outerItem;
}

FXKBrowserItem* FXKShellWindow::getOuterItem(ItemProperties* item) const {
  auto found = outerItems.find(item);
  return found == outerItems.end() ? nullptr : found->second;
}

bool FXKShellWindow::hasOuterItem(ItemProperties* item) const { return outerItems.count(item) != 0; }

void FXKShellWindow::collectOuterItems(std::set<ItemProperties*>& out) const {
  for (const auto& outer : outerItems) out.insert(outer.first);
}
