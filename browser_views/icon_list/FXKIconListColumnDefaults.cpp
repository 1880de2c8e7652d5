// The icon list's columns, sorting, grouping and group check boxes as the
// browser view has them, until the list makes its own groups and items:
// every item in the view's own elements, no sorting, no grouping.
#include "browser_views/icon_list/FXKIconList.h"

using vfx::FXint;

// The browser view's own group toggle does the work here. Sender, selector and ptr go on
// unchanged, and the base's result is returned, so the caller learns whether the message was
// handled.
long FXKIconList::onCmdGroupCheck(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdToggleGroupCheck(sender, sel, ptr);
}
// Checking or unchecking an item, and checking or unchecking a group's items, all end in the same
// base handler. No group box is recounted afterwards.
long FXKIconList::onCmdItemChecked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdElementChanged(sender, sel, ptr);
}
long FXKIconList::onCmdItemUnchecked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdElementChanged(sender, sel, ptr);
}
long FXKIconList::onCmdCheckGroupItems(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdElementChanged(sender, sel, ptr);
}
long FXKIconList::onCmdUncheckGroupItems(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdElementChanged(sender, sel, ptr);
}
// In FOX a handler that returns 0 has not handled the message. The header, sort and group messages
// are therefore declined here without touching any state.
long FXKIconList::onUpdHeader(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdHeader(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onHeaderChanged(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onHeaderInserted(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onHeaderDeleted(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onUpdSortBy(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdSortBy(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onUpdGroupBy(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdGroupBy(FX::FXObject*, FX::FXSelector, void*) { return 0; }

// Returns true but fills in nothing, so a ColumnInfo keeps what its caller set.
bool FXKIconList::initColumn(ColumnInfo&) { return true; }
void FXKIconList::addDefaultColumns() {}

// The new column carries its number and the defaults of ColumnInfo, because initColumn adds
// nothing to it. Without a header nothing is appended.
void FXKIconList::addColumn(FXint column) {
  ColumnInfo info;
  info.column = column;
  initColumn(info);
  if (header_) header_->appendColumn(info);
}

// The parent is dropped: a group asked for below another one is made by the same base call as a
// group without a parent.
FXKBrowserViewGroup* FXKIconList::createGroup(FXint key, FXKBrowserItem*, FXKBrowserItem* data) {
  return FXKBrowserView::createGroup(key, data);
}

FXKBrowserViewGroup* FXKIconList::createGroup(FXint key, FXKBrowserItem* data) {
  return FXKBrowserView::createGroup(key, data);
}

FXKBrowserViewItem* FXKIconList::createItemElement(FXKBrowserViewGroup* group, FXKBrowserItem* item) {
  return FXKBrowserView::createItemElement(group, item);
}

void FXKIconList::updateItemElement(FXKBrowserViewItem* element) { FXKBrowserView::updateItemElement(element); }
void FXKIconList::updateGroup(FXKBrowserViewGroup* group) { FXKBrowserView::updateGroup(group); }

FXint FXKIconList::compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, FXint column) {
  return FXKBrowserView::compareItems(a, b, column);
}

FXint FXKIconList::compareGroups(FXKBrowserViewGroup* a, FXKBrowserViewGroup* b) {
  return FXKBrowserView::compareGroups(a, b);
}

// A request to sort or group changes neither the stored column nor the order of the elements.
void FXKIconList::sortByColumn(FXint) {}
void FXKIconList::sortBy(ColumnInfo&) {}
void FXKIconList::groupBy(FXint) {}
bool FXKIconList::usesSingleGroup() { return FXKBrowserView::usesSingleGroup(); }
FXint FXKIconList::getGroupKey(FXKBrowserItem* item) { return FXKBrowserView::getGroupKey(item); }
void FXKIconList::updateGroupCheck(FXKBrowserViewGroup*) {}
// Reports 0 whatever the items' states are, in step with updateGroupCheck and checkGroup, which
// change no box.
FXint FXKIconList::getGroupCheckState(FXKBrowserViewGroup*) { return 0; }
void FXKIconList::checkGroup(FXKBrowserViewGroup*, bool) {}
void FXKIconList::refresh(vfx::FXuint flags) { FXKBrowserView::refresh(flags); }
