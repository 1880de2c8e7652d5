/*
 * Answers small questions of state and geometry for an icon list. The three lookups accept a null
 * list and then give null, 0 or false.
 */
#include "browser_views/icon_list/iconlistgeometry.h"

#include <algorithm>

#include "browser_views/icon_list/FXKIconList.h"

using vfx::FXint;
using vfx::FXRect32;

ColumnInfo* fxkcolumninfo(const FXKIconList* list, FXint column) {
  FXKHeader* header = list ? list->getHeader() : nullptr;
  if (!header) return nullptr;
  return header->findColumnInfo(column);
}

FXint fxkshownscrollbarwidth(const FXKIconList* list) {
  if (!list) return 0;
  FX::FXScrollBar* bar = list->verticalScrollBar();
  return bar && bar->shown() ? bar->getWidth() : 0;
}

bool fxkisrenamed(const FXKIconList* list, const FXKTerminal* element) {
  if (!list || !list->isRenaming() || !list->getRenameItem()) return false;
  const auto* item = fxkcast<FXKBrowserViewItem>(element);
  return item && item->getItem() && item->getItem()->isSame(list->getRenameItem());
}

FXRect32 fxkwidened(const FXRect32& r, FXint by) {
  // The edges are summed in 64 bits, since x + w + by can pass the 32-bit range. With x 10, w 20
  // and by 2 the horizontal edges are 8 and 32.
  return FXRect32::fromEdges(static_cast<std::int64_t>(r.x) - by, static_cast<std::int64_t>(r.y) - by,
                             static_cast<std::int64_t>(r.x) + r.w + by, static_cast<std::int64_t>(r.y) + r.h + by);
}

FX::FXRectangle fxktofx(const FXRect32& r) {
  // Position and size are cut separately: x 40000 becomes 32767 while w stays as it was, and a
  // negative size becomes 0.
  return FX::FXRectangle(static_cast<FXshort>(std::clamp(r.x, -32767, 32767)),
                         static_cast<FXshort>(std::clamp(r.y, -32767, 32767)),
                         static_cast<FXshort>(std::clamp(r.w, 0, 32767)), static_cast<FXshort>(std::clamp(r.h, 0, 32767)));
}
