// The icon list's context menu and the commands behind its entries.
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/FXKIconListMenu.h"
#include "browser_views/icon_list/FXKIconListPictures.h"

using vfx::FXint;

// Takes both ids as FXint, so that constants of different enumerations compare as plain numbers.
constexpr bool sameId(FXint a, FXint b) { return a == b; }
// The menu's entries send their ids to the list as their target. If the two sets drifted apart an
// entry would run another command, so a mismatch stops the build.
static_assert(sameId(FXKIconList::ID_SORTBY, IconListMenu::ID_SORTBY) &&
                  sameId(FXKIconList::ID_GROUPBY, IconListMenu::ID_GROUPBY) &&
                  sameId(FXKIconList::ID_CHOOSECOLUMNS, IconListMenu::ID_COLUMNSELECTION) &&
                  sameId(FXKIconList::ID_REFRESH, IconListMenu::ID_REFRESH) &&
                  sameId(FXKIconList::ID_VIEWSTYLE, IconListMenu::ID_VIEWSTYLE + VIEW_LIST),
              "the menu's ids are the list's commands");

bool FXKIconList::fillMenu(FX::FXMenuPane* pane, FXKBrowserItem* item, vfx::FXuint flags) {
  if (!pane) return false;
  // A menu for an item is filled by the browser; what follows builds the menu for the list's
  // background.
  if (item) return browser().fillContextMenu(pane, item);
  IconListMenu::Contents contents;
  contents.target = this;
  contents.offeredStyles = getViewStyles();
  contents.styleCaption = [this](FXint style) { return getViewStyleInfo(style).caption; };
  contents.header = header_;
  contents.groupingOffered = (optionBits_ & OPTION_GROUPING) != 0;
  // The callbacks lead back to this list's own methods, which check for a missing header
  // themselves.
  contents.addSortCommands = [this](FX::FXMenuPane* p) { return addSortCommands(p); };
  contents.addGroupCommands = [this](FX::FXMenuPane* p) { return addGroupCommands(p); };
  contents.arrangeIcon = IconListPictures::arrangeIcon(getApp());
  contents.columnsIcon = IconListPictures::columnsIcon(getApp());
  contents.refreshIcon = IconListPictures::refreshIcon(getApp());
  IconListMenu::fillBackground(pane, contents, flags);
  return true;
}

bool FXKIconList::addSortCommands(FX::FXMenuPane* pane) {
  // The order of the tests matters: header_ is dereferenced only once it is known to be set.
  return pane && header_ && IconListMenu::addSortCommands(pane, this, *header_);
}

bool FXKIconList::addGroupCommands(FX::FXMenuPane* pane) {
  return pane && header_ && IconListMenu::addGroupCommands(pane, this, *header_);
}

long FXKIconList::onCmdArrangeMenu(FX::FXObject* sender, FX::FXSelector, void*) {
  setContextPane(nullptr);
  auto* pane = new FX::FXMenuPane(this);
  setContextPane(pane);
  addSortCommands(pane);
  // The menu opens at the lower left corner of the sending window, in root coordinates. If the
  // sender is not a window, x and y stay 0.
  FXint x = 0, y = 0;
  if (auto* window = dynamic_cast<FX::FXWindow*>(sender))
    window->translateCoordinatesTo(x, y, getApp()->getRootWindow(), 0, window->getHeight());
  // FOX needs the pane's window to exist before it can pop up.
  pane->create();
  pane->popup(nullptr, x, y);
  return 1;
}

// Returning 1 marks the update as handled, so a FOX widget that grays itself when unanswered stays
// usable.
long FXKIconList::onUpdSelectAll(FX::FXObject*, FX::FXSelector, void*) { return 1; }

long FXKIconList::onCmdSelectAll(FX::FXObject*, FX::FXSelector, void*) {
  FXKBrowser& model = browser();
  std::vector<FXKBrowserViewItem*> items;
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if (canSelectElement(*it)) items.push_back(*it);
  // The notices may rebuild the elements: the items are cloned first.
  std::vector<std::unique_ptr<FXKBrowserItem>> chosen;
  for (FXKBrowserViewItem* e : items)
    if (e->getItem()) chosen.emplace_back(e->getItem()->clone());
  // The browser is told only after the walk over the elements has ended, one item at a time and
  // for its active list.
  for (const auto& item : chosen) model.updateItemList(model.getActiveList(), item.get(), true, true);
  return 1;
}

long FXKIconList::onUpdSelectNone(FX::FXObject*, FX::FXSelector, void*) { return 1; }

long FXKIconList::onCmdSelectNone(FX::FXObject*, FX::FXSelector, void*) {
  FXKBrowser& model = browser();
  std::vector<std::unique_ptr<FXKBrowserItem>> shown;
  // Unlike selecting, this does not ask canSelectElement: each shown element with an item is
  // cleared.
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if ((*it)->getItem()) shown.emplace_back((*it)->getItem()->clone());
  for (const auto& item : shown) model.updateItemList(model.getActiveList(), item.get(), false, true);
  return 1;
}

long FXKIconList::onCmdRefresh(FX::FXObject*, FX::FXSelector, void*) {
  // The request goes to the browser, not to this view's own refresh.
  browser().refresh(FXKBrowser::REFRESH_ALL);
  return 1;
}
