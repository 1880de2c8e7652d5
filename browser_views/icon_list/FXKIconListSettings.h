// The icon list's view settings: its view style, the columns' order and
// visibility, the sort column and order, and the group column, kept in the
// list's section of the settings.
//
// Keys: "ViewStyle" (the style's name), "SortColumnN" and "SortOrder" (the
// sort column's ID and the direction), "GroupColumnN" (the group column's
// ID), "ColVis" and "ColOrd" (IDs each followed by ","). A damaged value is
// ignored part by part, the current state staying.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTSETTINGS_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKICONLISTSETTINGS_H

#include "browser_views/icon_list/FXKHeader.h"

/// What the list holds beside its header.
struct IconListViewState {
  vfx::FXint style = 0;
  vfx::FXint sortKey = 0;
  vfx::FXint sortDirection = 1;
  bool groupingOffered = false;
  vfx::FXint groupColumn = ColumnInfo::COLUMN_CHECK;   /// COLUMN_CHECK (0x7FFFFFFF): not grouped

  bool isGrouped() const { return groupingOffered && groupColumn != ColumnInfo::COLUMN_CHECK; }
};

/// What reading found for the list to apply (the header is changed in place).
struct IconListSettingsFound {
  vfx::FXWString styleName;          /// to apply by name (offered styles only)
  bool sortFound = false;            /// a known sort column: sortColumn and sortOrder apply
  vfx::FXint sortColumn = 0;
  vfx::FXint sortOrder = 1;
  bool groupFound = false;           /// a known group column, where grouping is offered
  vfx::FXint groupColumn = ColumnInfo::COLUMN_CHECK;
  bool columnsRead = false;          /// the header had columns: the list recalculates
};

namespace IconListSettings {

/// Writes the state; nothing without a stored section.
void write(vfx::FXWindowSettings* settings, const IconListViewState& state, const FXKHeader& header);

/// Reads the settings over the current state: reorders and shows or hides
/// the header's columns (without notification) and answers the rest.
/// Answers false, changing nothing, without a stored section.
bool read(const vfx::FXWindowSettings* settings, const IconListViewState& state, FXKHeader& header,
          IconListSettingsFound& found);

/// Whether an ID can go into "ColVis" and "ColOrd": not empty, no ",".
bool isListableId(const vfx::FXWString& id);

}  // namespace IconListSettings

#endif
