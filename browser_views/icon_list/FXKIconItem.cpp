/*
 * Keeps the texts and icons of one list entry in cells sorted by column, and measures and places
 * them for each view style. The setters find or make a cell, mark it changed and ask for a layout.
 * A layout of the item only raises a counter; a cell is placed when laidOutCell finds its mark
 * behind that counter and runs layoutCell on the area cellArea gives. Code that needs current
 * rectangles must therefore go through laidOutCell, as the default height and the rename rectangle
 * do.
 */
#include "browser_views/icon_list/FXKIconItem.h"

#include <algorithm>
#include <new>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItemFormatted.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"

FXIMPLEMENT(FXKIconItem, FXKBrowserViewItem, nullptr, 0)

using vfx::FXint;
using vfx::FXRect32;
using vfx::FXWString;

namespace {

// A missing icon measures 0, so the layout arithmetic needs no separate case for it.
FXint iconWidth(const FX::FXIcon* icon) { return icon ? icon->getWidth() : 0; }
FXint iconHeight(const FX::FXIcon* icon) { return icon ? vfx::fxiconheight(icon) : 0; }

// The height of one frame of a vertical strip of `frames`.
FXint frameHeight(const FX::FXImage* image, FXint frames) { return image ? image->getHeight() / frames : 0; }

// Must match the count the group's painter uses, as both divide the list's check picture into
// frames.
constexpr FXint kCheckFrames = 12;

}  // namespace

FXKIconItem::FXKIconItem(FXKBrowserViewGroup* group, FXKBrowserItem* item) : FXKBrowserViewItem(group, item) {}

FXKIconItem::~FXKIconItem() {
  // The list may still hold this item as its hot one, and that pointer must not outlive the item.
  if (FXKIconList* list = getList()) list->clearHotItem(this);
}

FXKIconList* FXKIconItem::getList() const { return fxkcast<FXKIconList>(getHost()); }

namespace {

bool columnBefore(const FXKIconItem::Cells::value_type& entry, FXint column) { return entry.first < column; }

}  // namespace

// Binary search, which relies on cells_ staying sorted by column with one entry for each. Returns
// null for a column without a cell.
FXKIconItem::Cell* FXKIconItem::findCell(FXint column) const {
  auto it = std::lower_bound(cells_.begin(), cells_.end(), column, columnBefore);
  return it == cells_.end() || it->first != column ? nullptr : it->second.get();
}

// Returns the column's slot, adding an empty one if needed. The caller must fill it at once, since
// create() and layout() dereference the entries without a check.
FXKIconItem::CellPtr& FXKIconItem::cellSlot(FXint column) {
  // Cells are mostly made in column order: a new last one is appended.
  if (cells_.empty() || cells_.back().first < column) return cells_.emplace_back(column, nullptr).second;
  // Inserting at the lower bound keeps the order: with columns 0, 2 and 5, column 3 goes in before
  // 5.
  auto it = std::lower_bound(cells_.begin(), cells_.end(), column, columnBefore);
  if (it == cells_.end() || it->first != column) it = cells_.emplace(it, column, nullptr);
  return it->second;
}

// The first CELL_ROOMS cells are built in storage inside the item, later ones on the heap. The
// count only rises, so a room is never handed out twice.
FXKIconItem::CellPtr FXKIconItem::newCell() {
  if (roomsUsed_ < CELL_ROOMS) return makeInPlace<Cell, Cell>(cellRooms_[roomsUsed_++]);
  return CellPtr(new Cell);
}

FX::FXIcon* FXKIconItem::cellIcon(const Cell& cell, std::size_t layer) const {
  FXKIconList* list = getList();
  if (layer >= cell.icons.size() || !list) return nullptr;
  // Each layer holds three sizes, so the list's size is forced into 0 to 2 before it is used as an
  // index. The result is null if that size was not set.
  const FXint size = std::clamp(list->getIconSize(), 0, 2);
  return cell.icons[layer][size];
}

FX::FXIcon* FXKIconItem::getColumnIcon(FXint column) const {
  const Cell* cell = findCell(column);
  // Takes size 0 of the first layer, whatever size the list is showing.
  return cell && !cell->icons.empty() ? cell->icons[0][0] : nullptr;
}

FXWString FXKIconItem::getCellText(const FXKIconItem* item, FXint column) {
  const Cell* cell = item ? item->findCell(column) : nullptr;
  return cell && cell->text ? cell->text->getText() : FXWString();
}

namespace {

// Gives getFoldedText something lasting to refer to when there is no text.
const FXWString kNoText;

// Folds `text` to its default case folding. Of the units below 0x80 it
// folds only A to Z, to a to z: a text of such units (most names) needs no
// look-up in ICU's tables, and one without capitals stays as it is.
void foldCase(FXWString& text) {
  const char16_t* units = text.getBuffer();
  const FXint n = text.length();
  // A null buffer, as a bogus string has, takes the ICU path too.
  if (!units || !std::all_of(units, units + n, [](char16_t u) { return u < 0x80; })) {
    text.foldCase(U_FOLD_CASE_DEFAULT);
    return;
  }
  auto capital = [](char16_t u) { return u >= u'A' && u <= u'Z'; };
  // Leaving here avoids asking for a writable buffer, which could copy text shared with another
  // string. An empty text also ends here.
  if (std::none_of(units, units + n, capital)) return;
  // From here to releaseBuffer the string itself must not be used. A null result means that the
  // buffer could not be had, and the text becomes bogus.
  char16_t* out = text.getBuffer(n);
  if (!out) {
    text.setToBogus();
    return;
  }
  for (FXint i = 0; i < n; ++i)
    if (capital(out[i])) out[i] = static_cast<char16_t>(out[i] + (u'a' - u'A'));
  text.releaseBuffer(n);
}

}  // namespace

// Folds on first use and keeps the result until setCellText clears foldedValid or makeCell
// replaces the record. The reference is into the cell, so it should not be held across such
// changes.
const FXWString& FXKIconItem::getFoldedText(FXint column) const {
  Cell* cell = findCell(column);
  if (!cell || !cell->text) return kNoText;
  if (!cell->foldedValid) {
    cell->folded = cell->text->getText();
    foldCase(cell->folded);
    cell->foldedValid = true;
  }
  return cell->folded;
}

// Depends on the order of the view style constants: VIEW_ICONS and those above it count as large.
bool FXKIconItem::usesLargeLayout(FXKIconList* list) const { return list && list->getViewStyle() >= VIEW_ICONS; }

// --- Cells ------------------------------------------------------------------------------------------

void FXKIconItem::makeCell(FXint column) {
  // Makes sure the column has a cell whose text object is of the kind its flags ask for. Without a
  // list the flags are 0 and the text is a simple one.
  FXKIconList* list = getList();
  vfx::FXuint flags = 0;
  if (list) {
    if (const ColumnInfo* info = fxkcolumninfo(list, column)) flags = info->flags;
    if (list->hasFormattedCells()) flags |= ColumnInfo::FORMATTED;
  }
  const bool rich = (flags & ColumnInfo::FORMATTED) != 0;
  CellPtr& slot = cellSlot(column);
  // A text of the right kind is kept with its contents; only a new layout is asked for.
  if (slot && slot->text && slot->text->isRichText() == rich) {
    needsLayout();
    return;
  }
  if (slot) {
    // The new record takes the old one's place.
    Cell* at = slot.get();
    // Destroyed and rebuilt at the same address, because the cell may live in the item's own
    // storage and the slot must stay valid. The new record starts empty, so the old text and icons
    // are gone.
    at->~Cell();
    ::new (at) Cell;
  } else {
    slot = newCell();
  }
  // Tested first, so a column that is both GROUPABLE and formatted gets the progress text.
  if (flags & ColumnInfo::GROUPABLE)
    slot->makeTextInPlace<FXKIconItemProgress>();
  else if (rich)
    slot->text = std::make_unique<FXKIconItemFormatted>(list);
  else
    slot->makeTextInPlace<FXKIconItemTextSimple>();
  // Before the item is created this is left to create(), which goes through all the cells.
  if (isCreated()) slot->text->create();
  needsLayout();
}

void FXKIconItem::repaintCell(FXint column) {
  Cell* cell = findCell(column);
  if (!cell) return;
  // A cell waiting for its layout shows somewhere in its area: that is
  // repainted, which needs no layout.
  FXRect32 area;
  if (cellWaits(column, *cell) && cellArea(column, area)) {
    invalidate(area);
    return;
  }
  // The cell is up to date, or has no area in this style: the rectangles of its last layout are
  // the ones on show.
  invalidate(cell->textRect);
  invalidate(cell->iconRect);
}

void FXKIconItem::setCellText(FXint column, const FXWString& text) {
  Cell* cell = findCell(column);
  // Setting the same text again costs neither a repaint nor a layout.
  if (cell && cell->text && cell->text->hasText(text)) return;
  if (!cell || !cell->text) {
    makeCell(column);
    cell = findCell(column);
  }
  cell->text->setText(text);
  // The folded copy belongs to the old text and must be made anew at the next request.
  cell->foldedValid = false;
  cellChanged(*cell);
  if (isCreated()) cell->text->create();
  invalidate();
  needsLayout();
}

void FXKIconItem::setCellIcon(FXint column, FXint layer, FX::FXIcon* icon, FXint size) {
  if (layer < 0 || size < 0 || size > 2) return;
  Cell* cell = findCell(column);
  if (!icon) {
    // Clearing an icon that was never set does not make a cell for it.
    if (!cell || static_cast<std::size_t>(layer) >= cell->icons.size()) return;
    cell->icons[layer][size] = nullptr;
  } else {
    if (!cell) {
      makeCell(column);
      cell = findCell(column);
    }
    // Layers skipped over are filled with null icons: setting layer 2 on a cell with one layer
    // leaves layer 1 empty.
    if (static_cast<std::size_t>(layer) >= cell->icons.size()) cell->icons.resize(layer + 1, IconLayer{});
    cell->icons[layer][size] = icon;
    if (isCreated() && !icon->id()) icon->create();
  }
  cellChanged(*cell);
  invalidate();
  needsLayout();
}

FXint FXKIconItem::getColumnWidth(FXint column) {
  FXKIconList* list = getList();
  // The check column is measured from the check picture alone and needs no cell.
  if (column == ColumnInfo::COLUMN_CHECK)
    return (list && list->getCheckImage() ? list->getCheckImage()->getWidth() : 0) + 4;
  Cell* cell = findCell(column);
  // Even a column without text keeps the 9 pixels that are added to every text below.
  if (!cell || !cell->text || !list) return 9;
  const FX::FXIcon* icon = cellIcon(*cell, 0);
  const FXint iconPart = icon ? iconHeight(icon) + 2 : 0;
  return iconPart + cell->text->getWidth(list->getCurrentInfo().font) + 9;
}

// --- Geometry ----------------------------------------------------------------------------------------

void FXKIconItem::create() {
  if (isCreated()) return;
  for (auto& entry : cells_) {
    Cell& cell = *entry.second;
    // Every size of every layer is created, not just the one on show, so a change of icon size
    // finds its icons ready. Those with an id are already made.
    for (IconLayer& layer : cell.icons)
      for (FX::FXIcon* icon : layer)
        if (icon && !icon->id()) icon->create();
    if (cell.text) cell.text->create();
  }
  FXKBrowserViewItem::create();
}

FXint FXKIconItem::getDefaultWidth() { return getColumnWidth(ColumnInfo::COLUMN_NAME); }

FXint FXKIconItem::getDefaultHeight(FXint w) {
  // The icon rectangle read below must be current, so the cell is laid out first if it is waiting.
  Cell* cell = laidOutCell(ColumnInfo::COLUMN_NAME);
  FXKIconList* list = getList();
  if (!cell || !cell->text || !list) return 0;
  const FXint style = list->getViewStyle();
  FX::FXFont* font = list->getCurrentInfo().font;
  // Same width and arguments as in layoutCell, so that the height measured fits the text as it
  // will be placed.
  if (style == VIEW_ICONS) cell->text->layout(font, w - 4, 2, false);
  const FX::FXIcon* icon = cellIcon(*cell, 0);
  const FXint iconPart = icon ? iconHeight(icon) + 4 : 0;
  FXint ix = cell->iconRect.x, iw = cell->iconRect.w;
  std::int64_t avail = w;
  if (style == VIEW_CATEGORY) {
    avail -= fxkshownscrollbarwidth(list);
    // No icon place is known yet, so one 48 wide at 4 is assumed.
    if (ix == 0) ix = 4;
    if (iw == 0) iw = 48;
  }
  // What is left for the text: a width of 300 with the icon at 4 and 48 wide leaves 240. The clamp
  // below keeps a narrow item from going negative.
  avail -= static_cast<std::int64_t>(ix) + iw + 8;
  const FXint t = cell->text->getHeightForWidth(font, vfx::fxclamp32(std::max<std::int64_t>(avail, 0)));
  if (style == VIEW_ICONS) return t + 6 + iconPart;
  // The taller of text and icon decides: a text of 28 and an icon of 48 give max(32, 52) = 52.
  FXint h = std::max(t + 4, iconPart);
  if (list->hasSecondImage()) h = std::max(h, list->getSecondImage()->getHeight() + 6);
  return h;
}

// The cells are laid out when they are read (painted, renamed, measured):
// a long list lays out the text of the rows it shows, not of every row.
// Each waits for its reader with the area this layout gives it.
void FXKIconItem::layout() {
  // Raising the count puts the marks of all cells out of date at once, without visiting them. Zero
  // is kept for an item never laid out, which cellWaits tests for.
  if (++layouts_ == 0) {
    // After the count went round, a mark of an old layout could match again.
    layouts_ = 1;
    for (auto& entry : cells_) cellChanged(*entry.second);
  }
  clearFlags(FLAG_LAYOUT);
  if (auto* group = fxkcast<FXKIconGroup>(getParent())) group->childLaidOut();
}

// Gives the column's area in the item's own coordinates. Returns false, with area untouched, if
// the column has no place in the current style.
bool FXKIconItem::cellArea(FXint column, FXRect32& area) {
  FXKIconList* list = getList();
  if (!list) return false;
  if (list->getViewStyle() == VIEW_DETAILS) {
    auto* group = fxkcast<FXKIconGroup>(getParent());
    // The group's column positions come first; the list's serve an item whose parent is not an
    // icon group.
    const FXint x = group ? group->getColumnX(column) : list->getColumnOffset(column);
    const FXint w = group ? group->getColumnW(column) : list->getColumnWidth(column);
    area = FXRect32(x, 0, w, getHeight());
    return true;
  }
  // The other styles show the name only; the other cells keep what they had.
  if (column != ColumnInfo::COLUMN_NAME) return false;
  area = FXRect32(0, 0, getWidth(), getHeight());
  return true;
}

bool FXKIconItem::cellWaits(FXint column, const Cell& cell) {
  if (layouts_ == 0) return false;  // never laid out: no area yet
  if (cell.layoutMark != layouts_) return true;
  // ICONS and TILES show a name of several lines whole only while the item
  // is selected and focused.
  FXKIconList* list = getList();
  if (column != ColumnInfo::COLUMN_NAME || !list || !cell.text) return false;
  const FXint style = list->getViewStyle();
  // The mark may be current and the height still wrong: once a name laid out at two lines becomes
  // selected and focused, expanded no longer matches and the cell waits again.
  return (style == VIEW_ICONS || style == VIEW_TILES) && cell.text->getLineCount() > 1 &&
         cell.expanded != (list->isElementSelected(this) && list->isElementFocused(this));
}

FXKIconItem::Cell* FXKIconItem::laidOutCell(FXint column) {
  Cell* cell = findCell(column);
  FXRect32 area;
  // Handed back as it is when missing, up to date or without an area. Callers must check for null,
  // and in the last case the rectangles are those of an earlier layout.
  if (!cell || !cellWaits(column, *cell) || !cellArea(column, area)) return cell;
  // Only the cell is laid out here: a layout of the item still pending
  // (a change asked for it) runs all the same.
  const bool pending = isLayoutPending();
  // layoutCell clears FLAG_LAYOUT for the whole item, which is why the flag was read beforehand
  // and is set again after it.
  layoutCell(column, area);
  if (pending) setFlags(FLAG_LAYOUT);
  return cell;
}

void FXKIconItem::layoutCell(FXint column, const FXRect32& r) {
  Cell* cell = findCell(column);
  FXKIconList* list = getList();
  if (!cell || !cell->text || !list) return;
  const FXint style = list->getViewStyle();
  FX::FXFont* font = list->getCurrentInfo().font;
  const FXint fh = font ? font->getFontHeight() : 0;
  const FX::FXIcon* icon = cellIcon(*cell, 0);
  const FXint iw = iconWidth(icon), ih = iconHeight(icon);
  // Starts from the present rectangles, so a style the switch does not know leaves them as they
  // are.
  FXRect32 iconRect = cell->iconRect, textRect = cell->textRect;
  switch (style) {
    case VIEW_LIST:
    case VIEW_DETAILS: {
      // Margins of 2 surround the icon: in an area starting at 0, an icon 16 wide sits at 2 and
      // the text starts at 20.
      FXint textX = r.x + 2;
      if (column == ColumnInfo::COLUMN_CHECK) {
        FX::FXImage* check = list->getCheckImage();
        const FXint cw = check ? check->getWidth() : 0, ch = frameHeight(check, kCheckFrames);
        iconRect = FXRect32(r.x + 2, (r.h - ch) / 2, cw, ch);
        textX = r.x + 2 + cw + 2;
      } else if (icon) {
        iconRect = FXRect32(r.x + 2, (r.h - ih) / 2, iw, ih);
        textX = r.x + 2 + iw + 2;
      }
      // Room for the text up to 2 before the right edge: an area 100 wide with the text at 20
      // leaves 78. A text 50 wide then starts at 34 if centred and at 48 if right-aligned.
      const FXint span = std::max(0, vfx::fxclamp32(static_cast<std::int64_t>(r.x) + r.w - 2 - textX));
      const FXint lw = cell->text->layout(font, span, 1, true);
      FXint tx = textX;
      if (const ColumnInfo* info = fxkcolumninfo(list, column)) {
        if (info->flags & ColumnInfo::CENTERED)
          tx = textX + (span - lw) / 2;
        else if (info->flags & ColumnInfo::RIGHT_ALIGNED)
          tx = textX + span - lw;
      }
      // The maximum keeps a text wider than its room from running left over the icon.
      textRect = FXRect32(std::max(tx, textX), (r.h - fh) / 2, lw, fh);
      break;
    }
    case VIEW_ICONS: {
      iconRect = FXRect32(std::max(0, r.x + (r.w - iw) / 2), r.y + 2, iw, ih);
      // The text goes under the icon: one 32 high at 2 puts it at 36. The full width is used for
      // the layout, then the rectangle shrinks to the text and is centred.
      textRect = FXRect32(r.x + 2, iconRect.y + ih + 2, std::max(0, r.w - 4), std::max(0, r.h - 6));
      const FXint lw = cell->text->layout(font, textRect.w, 2, false);
      textRect.x += std::max(0, (textRect.w - lw) / 2);
      textRect.w = lw;
      FXint th = cell->text->getHeight(font);
      if (cell->text->getLineCount() > 1) {
        // Remembered so that cellWaits can tell when the selection or focus has changed. Unless
        // both hold, the name gets the height of two lines.
        cell->expanded = list->isElementSelected(this) && list->isElementFocused(this);
        if (!cell->expanded) th = 2 * fh;
      }
      textRect.h = th;
      break;
    }
    case VIEW_TILES:
    case VIEW_CATEGORY: {
      iconRect = FXRect32(r.x + 2, ih < r.h ? r.y + (r.h - ih) / 2 : r.y + 2, iw, ih);
      if (list->hasSecondImage()) iconRect.x += 6;
      const FXint tx = iconRect.x + iconRect.w + 4;
      // Takes off a gap of 4 after the icon and a margin of 2 at the right: 200 wide with an icon
      // of 48 at 2 leaves 144.
      const FXint tw = std::max(0, r.w - iconRect.x - iconRect.w - 6);
      const FXint lw = cell->text->layout(font, tw, 2, false);
      FXint th = cell->text->getHeight(font);
      if (style == VIEW_TILES && cell->text->getLineCount() > 1) {
        cell->expanded = list->isElementSelected(this) && list->isElementFocused(this);
        if (!cell->expanded) th = 2 * fh;
      }
      // Centred while the text fits the height; a taller one starts 2 below the top so that its
      // first line shows.
      textRect = FXRect32(tx, th < r.h ? r.y + (r.h - th) / 2 : r.y + 2, std::min(lw, tw), th);
      break;
    }
    default:
      break;
  }
  if (iconRect != cell->iconRect) cell->iconRect = iconRect;
  if (textRect != cell->textRect) cell->textRect = textRect;
  // Brings the cell level with the item's count, so it is not laid out again before the next
  // layout or change.
  cell->layoutMark = layouts_;
  clearFlags(FLAG_LAYOUT);
  if (auto* group = fxkcast<FXKIconGroup>(getParent())) group->childLaidOut();
}

// Where the editor for the column's text goes, in the item's coordinates. An empty rectangle means
// there is no cell, no list or no known style.
FXRect32 FXKIconItem::getRenameRect(FXint column) {
  Cell* cell = laidOutCell(column);
  FXKIconList* list = getList();
  if (!cell || !list) return FXRect32();
  FX::FXFont* font = list->getCurrentInfo().font;
  const FXint fh = font ? font->getFontHeight() : 0;
  switch (list->getViewStyle()) {
    case VIEW_LIST:
    case VIEW_DETAILS: {
      // After the cell's icon; without one, where the column's text starts.
      FXint x = cell->iconRect.x + 2 + cell->iconRect.w;
      if (cell->iconRect.w == 0) {
        auto* group = dynamic_cast<FXKIconGroup*>(getParent());
        // In DETAILS the column's own offset counts; in LIST the text starts at 2.
        x = (list->getViewStyle() == VIEW_DETAILS && group ? group->getColumnX(column) : 0) + 2;
      }
      // A font taller than the item is placed at the top, and the width never goes below 0.
      return FXRect32(x, fh < getHeight() ? (getHeight() - fh) / 2 : 0, std::max(0, getWidth() - 2 - x), fh);
    }
    case VIEW_ICONS:
      // Uses the text's full height, not the two lines a collapsed name is cut to.
      return FXRect32(2, cell->iconRect.y + cell->iconRect.h + 2, getWidth() - 4,
                      cell->text ? cell->text->getHeight(font) : fh);
    case VIEW_TILES:
    case VIEW_CATEGORY: {
      // The same gap and margin as in layoutCell, so the editor covers the text: an icon of 48 at
      // 2 puts it at 54.
      const FXint x = cell->iconRect.x + cell->iconRect.w + 4;
      return FXRect32(x, 2, getWidth() - cell->iconRect.x - cell->iconRect.w - 6, getHeight() - 2);
    }
    default:
      return FXRect32();
  }
}
