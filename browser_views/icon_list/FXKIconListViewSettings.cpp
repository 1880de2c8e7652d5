// The icon list's view settings, read once when the list is created and
// written when its owner saves.
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/FXKIconListSettings.h"

namespace {

IconListViewState stateOf(const FXKIconList& list) {
  IconListViewState state;
  state.style = list.getViewStyle();
  state.sortKey = list.getSortKey();
  state.sortDirection = list.getSortDirection();
  state.groupingOffered = (list.getOptionBits() & FXKIconList::OPTION_GROUPING) != 0;
  // Copied even when grouping is not offered; isGrouped() tests both fields.
  state.groupColumn = list.getGroupColumn();
  return state;
}

}  // namespace

void FXKIconList::writeSettings() {
  if (!header_) return;
  IconListSettings::write(getWindowSettings(), stateOf(*this), *header_);
}

// When read() returns true the header's columns are already changed in place, and the rest goes
// through the list's setters. Without a stored style, styleName is the current style's name. A
// false answer means nothing was applied.
bool FXKIconList::readSettings() {
  if (!header_ || !hasStoredSettings()) return false;
  IconListSettingsFound found;
  if (!IconListSettings::read(getWindowSettings(), stateOf(*this), *header_, found)) return false;
  setViewStyleByName(found.styleName);
  if (found.columnsRead) recalc();
  if (found.sortFound) setSortOrder(found.sortColumn, found.sortOrder);
  if (found.groupFound) setGroupColumn(found.groupColumn);
  return true;
}
