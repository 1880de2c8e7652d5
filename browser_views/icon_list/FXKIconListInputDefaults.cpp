// The icon list's keyboard, mouse, hot tracking and focus as the browser
// view has them, until the list handles its own input.
#include "browser_views/icon_list/FXKIconList.h"

// The base is named explicitly here and in the forwarders below, since an unqualified call would
// find this override again and recurse without end. The base's return value goes back unchanged,
// so the sender learns whether the event was handled.
long FXKIconList::onKeyPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onKeyPress(sender, sel, ptr);
}
long FXKIconList::onKeyRelease(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onKeyRelease(sender, sel, ptr);
}
long FXKIconList::onLeftBtnPress(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onLeftBtnPress(sender, sel, ptr);
}
long FXKIconList::onClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onClicked(sender, sel, ptr);
}
// Motion is the exception: nothing is forwarded, and 0 reports the event as not handled, so
// FXKBrowserView's own motion handler is not reached through this method.
long FXKIconList::onMotion(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onLeave(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onLeave(sender, sel, ptr);
}
long FXKIconList::onFocusIn(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onFocusIn(sender, sel, ptr);
}
long FXKIconList::onFocusOut(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onFocusOut(sender, sel, ptr);
}
long FXKIconList::onFocusSelf(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onFocusSelf(sender, sel, ptr);
}
long FXKIconList::onUpdHelpAtPoint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onUpdHelpAtPoint(sender, sel, ptr);
}
long FXKIconList::onUpdCurrentHelp(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onUpdCurrentHelp(sender, sel, ptr);
}
long FXKIconList::onModelDeselected(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onModelDeselected(sender, sel, ptr);
}
long FXKIconList::onModelSelected(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onModelSelected(sender, sel, ptr);
}
long FXKIconList::onModelDeleted(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onModelDeleted(sender, sel, ptr);
}
// A clicked item goes to the base's onCmdItemChosen, not to a handler of the same name, so a click
// takes the path of choosing the item.
long FXKIconList::onCmdItemClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdItemChosen(sender, sel, ptr);
}
// Groups follow the same rule as items: the clicked command ends in the base's onCmdGroupChosen.
long FXKIconList::onCmdGroupClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdGroupChosen(sender, sel, ptr);
}

// Null is not checked here; the pointer reaches the base as it came.
void FXKIconList::focusItem(FXKBrowserItem* item) { FXKBrowserView::focusItem(item); }
