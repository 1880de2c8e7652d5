// What the shell window does with its main view: groups, item elements,
// view styles, renaming.
#include "fox_supp/shell/FXKShellWindow.h"

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/model/FXKShellBrowserItem.h"
#include "browser_views/view/FXKBrowserViewItem.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "fox_supp/shell/FXKShellBrowser.h"

void FXKShellWindow::renameCurrentItem() {
  if (!mainView) return;
}

void FXKShellWindow::adoptMainView(const char*) {}

void FXKShellWindow::offerViewStyles() {}

void FXKShellWindow::createMainViewOnScreen() {}

void FXKShellWindow::fillViewEntriesPane() {
  if (!mainView || !viewEntriesPane) return;
}

void FXKShellWindow::fillToolbarsPane() {
  auto* panel = dynamic_cast<FXKExplorerToolbarPanel*>(toolbarPanel);
  if (panel && toolbarsPane) panel->fillMenu(toolbarsPane);
}

FXKBrowserViewGroup* FXKShellWindow::addGroup(const std::string&, const vfx::FXWString&, vfx::FXuint) {
  if (!createMainViewPart()) return nullptr;
  return nullptr;
}

FXKBrowserViewGroup* FXKShellWindow::findGroup(const std::string&) {
  if (!mainView) return nullptr;
  return nullptr;
}

void FXKShellWindow::setGroupFont(FXKTerminal* element, const vfx::FXFontDesc& desc) {
  if (auto* group = dynamic_cast<FXKIconGroup*>(element)) group->setFont(getFont(desc));
}

void FXKShellWindow::deleteEmptyGroups() {
  if (!mainView) return;
}

FXKTerminal* FXKShellWindow::elementOf(FXKBrowserViewGroup* group, const ItemProperties& item) {
  if (!group || !mainView) return nullptr;
  return nullptr;
}

void FXKShellWindow::removeElementOf(const ItemProperties&) {
  if (!mainView) return;
}

FXKBrowserViewGroup* FXKShellWindow::groupOfElement(const ItemProperties&) {
  if (!mainView) return nullptr;
  return nullptr;
}

void FXKShellWindow::removeElementFrom(FXKBrowserViewGroup* group, const ItemProperties&) {
  if (!group || !mainView) return;
}

long FXKShellWindow::onChgMainView(FX::FXObject*, FXSelector, void* data) {
  ItemProperties* record = findItemOfElement(static_cast<FXKTerminal*>(data));
  if (!record || !hasOuterItem(record)) return 1;
  auto* outer = dynamic_cast<FXKShellOuterBrowser*>(outerBrowserInUse());
  if (!outer) return 1;
  return outer->renameItem(getOuterItem(record), elementText(static_cast<FXKTerminal*>(data)), this) ? 1 : 0;
}

vfx::FXWString FXKShellWindow::elementText(FXKTerminal* element) {
  const auto* item = dynamic_cast<const FXKIconItem*>(element);
  return item ? FXKIconItem::getCellText(item, 0) : vfx::FXWString();
}
