#include "browser_views/icon_list/FXKIconListSettings.h"

#include <vector>

#include "browser_views/icon_list/ViewStyle.h"

using vfx::FXint;
using vfx::FXWString;

namespace IconListSettings {

namespace {

const char16_t kComma = u',';

/// The parts of a list value up to the first empty one.
std::vector<FXWString> partsOf(const FXWString& value) {
  std::vector<FXWString> parts;
  FXint start = 0;
  const FXint length = value.length();
  while (start < length) {
    FXint end = value.indexOf(kComma, start);
    if (end < 0) end = length;
    if (end == start) break;   // an empty part ends the list
    parts.emplace_back(FXWString(value.tempSubStringBetween(start, end)));
    start = end + 1;
  }
  return parts;
}

}  // namespace

bool isListableId(const FXWString& id) { return !id.isEmpty() && id.indexOf(kComma) < 0; }

void write(vfx::FXWindowSettings* settings, const IconListViewState& state, const FXKHeader& header) {
  if (!settings || !settings->isStored()) return;
  settings->writeText("ViewStyle", FXWString(viewStyleName(state.style)));
  const FXint count = header.getNumItems();
  if (count == 0) return;

  const FXint sortAt = header.findItemByColumn(state.sortKey);
  if (sortAt >= 0) {
    settings->writeText("SortColumnN", header.getColumnInfo(sortAt)->id);
    settings->writeInt("SortOrder", state.sortDirection);
  }
  if (state.isGrouped()) {
    const FXint groupAt = header.findItemByColumn(state.groupColumn);
    if (groupAt >= 0) settings->writeText("GroupColumnN", header.getColumnInfo(groupAt)->id);
  }
  // A column without a usable ID stays out of both lists: an empty part
  // would end the lists when they are read back.
  FXWString visible, order;
  for (FXint i = 0; i < count; ++i) {
    const ColumnInfo* info = header.getColumnInfo(i);
    if (!info || !isListableId(info->id)) continue;
    order.append(info->id).append(kComma);
    if (!(info->flags & ColumnInfo::HIDDEN)) visible.append(info->id).append(kComma);
  }
  settings->writeText("ColVis", visible);
  settings->writeText("ColOrd", order);
}

bool read(const vfx::FXWindowSettings* settings, const IconListViewState& state, FXKHeader& header,
          IconListSettingsFound& found) {
  if (!settings || !settings->isStored()) return false;
  found.styleName = settings->readText("ViewStyle", FXWString(viewStyleName(state.style)));

  const FXint count = header.getNumItems();
  if (count > 0) {
    found.columnsRead = true;
    const std::vector<FXWString> order = partsOf(settings->readText("ColOrd", FXWString()));
    FXint placed = 0;
    for (std::size_t i = 0; i < order.size() && static_cast<FXint>(i) < count; ++i) {
      const FXint at = header.findItemById(order[i]);
      if (at < 0) continue;
      // An ID named twice is found again at its new place and stays there.
      if (at < placed) continue;
      if (at != placed) vfx::fxswapheaderitems(&header, placed, at, false);
      ++placed;
    }

    const FXWString visibleValue = settings->readText("ColVis", FXWString());
    if (!visibleValue.isEmpty()) {
      const std::vector<FXWString> visible = partsOf(visibleValue);
      std::vector<bool> shown(static_cast<std::size_t>(count), false);
      for (const FXWString& id : visible) {
        const FXint at = header.findItemById(id);
        if (at >= 0) shown[static_cast<std::size_t>(at)] = true;
      }
      for (FXint i = 0; i < count; ++i) {
        const ColumnInfo* info = header.getColumnInfo(i);
        // A column the lists cannot name keeps its state; an always-shown
        // column stays shown whatever the value names.
        if (info && !isListableId(info->id)) continue;
        if (shown[static_cast<std::size_t>(i)] || (info && (info->flags & ColumnInfo::ALWAYS_SHOWN)))
          header.showColumn(i, false);
        else
          header.hideColumn(i, false);
      }
    }
  }

  const FXWString sortId = settings->readText("SortColumnN", FXWString());
  if (!sortId.isEmpty()) {
    const FXint at = header.findItemById(sortId);
    if (at >= 0) {
      // Only the sign counts: a damaged value never becomes a direction the
      // sort does not know, and 0 keeps the current one.
      const FXint stored = settings->readInt("SortOrder", state.sortDirection);
      const FXint order = stored > 0 ? 1 : stored < 0 ? -1 : (state.sortDirection < 0 ? -1 : 1);
      ColumnInfo* info = header.getColumnInfo(at);
      info->sortOrder = order;
      found.sortFound = true;
      found.sortColumn = info->column;
      found.sortOrder = order;
    }
  }

  if (state.groupingOffered) {
    const FXWString groupId = settings->readText("GroupColumnN", FXWString());
    if (!groupId.isEmpty()) {
      const FXint at = header.findItemById(groupId);
      if (at >= 0) {
        found.groupFound = true;
        found.groupColumn = header.getColumnInfo(at)->column;
      }
    }
  }
  return true;
}

}  // namespace IconListSettings
