// The icon list's keyboard, mouse, hot tracking and focus as the browser
// view has them, until the list handles its own input.
#include "browser_views/icon_list/FXKIconList.h"

long FXKIconList::onMotion(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onLeave(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onLeave(sender, sel, ptr);
}
long FXKIconList::onUpdCurrentHelp(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onUpdCurrentHelp(sender, sel, ptr);
}
long FXKIconList::onModelDeleted(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onModelDeleted(sender, sel, ptr);
}
long FXKIconList::onCmdItemClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdItemChosen(sender, sel, ptr);
}
long FXKIconList::onCmdGroupClicked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  return FXKBrowserView::onCmdGroupChosen(sender, sel, ptr);
}

