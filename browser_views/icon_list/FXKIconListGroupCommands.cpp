// The icon list's commands that open the column dialog and flip a group.
#include "browser_views/icon_list/FXKChooseDetailsDialog.h"
#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconList.h"

long FXKIconList::onCmdChooseColumns(FX::FXObject*, FX::FXSelector, void*) {
  if (!header_) return 0;
  FXKChooseDetailsDialog dialog(getShell(), header_);
  dialog.execute(FX::PLACEMENT_SCREEN);
  return 0;
}

long FXKIconList::onCmdFlipExpand(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* group = dynamic_cast<FXKIconGroup*>(static_cast<FXKTerminal*>(ptr));
  if (!group) return 0;
  group->setExpandState(group->getExpandState() == 0 ? 1 : 0, true);
  return 1;
}
