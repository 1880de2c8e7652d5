// The icon list's inline rename and background menu as the browser view has
// them, until the list has its own: no rename, the model's item menu only.
#include "browser_views/icon_list/FXKIconList.h"

// In FOX a handler that returns 0 reports the message as not handled. The commands below do so and
// change nothing.
long FXKIconList::onCmdArrangeMenu(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdChooseColumns(FX::FXObject*, FX::FXSelector, void*) { return 0; }
// Returning 1 counts the update as handled while the sender's state is left as it is. The same
// goes for onUpdSelectNone.
long FXKIconList::onUpdSelectAll(FX::FXObject*, FX::FXSelector, void*) { return 1; }
long FXKIconList::onCmdSelectAll(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onUpdSelectNone(FX::FXObject*, FX::FXSelector, void*) { return 1; }
long FXKIconList::onCmdSelectNone(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdRefresh(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdFlipExpand(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onRenameChanged(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onRenameConfigure(FX::FXObject*, FX::FXSelector, void*) { return 0; }
long FXKIconList::onCmdCommitRename(FX::FXObject*, FX::FXSelector, void*) { return 0; }

// No editor is opened and no item is kept, so endEditing has nothing to commit or cancel, whatever
// its argument.
void FXKIconList::startEditing(FXKBrowserItem*, vfx::FXint) {}
void FXKIconList::endEditing(bool) {}
bool FXKIconList::isItemFocused(FXKBrowserItem* item) { return FXKBrowserView::isItemFocused(item); }

bool FXKIconList::fillMenu(FX::FXMenuPane* pane, FXKBrowserItem* item, vfx::FXuint flags) {
  return FXKBrowserView::fillMenu(pane, item, flags);
}

// Both fillers report success without adding an entry. The pane stays empty, and fillBackground
// drops a pane without children instead of showing its cascade.
bool FXKIconList::addSortCommands(FX::FXMenuPane*) { return true; }
bool FXKIconList::addGroupCommands(FX::FXMenuPane*) { return true; }
