/*
 * Runs a table on a browser model of its own, where each row is a numbered item with its text held
 * in the element's cells. Row changes such as current, selected and checked go through the model,
 * which notifies the owner. Rows start in a default group that serves as a pool: regroup() deals
 * them out to groups by the group column, and ungroup() brings them back in the order they were
 * made. A group must exist before addRowToGroup() can use it.
 */
#include "browser_views/icon_list/FXKSimpleList.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "core/common/safe_assert.h"

using vfx::FXint;
using vfx::FXuint;
using vfx::FXWString;

FXIMPLEMENT(FXKSimpleList, FXKIconList, nullptr, 0)

FXKSimpleList::FXKSimpleList(FX::FXComposite* parent, FXuint options, FX::FXObject* target, FXSelector message)
    : FXKIconList(parent, new FXKBrowser(parent->getApp()), options) {
  // The view holds its own reference; the first one, the creator's, goes.
  Processor::RefPtr<FXKBrowser>::Adopt(&browser());
  addViewStyle(VIEW_DETAILS);
  setViewStyle(VIEW_DETAILS, true);
  // The target is set last, so nothing the model sends during the setup above reaches the owner.
  browser().setTarget(target, message);
}

FXint FXKSimpleList::addColumn(const FXWString& title, FXuint flags, FXint number) {
  ColumnInfo info;
  info.title = title;
  info.flags = flags;
  // Calls with the numbers 0, 7 and 0 on a new list make columns 0, 7 and 1, and answer 0, 0 and
  // 1.
  info.column = number != 0 ? number : nextColumn_++;
  getHeader()->appendColumn(info, false);
  return nextColumn_ - 1;
}

FXKBrowserViewGroup* FXKSimpleList::getOrAddGroup(FXint key, const FXWString& caption) {
  // A group that exists is answered as it is; the caption given here does not replace its text.
  if (FXKBrowserViewGroup* group = findGroupByKey(key)) return group;
  FXKBrowserViewGroup* group = createGroup(key, nullptr);
  if (auto* icon = dynamic_cast<FXKIconGroup*>(group)) icon->setText(caption);
  if (group && id()) group->create();
  recalc();
  return group;
}

FXKIconItem* FXKSimpleList::addRow(const FXWString& text) {
  // Makes sure the default group is there, since addRowToGroup() answers null without it.
  getOrAddGroup(DEFAULT_GROUP, FXWString());
  return addRowToGroup(DEFAULT_GROUP, text);
}

FXKIconItem* FXKSimpleList::addRowToGroup(FXint key, const FXWString& text) {
  FXKBrowserViewGroup* group = findGroupByKey(key);
  if (!group) {
    SafeAssert("iter != group_end()", "fox_supp/FXKSimpleList", 200);
    return nullptr;
  }
  // Tested before the element is made; afterwards the list would no longer be empty.
  const bool first = begin().atEnd();
  // Numbers start at 1, which leaves 0 free for rowNumber() to mean "no row".
  auto* item = new FXKSimpleBrowserItem(static_cast<vfx::FXuval>(++lastRow_));
  auto* row = dynamic_cast<FXKIconItem*>(createItemElement(group, item));
  if (!row) return nullptr;
  row->setCellText(0, text);
  if (id()) row->create();
  recalc();
  if (first) {
    FXKBrowser& model = browser();
    model.changeCurrentItem(item, true);
    // In select mode the first row is selected as well, but without notice: only the change of the
    // current item is announced.
    if (model.getMode() & FXKBrowser::MODE_SELECT) model.updateItemList(FXKBrowser::LIST_SELECTION, item, true, false);
  }
  return row;
}

FXKIconItem* FXKSimpleList::getCurrentRow() const { return dynamic_cast<FXKIconItem*>(getCurrentElement()); }

void FXKSimpleList::setCurrentRow(FXKIconItem* row, bool notify) {
  if (row && row->getItem()) browser().changeCurrentItem(row->getItem(), notify);
}

void FXKSimpleList::selectRow(FXKIconItem* row, bool selected, bool notify) {
  if (row && row->getItem()) browser().updateItemList(FXKBrowser::LIST_SELECTION, row->getItem(), selected, notify);
}

void FXKSimpleList::checkRow(FXKIconItem* row, bool checked, bool notify) {
  if (row && row->getItem()) browser().updateItemList(FXKBrowser::LIST_CHECKED, row->getItem(), checked, notify);
}

void FXKSimpleList::enableRow(FXKIconItem* row, bool enabled, bool notify) {
  if (row && row->getItem()) browser().setSelectable(row->getItem(), enabled, notify);
}

vfx::FXuval FXKSimpleList::rowNumber(const FXKIconItem* row) {
  const auto* item = row ? dynamic_cast<const FXKSimpleBrowserItem*>(row->getItem()) : nullptr;
  return item ? item->getRow() : 0;
}

void FXKSimpleList::refresh(FXuint flags) {
  // The base class never sees the item, selectable and outer bits, so it cannot replace the rows.
  // The first two lead to the grouping work below; REFRESH_OUTER alone ends here.
  FXKIconList::refresh(flags & ~(FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE | FXKBrowser::REFRESH_OUTER));
  if (!(flags & (FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE))) return;
  // Groups made for another column, or when grouping has ended, give their
  // rows back first: they are then distributed afresh.
  if (!madeGroups_.empty() && (!isGrouped() || getGroupColumn() != madeFor_)) ungroup();
  // With the column unchanged, only rows still in the default group are dealt out; those in made
  // groups stay where they are.
  if (isGrouped()) regroup();
}

void FXKSimpleList::regroup() {
  FXKBrowserViewGroup* pool = findGroupByKey(DEFAULT_GROUP);
  if (!pool) return;
  // A copy, because reparent() below changes the group's children during the loop.
  const std::vector<FXKTerminal*> rows = pool->getChildren();
  for (FXKTerminal* t : rows) {
    auto* row = dynamic_cast<FXKIconItem*>(t);
    if (!row || !row->getItem()) continue;
    const FXint key = getGroupKeyOf(row);
    // A row whose key is that of the default group is already in its place.
    if (key == DEFAULT_GROUP) continue;
    FXKBrowserViewGroup* group = findGroupByKey(key);
    if (!group) {
      group = createGroup(key, row->getItem());
      if (!group) continue;
      if (auto* icon = dynamic_cast<FXKIconGroup*>(group)) {
        // The caption and icon come from the first row that needs the group; later rows with the
        // same key join it without changing them.
        icon->setText(FXKIconItem::getCellText(row, getGroupColumn()));
        icon->setIcon(row->getColumnIcon(getGroupColumn()));
      }
      if (id()) group->create();
      // Only groups created here are recorded, so ungroup() does not delete a group the caller
      // made with getOrAddGroup(), even if regrouping put rows into it.
      madeGroups_.insert(key);
      madeFor_ = getGroupColumn();
    }
    row->reparent(group);
  }
  recalc();
}

// Empties each recorded group into the default group, made anew if missing, and then deletes it.
// The rows must move first, so that the deletion finds no rows left in the group.
void FXKSimpleList::ungroup() {
  FXKBrowserViewGroup* pool = findGroupByKey(DEFAULT_GROUP);
  if (!pool) pool = getOrAddGroup(DEFAULT_GROUP, FXWString());
  for (FXint key : madeGroups_) {
    FXKBrowserViewGroup* group = findGroupByKey(key);
    if (!group || group == pool) continue;
    const std::vector<FXKTerminal*> rows = group->getChildren();
    for (FXKTerminal* row : rows) row->reparent(pool);
    FXKTerminal::deleteElement(group);
  }
  madeGroups_.clear();
  madeFor_ = NO_GROUP_COLUMN;
  // The rows stand in the order they were added, as before the grouping.
  std::vector<FXKTerminal*> order = pool->getChildren();
  // Children numbered 1, 4, 2, 3 become 1, 2, 3, 4. A child that is not a row counts as 0 and goes
  // to the front, and the stable sort keeps equal numbers in their present order.
  std::stable_sort(order.begin(), order.end(), [](FXKTerminal* a, FXKTerminal* b) {
    return rowNumber(dynamic_cast<FXKIconItem*>(a)) < rowNumber(dynamic_cast<FXKIconItem*>(b));
  });
  pool->setChildOrder(order);
  recalc();
}
