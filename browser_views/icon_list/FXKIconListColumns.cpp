// The icon list's columns: the built-in ones, how cells compare, sorting
// and grouping by a column, filling groups and items from the model, and
// the group check boxes.
#include <algorithm>
#include <memory>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"
#include "core/common/message_catalogue.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

namespace {

// Command ids are 16 bits wide: a column number outside 0 to 1000 has no
// sort or group command.
bool hasCommand(FXint column) { return column >= 0 && column <= 1000; }

// FOX's header items take their arrow as a three-state word.
constexpr FXbool kArrowUp = vfx::CHECK_ON;
constexpr FXbool kArrowDown = vfx::CHECK_OFF;
// No arrow is the third state. The off state cannot stand for it, since that already means down.
constexpr FXbool kArrowNone = vfx::CHECK_MAYBE;

// Brings any comparison result to -1, 0 or 1, the values compareUnits returns from its own loop.
FXint sign(FXint v) { return v < 0 ? -1 : v > 0 ? 1 : 0; }

const FXWString kNoText;

// The order of UnicodeString::compare (code unit by code unit, then the
// shorter first), without its checks and calls: a sort asks it for most of
// its comparisons.
FXint compareUnits(const FXWString& a, const FXWString& b) {
  // ICU's getBuffer gives no promise of a closing zero, so the loop below is bounded by the
  // lengths and not by a terminator.
  const char16_t* pa = a.getBuffer();
  const char16_t* pb = b.getBuffer();
  if (!pa || !pb) return sign(a.compare(b));  // a bogus text: as ICU orders it
  const FXint na = a.length(), nb = b.length(), n = std::min(na, nb);
  // For "ab" and "abc", n is 2 and the loop finds no difference, so the lengths decide: 2 < 3
  // gives -1. For "b" and "abc" the first unit already decides and gives 1.
  for (FXint i = 0; i < n; ++i)
    if (pa[i] != pb[i]) return pa[i] < pb[i] ? -1 : 1;
  return na == nb ? 0 : na < nb ? -1 : 1;
}

}  // namespace

// --- Columns ----------------------------------------------------------------------------------

bool FXKIconList::initColumn(ColumnInfo& info) {
  // Fills in title, id and flags from info.column, which the caller must set first. Flags are
  // added with |=, so those the caller set survive; refresh relies on this when it passes
  // SORTABLE. A column number not listed below only has its icon cleared, and the result is still
  // true.
  info.icon = nullptr;
  switch (info.column) {
    case ColumnInfo::COLUMN_NAME:
      info.title = FXWString(Common::translateMessage(476));
      info.id = FXWString("NAME");
      info.flags |= ColumnInfo::NAME_COLUMN | ColumnInfo::ALWAYS_SHOWN | ColumnInfo::SORTABLE | ColumnInfo::STRETCH;
      break;
    case ColumnInfo::COLUMN_DETAILS:
      info.title = FXWString(Common::translateMessage(475));
      info.id = FXWString("DETAILS");
      info.flags |= ColumnInfo::ALWAYS_SHOWN | ColumnInfo::STRETCH;
      break;
    case ColumnInfo::COLUMN_CHECK:
      info.title = FXWString();
      info.id = FXWString("CHECK");
      // The check column starts hidden unless grouping has already marked it as hidden. refresh
      // makes it visible once the browser is in click-check mode.
      if (!(info.flags & ColumnInfo::GROUP_HIDDEN)) info.flags |= ColumnInfo::HIDDEN;
      info.flags |= ColumnInfo::NOT_ARRANGED | ColumnInfo::NOT_OFFERED | ColumnInfo::ALWAYS_SHOWN | ColumnInfo::SORTABLE |
                    ColumnInfo::CHECKBOX;
      break;
    default:
      break;
  }
  return true;
}

void FXKIconList::addDefaultColumns() {
  // A list made without this option starts with no columns from here; they have to be added by
  // addColumn or through the header.
  if (!(options & ICONLIST_DEFAULTCOLUMNS)) return;
  addColumn(ColumnInfo::COLUMN_NAME);
  addColumn(ColumnInfo::COLUMN_DETAILS);
}

void FXKIconList::addColumn(FXint column) {
  if (!getHeader()) return;
  ColumnInfo info;
  info.column = column;
  initColumn(info);
  getHeader()->appendColumn(info);
}

// --- Comparing -------------------------------------------------------------------------------------

FXint FXKIconList::compareItems(FXKBrowserViewItem* a, FXKBrowserViewItem* b, FXint column) {
  // Returns a negative, zero or positive number as a sorts before, with or after b. Besides
  // sorting, getGroupKeyOf uses a result of 0 as "belongs to the same group". A column that the
  // header does not have makes all pairs equal.
  const ColumnInfo* info = getHeader() ? getHeader()->findColumnInfo(column) : nullptr;
  if (!info || !a || !b) return 0;
  // The difference of the two states serves as the order: 1 against 0 gives 1, and equal states
  // give 0.
  if (column == ColumnInfo::COLUMN_CHECK)
    return browser().getCheckState(a->getItem()) - browser().getCheckState(b->getItem());
  if (info->flags & ColumnInfo::MODEL_ORDER) {
    // The extra values are unsigned, so they are compared and not subtracted: 3 - 5 would wrap to
    // a huge number, while the comparison gives -1. An element without an item counts as 0.
    const FXuint ea = a->getItem() ? a->getItem()->getExtra() : 0, eb = b->getItem() ? b->getItem()->getExtra() : 0;
    return ea == eb ? 0 : ea > eb ? 1 : -1;
  }
  auto* ia = fxkcast<FXKIconItem>(a);
  auto* ib = fxkcast<FXKIconItem>(b);
  if (info->flags & ColumnInfo::NUMERIC) {
    // Numbers are compared by value: "10" against "9" gives 1 here, while as text "10" would come
    // first.
    const double da = FX::FXDoubleVal(FXKIconItem::getCellText(ia, column).toFXString());
    const double db = FX::FXDoubleVal(FXKIconItem::getCellText(ib, column).toFXString());
    if (da == db) return 0;
    return da < db ? -1 : 1;
  }
  // Comparing the case-folded texts is comparing without case; each cell
  // folds its text once, not at every comparison of a sort.
  const FXWString& fa = ia ? ia->getFoldedText(column) : kNoText;
  // An element that is not an FXKIconItem compares as empty text, and so comes before one with
  // text.
  const FXWString& fb = ib ? ib->getFoldedText(column) : kNoText;
  return compareUnits(fa, fb);
}

FXint FXKIconList::compareGroups(FXKBrowserViewGroup* a, FXKBrowserViewGroup* b) {
  // A group is ranked by its first child in the group column, which can speak for the group
  // because its members were put together by that column's value. A group without children has no
  // value to compare and ranks as equal.
  if (!(getOptionBits() & OPTION_GROUPING) || !a || !b) return 0;
  if (a->getChildren().empty() || b->getChildren().empty()) return 0;
  auto* ia = fxkcast<FXKBrowserViewItem>(a->getChildren().front());
  auto* ib = fxkcast<FXKBrowserViewItem>(b->getChildren().front());
  return compareItems(ia, ib, getGroupColumn());
}

// --- Sorting ---------------------------------------------------------------------------------------------

void FXKIconList::sortBy(ColumnInfo& info) {
  // Sorting again by the current column reverses it: 1 becomes -1 and back. If the column has no
  // order of its own yet, it first takes the list's direction, so that the reversal starts from
  // what is shown. Another column keeps the order it had when last used, say -1, and starts with 1
  // only if it had none.
  if (info.column == getSortKey()) {
    if (info.sortOrder == 0) info.sortOrder = getSortDirection();
    info.sortOrder = info.sortOrder == 1 ? -1 : 1;
  } else if (info.sortOrder == 0) {
    info.sortOrder = 1;
  }
  // The key and direction must be stored before sortItems, which is given neither as an argument.
  // The layout and the repaint follow, as the elements may have moved.
  setSortOrder(info.column, info.sortOrder);
  sortItems();
  recalc();
  update();
}

void FXKIconList::sortByColumn(FXint column) {
  if (ColumnInfo* info = fxkcolumninfo(this, column)) sortBy(*info);
}

long FXKIconList::onCmdSortBy(FX::FXObject*, FX::FXSelector sel, void*) {
  // The column number is the distance from ID_SORTBY: a selector id of ID_SORTBY + 3 means column
  // 3.
  const FXint column = FXSELID(sel) - ID_SORTBY;
  ColumnInfo* info = fxkcolumninfo(this, column);
  if (info && (info->flags & ColumnInfo::SORTABLE)) sortBy(*info);
  return 1;
}

long FXKIconList::onUpdSortBy(FX::FXObject* sender, FX::FXSelector sel, void*) {
  const FXint column = FXSELID(sel) - ID_SORTBY;
  // A sort key outside the command range belongs to no menu entry, so in that case no entry is
  // ticked.
  const bool current = hasCommand(getSortKey()) && column == getSortKey();
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, current ? ID_CHECK : ID_UNCHECK), nullptr);
  return 1;
}

// The sort column shows its direction; every other column none.
long FXKIconList::onUpdHeader(FX::FXObject*, FX::FXSelector, void*) {
  FXKHeader* header = getHeader();
  if (!header) return 0;
  for (FXint i = 0; i < header->getNumItems(); ++i) {
    const ColumnInfo* info = header->getColumnInfo(i);
    FXbool dir = kArrowNone;
    if (info && info->column == getSortKey())
      dir = info->sortOrder == 1 ? kArrowUp : info->sortOrder == -1 ? kArrowDown : kArrowNone;
    // Update messages arrive again and again while the program is idle, so an arrow is set only
    // when it differs from the one shown.
    if (header->getArrowDir(i) != dir) header->setArrowDir(i, dir);
  }
  return 1;
}

long FXKIconList::onCmdHeader(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKHeader* header = getHeader();
  // ptr carries the index of the header item as a plain number, not an address. It is a position
  // in the header, while sortBy works with the column number found there.
  ColumnInfo* info = header ? header->getColumnInfo(static_cast<FXint>(reinterpret_cast<vfx::FXival>(ptr))) : nullptr;
  if (info && (info->flags & ColumnInfo::SORTABLE)) sortBy(*info);
  return 1;
}

long FXKIconList::onHeaderChanged(FX::FXObject*, FX::FXSelector, void*) {
  FXKContainerWindow::Walk walk(this);
  // Each child is marked before recalc, because its cells were placed with the old column sizes.
  for (FXKTerminal* child : getRoot().getChildren()) child->needsLayout();
  recalc();
  update();
  return 1;
}

long FXKIconList::onHeaderInserted(FX::FXObject*, FX::FXSelector, void* ptr) {
  FXKHeader* header = getHeader();
  // ptr is again an index, not an address. Without column data for it the groups get no new cell
  // but are still laid out.
  const ColumnInfo* info = header ? header->getColumnInfo(static_cast<FXint>(reinterpret_cast<vfx::FXival>(ptr))) : nullptr;
  {
    FXKContainerWindow::Walk walk(this);
    for (FXKTerminal* child : getRoot().getChildren())
      if (auto* group = fxkcast<FXKIconGroup>(child)) {
        if (info) group->makeCell(info->column);
        group->needsLayout();
      }
  }
  sizeColumnsAutomatically();
  recalc();
  update();
  return 1;
}

long FXKIconList::onHeaderDeleted(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // Losing a column calls for the same steps as gaining one: groups laid out again, columns sized,
  // and the list recalculated and repainted.
  return onHeaderInserted(sender, sel, ptr);
}

// --- Grouping -----------------------------------------------------------------------------------------------

bool FXKIconList::usesSingleGroup() { return isGrouped(); }

// Moves the grouping to another column and hides that column in the header while it groups.
// GROUP_HIDDEN marks a column hidden for this reason, so that only such a column is shown again
// when the grouping moves on or ends.
void FXKIconList::groupBy(FXint column) {
  if (column == getGroupColumn()) return;
  FXKHeader* header = getHeader();
  if (header) {
    // This has to come before setGroupColumn, since getGroupColumn still names the old column
    // here.
    const FXint old = header->findItemByColumn(getGroupColumn());
    if (old >= 0 && getGroupColumn() != NO_GROUP_COLUMN) {
      ColumnInfo* info = header->getColumnInfo(old);
      if (info && (info->flags & ColumnInfo::GROUP_HIDDEN)) {
        info->flags &= ~ColumnInfo::GROUP_HIDDEN;
        header->showColumn(old, true);
      }
    }
    const FXint now = column == NO_GROUP_COLUMN ? -1 : header->findItemByColumn(column);
    if (now >= 0) {
      ColumnInfo* info = header->getColumnInfo(now);
      if (info && header->isColumnVisible(now)) {
        info->flags |= ColumnInfo::GROUP_HIDDEN;
        header->hideColumn(now, true);
      } else if (info) {
        // The column was already hidden for another reason. With the mark cleared, ending the
        // grouping leaves it hidden.
        info->flags &= ~ColumnInfo::GROUP_HIDDEN;
      }
    }
  }
  // The column is stored before the refresh, because getGroupKey reads it to decide which group an
  // item goes to.
  setGroupColumn(column);
  refresh(FXKBrowser::REFRESH_ALL);
}

long FXKIconList::onCmdGroupBy(FX::FXObject*, FX::FXSelector sel, void*) {
  const FXint column = FXSELID(sel) - ID_GROUPBY;
  // Choosing the column that already groups the list turns grouping off, so one entry works as a
  // switch.
  if (column == getGroupColumn()) {
    groupBy(NO_GROUP_COLUMN);
    return 1;
  }
  const ColumnInfo* info = fxkcolumninfo(this, column);
  if (info && (info->flags & ColumnInfo::GROUPABLE)) groupBy(column);
  return 1;
}

long FXKIconList::onUpdGroupBy(FX::FXObject* sender, FX::FXSelector sel, void*) {
  const FXint column = FXSELID(sel) - ID_GROUPBY;
  const bool current = hasCommand(getGroupColumn()) && column == getGroupColumn();
  sender->handle(this, FXSEL(vfx::SEL_COMMAND, current ? ID_CHECK : ID_UNCHECK), nullptr);
  return 1;
}

// The key of the first group (not the default one) whose first item `same`
// accepts; else a new key. A new group takes the largest key in use + 1:
// counting the groups could give a key that an existing group holds once
// groups were deleted.
template <class Same>
static FXint groupKeyWhere(FXKIconList* list, Same same) {
  FXKContainerWindow::Walk walk(list);
  FXint largest = -1;
  for (FXKTerminal* child : list->getRoot().getChildren()) {
    auto* group = fxkcast<FXKBrowserViewGroup>(child);
    if (!group || group->getKey() == FXKBrowserViewGroup::DEFAULT_KEY) continue;
    // An empty group's key counts too, before the group is skipped, so a new group cannot be given
    // a key still in use there.
    largest = std::max(largest, group->getKey());
    if (group->getChildren().empty()) continue;
    auto* first = fxkcast<FXKIconItem>(group->getChildren().front());
    if (first && same(first)) return group->getKey();
  }
  // With keys 0, 2 and 5 in use the new key is 6; with no groups, largest is still -1 and the key
  // is 0. The test keeps largest + 1 below DEFAULT_KEY, which is reserved for the default group.
  return largest < FXKBrowserViewGroup::DEFAULT_KEY - 1 ? largest + 1 : 0;
}

FXint FXKIconList::getGroupKey(FXKBrowserItem* item) {
  // With grouping off, and for a null item or one that is not shown, the default group is the
  // answer.
  if (!isGrouped() || !item || !isItemShown(item)) return FXKBrowserViewGroup::DEFAULT_KEY;
  // A shown item compares by its cells; one not shown yet has none, and
  // only its title can be compared, with the name column.
  if (auto* element = dynamic_cast<FXKIconItem*>(findElement(item))) return getGroupKeyOf(element);
  const bool byName = getGroupColumn() == ColumnInfo::COLUMN_NAME;
  const FXWString title = byName ? browser().getTitle(item) : FXWString();
  // When the list groups by another column than the name, this test accepts no group, and the item
  // gets a new key.
  return groupKeyWhere(this, [&](FXKIconItem* first) {
    return byName && title.caseCompare(FXKIconItem::getCellText(first, getGroupColumn()), U_FOLD_CASE_DEFAULT) == 0;
  });
}

FXint FXKIconList::getGroupKeyOf(FXKIconItem* element) {
  // An element that is already the first of its group can match itself, so it keeps its key unless
  // an earlier group matches too.
  return groupKeyWhere(this, [&](FXKIconItem* first) { return compareItems(first, element, getGroupColumn()) == 0; });
}

// --- Groups and items from the model --------------------------------------------------------------------------

FXKBrowserViewGroup* FXKIconList::createGroup(FXint key, FXKBrowserItem* data) {
  return createGroup(key, nullptr, data);
}

FXKBrowserViewGroup* FXKIconList::createGroup(FXint key, FXKBrowserItem* parent, FXKBrowserItem* data) {
  FXKBrowserItem* groupItem = nullptr;
  // The default group gets an item only if the list groups by item groups; other keys take it
  // whenever data has one. The group is given a clone, not data's own group item.
  if (data && (groupsByItemGroup() || key != FXKBrowserViewGroup::DEFAULT_KEY))
    if (FXKBrowserItem* g = data->getGroupItem()) groupItem = g->clone();
  // A parent that has no icon group in this list counts as none, and the group is made without a
  // parent.
  FXKIconGroup* parentGroup = parent ? fxkcast<FXKIconGroup>(findGroupByItem(parent)) : nullptr;
  auto* group = parentGroup ? new FXKIconGroup(this, parentGroup, key, groupItem) : new FXKIconGroup(this, key, groupItem);
  if (options & ICONLIST_COLLAPSIBLE) group->setExpandState((getOptionBits() & OPTION_COLLAPSED) ? 1 : 0, true);
  // The key serves as a caption for now; updateGroup replaces it with a title if the group has an
  // item.
  if (key != FXKBrowserViewGroup::DEFAULT_KEY && isGrouped()) group->setText(FXWString(std::to_string(key).c_str()));
  return group;
}

FXKBrowserViewItem* FXKIconList::createItemElement(FXKBrowserViewGroup* group, FXKBrowserItem* item) {
  return new FXKIconItem(group, item);
}

void FXKIconList::updateItemElement(FXKBrowserViewItem* element) {
  FXKBrowserView::updateItemElement(element);
  auto* item = fxkcast<FXKIconItem>(element);
  if (!item || !item->getItem()) return;
  FXKBrowser& model = browser();
  FXKBrowserItem* data = item->getItem();
  item->setCellText(ColumnInfo::COLUMN_NAME, model.getTitle(data));
  item->setFlag(model.getItemFlag(data));
  for (FXint size = 0; size < 3; ++size) item->setCellIcon(ColumnInfo::COLUMN_NAME, 0, model.getIcon(data, size), size);
  // At most 64 overlays are taken, whatever the browser reports. Position 0 holds the item's own
  // icon, so overlay 0 goes to position 1 and overlay 63 to position 64, each in three sizes.
  const FXuint overlays = std::min<FXuint>(model.getOverlayCount(data), 64);
  for (FXuint k = 0; k < overlays; ++k)
    for (FXint size = 0; size < 3; ++size)
      item->setCellIcon(ColumnInfo::COLUMN_NAME, static_cast<FXint>(k) + 1,
                        model.getOverlayIcon(data, static_cast<FXint>(k), size), size);
  // refresh inserts the check column before the base fills the items, so the column is already
  // found here when the elements are updated.
  if (getHeader() && getHeader()->findItemByColumn(ColumnInfo::COLUMN_CHECK) >= 0)
    item->makeCell(ColumnInfo::COLUMN_CHECK);
}

void FXKIconList::updateGroup(FXKBrowserViewGroup* element) {
  auto* group = fxkcast<FXKIconGroup>(element);
  // The box follows the browser's state of the group item, and a group without one is unchecked.
  // During a refresh, updateGroupCheck later sets it by the group's items instead.
  if (group && (options & ICONLIST_GROUPCHECKBOXES))
    group->setCheckState(group->getGroupItem() && browser().getCheckState(group->getGroupItem()) != 0 ? 1 : 0);
  if (group && (options & ICONLIST_COLLAPSIBLE))
    group->setExpandState((getOptionBits() & OPTION_COLLAPSED) ? 1 : 0, false);
  FXKBrowserView::updateGroup(element);
  if (group && group->getGroupItem()) {
    group->setText(browser().getTitle(group->getGroupItem()));
    FX::FXIcon* icon = browser().getIcon(group->getGroupItem(), 0);
    // The icon needs its server-side resource before it can be drawn. It is created here only if
    // the list itself exists on the display and the icon has not been created yet.
    if (icon && id() && !icon->id()) icon->create();
    group->setIcon(icon);
  }
}

void FXKIconList::refresh(FXuint flags) {
  FXKHeader* header = getHeader();
  if ((flags & (FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE)) && header && getBrowserRef() &&
      (browser().getMode() & FXKBrowser::MODE_CLICKCHECK)) {
    FXint index = header->findItemByColumn(ColumnInfo::COLUMN_CHECK);
    if (index < 0) {
      ColumnInfo info;
      info.column = ColumnInfo::COLUMN_CHECK;
      // initColumn adds HIDDEN to these flags, so the column goes in hidden and is shown by the
      // step below.
      info.flags = ColumnInfo::SORTABLE;
      initColumn(info);
      index = header->insertColumn(0, info, true);
    }
    if (index >= 0 && !header->isColumnVisible(index)) header->showColumn(index, true);
  }
  FXKBrowserView::refresh(flags);
  // Only after the base refresh is it known whether the item being renamed still has an element.
  // If not, there is nothing left to edit and the editing ends.
  if (isRenaming() && getRenameItem() && !findElement(getRenameItem())) endEditing(false);
  if (options & ICONLIST_GROUPCHECKBOXES) {
    FXKContainerWindow::Walk walk(this);
    // The loop runs over a copy of the child list, since updateGroupCheck sends commands whose
    // handlers may change the list itself.
    const std::vector<FXKTerminal*> children = getRoot().getChildren();
    for (FXKTerminal* child : children)
      if (auto* group = fxkcast<FXKBrowserViewGroup>(child)) updateGroupCheck(group);
  }
}

// --- Group check boxes ---------------------------------------------------------------------------------------------

void FXKIconList::checkGroup(FXKBrowserViewGroup* element, bool checked) {
  auto* group = fxkcast<FXKIconGroup>(element);
  if (!group) return;
  if (options & ICONLIST_GROUPCHECKSITEMS) {
    // A copy again: updating the browser sends notices, and these may change the group's children
    // during the loop.
    const std::vector<FXKTerminal*> children = group->getChildren();
    for (FXKTerminal* child : children)
      if (auto* item = fxkcast<FXKBrowserViewItem>(child))
        if (item->getItem()) browser().updateItemList(1, item->getItem(), checked, true);
  }
  group->setCheckState(checked ? 1 : 0);
}

// Counts the checked items: 0 means none, 1 all, 2 some. With three items, two of them checked,
// the result is 2. An element without an item is counted but never as checked, so it keeps the
// group from reaching 1.
FXint FXKIconList::getGroupCheckState(FXKBrowserViewGroup* group) {
  if (!group) return 0;
  std::size_t count = 0, checked = 0;
  for (FXKTerminal* child : group->getChildren())
    if (auto* item = fxkcast<FXKBrowserViewItem>(child)) {
      ++count;
      if (item->getItem() && browser().getCheckState(item->getItem()) != 0) ++checked;
    }
  // An empty group must be caught here; otherwise 0 == 0 below would report it as fully checked.
  if (count == 0 || checked == 0) return 0;
  return checked == count ? 1 : 2;
}

void FXKIconList::updateGroupCheck(FXKBrowserViewGroup* element) {
  auto* group = fxkcast<FXKIconGroup>(element);
  if (!group) return;
  const FXint state = getGroupCheckState(group);
  // Nothing is sent while the box already agrees with the items, so repeated calls do not repeat
  // the commands.
  if (state == group->getCheckState()) return;
  // Fully checked and unchecked go out as commands to the list itself, so their handlers take
  // part. The mixed state has no command and is set directly.
  if (state == 1)
    handle(this, FXSEL(vfx::SEL_COMMAND, ID_GROUPSELECTED), group);
  else if (state == 2)
    group->setCheckState(2);
  else
    handle(this, FXSEL(vfx::SEL_COMMAND, ID_GROUPDESELECTED), group);
}

long FXKIconList::onCmdCheckGroupItems(FX::FXObject*, FX::FXSelector, void* ptr) {
  // ptr must point to an FXKTerminal, as a void pointer carries no type to check. fxkcast then
  // turns away elements that are not icon groups, and 0 reports the message as not handled.
  auto* group = fxkcast<FXKIconGroup>(static_cast<FXKTerminal*>(ptr));
  if (!group) return 0;
  group->setCheckState(1);
  return 1;
}

long FXKIconList::onCmdUncheckGroupItems(FX::FXObject*, FX::FXSelector, void* ptr) {
  auto* group = fxkcast<FXKIconGroup>(static_cast<FXKTerminal*>(ptr));
  if (!group) return 0;
  group->setCheckState(0);
  return 1;
}

long FXKIconList::onCmdGroupCheck(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  auto* group = fxkcast<FXKIconGroup>(static_cast<FXKTerminal*>(ptr));
  if (!(options & ICONLIST_GROUPCHECKSITEMS) || !group) return FXKBrowserView::onCmdToggleGroupCheck(sender, sel, ptr);
  // Only an unchecked box becomes checked; a checked or mixed one (1 or 2) is cleared.
  const bool check = group->getCheckState() == 0;
  const FXint before = group->getCheckState();
  checkGroup(group, check);
  // If no handler accepts the command, the box returns to its earlier state, which may have been
  // the mixed 2.
  if (!handle(this, FXSEL(vfx::SEL_COMMAND, check ? ID_GROUPSELECTED : ID_GROUPDESELECTED), group))
    group->setCheckState(before);
  return 1;
}

long FXKIconList::onCmdItemChecked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // The base handles the change first, because the recount that follows asks the browser for each
  // item's state.
  FXKBrowserView::onCmdElementChanged(sender, sel, ptr);
  if (auto* element = static_cast<FXKTerminal*>(ptr))
    if (auto* group = fxkcast<FXKBrowserViewGroup>(element->getParent())) updateGroupCheck(group);
  return 1;
}

long FXKIconList::onCmdItemUnchecked(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  // The group's state is counted anew from its items, so it makes no difference which way the item
  // changed.
  return onCmdItemChecked(sender, sel, ptr);
}
