// FXKSimpleList: a small table control for dialogs, an icon list that
// brings its own browser model and fills it with rows of text.
//
// The list shows the details style. Rows are numbered in the order they are
// made and may be grouped under captions keyed by a number; rows added
// without a key go to the group of key 0x7FFFFFFF. The model's notices go to
// the owner given at construction, so selection and check changes reach it
// as (SEL_CHANGED, message) with the row's item.
//
//   auto* list = new FXKSimpleList(frame, LAYOUT_FILL_X | LAYOUT_FILL_Y, this, ID_LIST);
//   list->addColumn("Column", ColumnInfo::STRETCH);
//   FXKIconItem* row = list->addRow("Name");
//   list->checkRow(row, true, false);
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKSIMPLELIST_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKSIMPLELIST_H

#include <set>

#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"

class FXKSimpleList : public FXKIconList {
  FXDECLARE(FXKSimpleList)
public:
  /// The key of the group rows go to by default.
  static constexpr vfx::FXint DEFAULT_GROUP = 0x7FFFFFFF;

  FXKSimpleList(FX::FXComposite* parent, vfx::FXuint options = 0, FX::FXObject* target = nullptr,
                FXSelector message = 0);

  using FXKIconList::addColumn;
  /// Appends a column of `title` and `flags`, numbered `number` or, for 0,
  /// by the list's counter. Answers the last number the counter gave (-1
  /// before any): a column of a number of its own leaves it unchanged.
  vfx::FXint addColumn(const vfx::FXWString& title, vfx::FXuint flags, vfx::FXint number = 0);
  /// The group of `key`, made with `caption` when there is none.
  FXKBrowserViewGroup* getOrAddGroup(vfx::FXint key, const vfx::FXWString& caption);
  /// A new row in the default group.
  FXKIconItem* addRow(const vfx::FXWString& text);
  /// A new row whose cell 0 shows `text`, in the group of `key`; null (and
  /// a failed assertion reported) when there is no such group. The first
  /// row becomes the model's current item.
  FXKIconItem* addRowToGroup(vfx::FXint key, const vfx::FXWString& text);
  /// The current element when it is a row, else null.
  FXKIconItem* getCurrentRow() const;
  void setCurrentRow(FXKIconItem* row, bool notify);
  void selectRow(FXKIconItem* row, bool selected, bool notify);
  void checkRow(FXKIconItem* row, bool checked, bool notify);
  void enableRow(FXKIconItem* row, bool enabled, bool notify);
  /// The row number of a row (0 for null).
  static vfx::FXuval rowNumber(const FXKIconItem* row);

  /// Rows are never rebuilt from a walk of the model: refreshing keeps them
  /// and, when the list is grouped, regroups the default group's rows. The
  /// groups made so give their rows back to the default group when the
  /// list is grouped by another column or no longer grouped.
  void refresh(vfx::FXuint flags) override;

protected:
  FXKSimpleList() = default;

private:
  void regroup();
  void ungroup();

  vfx::FXint nextColumn_ = 0;
  vfx::FXint lastRow_ = 0;
  std::set<vfx::FXint> madeGroups_;          /// keys of the groups regrouping made
  vfx::FXint madeFor_ = NO_GROUP_COLUMN;      /// the column they were made for
};

#endif
