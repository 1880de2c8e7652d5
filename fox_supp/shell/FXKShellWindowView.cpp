// What the shell window does with its main view: groups, item elements,
// view styles, renaming.
#include "fox_supp/shell/FXKShellWindow.h"

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/model/FXKShellBrowserItem.h"
#include "browser_views/view/FXKBrowserViewItem.h"
#include "browser_views/widgets/FXKExplorerToolbarPanel.h"
#include "fox_supp/shell/FXKShellBrowser.h"

namespace {

// The view styles the codes of viewStyleCodes offer; a code past the table
// offers none.
const vfx::FXint kStyleOfCode[] = {VIEW_CATEGORY, VIEW_TILES, VIEW_ICONS, VIEW_LIST, VIEW_DETAILS};

}  // namespace

void FXKShellWindow::renameCurrentItem() {
  if (!mainView || !browser) return;
  if (FXKBrowserItem* current = browser->getCurrentItem()) mainView->startEditing(current, 0);
}

// mainView must already be set, as it is used here without a check.
void FXKShellWindow::adoptMainView(const char* suffix) {
  nameSettingsOfPart(mainView, suffix);
  viewBrowser = mainView->getBrowserRef();
}

void FXKShellWindow::offerViewStyles() {
  // Without codes the view keeps the styles it has; with codes, those replace them.
  if (!mainView || viewStyleCodes.empty()) return;
  mainView->clearViewStyles();
  for (vfx::FXuint code : viewStyleCodes) {
    // The code is an index: 3 offers VIEW_LIST, while 5 and above are skipped. Being unsigned, it
    // cannot fall below the table.
    if (code < sizeof(kStyleOfCode) / sizeof(kStyleOfCode[0])) mainView->addViewStyle(kStyleOfCode[code]);
  }
  // Tiles take over the category style's settings, whichever codes were offered.
  mainView->setViewStyleInfo(VIEW_TILES, mainView->getViewStyleInfo(VIEW_CATEGORY));
}

void FXKShellWindow::createMainViewOnScreen() {
  if (mainView && !mainView->id()) mainView->create();
}

void FXKShellWindow::fillViewEntriesPane() {
  if (!mainView || !viewEntriesPane) return;
  // The separator sets the view's entries apart from those already there; an empty pane gets none,
  // so that it does not begin with a line.
  if (vfx::fxhasentry(viewEntriesPane)) new FX::FXMenuSeparator(viewEntriesPane, 0);
  mainView->fillViewMenu(viewEntriesPane);
  if (id()) viewEntriesPane->create();
}

void FXKShellWindow::fillToolbarsPane() {
  auto* panel = dynamic_cast<FXKExplorerToolbarPanel*>(toolbarPanel);
  if (panel && toolbarsPane) panel->fillMenu(toolbarsPane);
}

// Makes the main view if need be, unlike findGroup, which answers null without one. An empty title
// leaves the group's text as it is.
FXKBrowserViewGroup* FXKShellWindow::addGroup(const std::string& name, const vfx::FXWString& title,
                                              vfx::FXuint flags) {
  if (!createMainViewPart()) return nullptr;
  FXKShellCategoryGroup* group = mainView->getGroup(name);
  if (!group) return nullptr;
  if (!title.isEmpty()) group->setText(title);
  if (flags & SHELLGROUP_COLLAPSED) group->setExpandState(1, true);
  if (mainView->id()) group->create();
  return group;
}

FXKBrowserViewGroup* FXKShellWindow::findGroup(const std::string& name) {
  return mainView ? mainView->findGroup(name) : nullptr;
}

void FXKShellWindow::setGroupFont(FXKTerminal* element, const vfx::FXFontDesc& desc) {
  if (auto* group = dynamic_cast<FXKIconGroup*>(element)) group->setFont(getFont(desc));
}

void FXKShellWindow::deleteEmptyGroups() {
  if (mainView) mainView->deleteEmptyGroups();
}

// With isNew the search is skipped, so the caller must be sure that the group has no element for
// this verb and number yet. Otherwise an existing element is reused and one is added only when
// none is found.
FXKTerminal* FXKShellWindow::elementOf(FXKBrowserViewGroup* group, const ItemProperties& item, bool isNew) {
  if (!group || !mainView) return nullptr;
  if (isNew) return mainView->addItem(group, item.verb, item.number);
  if (FXKIconItem* element = mainView->findItem(group, item.verb, item.number)) return element;
  return mainView->addItem(group, item.verb, item.number);
}

void FXKShellWindow::removeElementOf(const ItemProperties& item) {
  if (!mainView) return;
  // The search names no group: the element is found first and then removed from the group it sits
  // in. removeElementFrom takes the group from its caller instead.
  if (FXKIconItem* element = mainView->findItem(item.verb, item.number))
    mainView->removeItem(element->getGroup(), item.verb, item.number);
}

FXKBrowserViewGroup* FXKShellWindow::groupOfElement(const ItemProperties& item) {
  if (!mainView) return nullptr;
  FXKIconItem* element = mainView->findItem(item.verb, item.number);
  return element ? element->getGroup() : nullptr;
}

void FXKShellWindow::removeElementFrom(FXKBrowserViewGroup* group, const ItemProperties& item) {
  if (group && mainView) mainView->removeItem(group, item.verb, item.number);
}

// Passes an element's new text to the outer browser as a rename. The answer is 0 only when
// renameItem reports failure; an element without a record or outer item answers 1, just like a
// successful rename.
long FXKShellWindow::onChgMainView(FX::FXObject*, FXSelector, void* data) {
  auto* element = static_cast<FXKTerminal*>(data);
  ItemProperties* record = findItemOfElement(element);
  if (!record || !hasOuterItem(record)) return 1;
  auto* outer = dynamic_cast<FXKShellOuterBrowser*>(outerBrowserInUse());
  if (!outer) return 1;
  return outer->renameItem(getOuterItem(record), elementText(element), this) ? 1 : 0;
}

vfx::FXWString FXKShellWindow::elementText(FXKTerminal* element) {
  // A null element or one of another class fails the cast and yields an empty text.
  const auto* item = dynamic_cast<const FXKIconItem*>(element);
  return item ? FXKIconItem::getCellText(item, 0) : vfx::FXWString();
}
