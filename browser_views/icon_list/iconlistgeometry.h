// What the icon list's groups, items and layout share: the column record
// of a column number, the scroll bar that narrows the view, the item under
// rename, and rectangles cut to FOX's 16-bit range.
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_ICONLISTGEOMETRY_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_ICONLISTGEOMETRY_H

#include "browser_views/icon_list/ColumnInfo.h"
#include "platform/fox/vfx.h"

class FXKIconList;
class FXKTerminal;

/// The record of a column of the list's header, or null.
ColumnInfo* fxkcolumninfo(const FXKIconList* list, vfx::FXint column);
/// The width of the vertical scroll bar while it is shown, else 0.
vfx::FXint fxkshownscrollbarwidth(const FXKIconList* list);
/// Whether `element` shows the item the rename field edits.
bool fxkisrenamed(const FXKIconList* list, const FXKTerminal* element);
/// `r` grown by `by` on every side.
vfx::FXRect32 fxkwidened(const vfx::FXRect32& r, vfx::FXint by);
/// `r` cut to what FOX's rectangles hold.
FX::FXRectangle fxktofx(const vfx::FXRect32& r);

#endif
