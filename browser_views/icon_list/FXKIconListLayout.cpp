// How the icon list sizes its cells, stacks its groups, sizes and stretches
// the detail columns, places the header and the rename field, scrolls,
// keeps an element in view and paints what lies behind its elements.
#include <algorithm>
#include <vector>

#include "browser_views/icon_list/FXKIconGroup.h"
#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"

using vfx::FXint;
using vfx::FXPoint32;
using vfx::FXRect32;

namespace {

FXint textWidth(FX::FXFont* font, const char16_t* text) { return vfx::fxtextwidth(font, vfx::FXWString(text)); }

// A missing font counts as height 0, which lets the callers' minimum of 20 decide.
FXint fontHeight(const FX::FXFont* font) { return font ? font->getFontHeight() : 0; }

// The root's groups, in order.
std::vector<FXKBrowserViewGroup*> groupsOf(FXKContainer& root) {
  // Only direct children of the root are looked at; groups nested deeper are not returned. The
  // result is a copy of the pointers, so it does not follow later changes to the root.
  std::vector<FXKBrowserViewGroup*> groups;
  for (FXKTerminal* child : root.getChildren())
    if (auto* group = fxkcast<FXKBrowserViewGroup>(child)) groups.push_back(group);
  return groups;
}

bool rootAnimating(const FXKContainer& root) { return (root.getFlags() & FXKTerminal::FLAG_ANIMATING) != 0; }

}  // namespace

// --- The root's animation ---------------------------------------------------------------------

long FXKIconList::onAnimationBegin(FX::FXObject*, FX::FXSelector, void*) {
  getRoot().setAnimating(true);
  return 1;
}

long FXKIconList::onAnimationEnd(FX::FXObject*, FX::FXSelector, void*) {
  // The flag has to be cleared before recalc: while it is set, layout() leaves out the base layout
  // and the header and scroll bar settings.
  getRoot().setAnimating(false);
  recalc();
  return 1;
}

// --- Cells and groups --------------------------------------------------------------------------

void FXKIconList::layoutCells() {
  FXKContainerWindow::Walk walk(this);
  FXint available = getViewportWidth();
  // The width of a visible vertical scroll bar is taken off here, which is why layout() may need a
  // second pass when the bar appears or goes.
  if (vertical && vertical->shown()) available -= vertical->getDefaultWidth();
  if (available < 0) available = 0;

  // Measuring comes before stretching, because stretchColumns works from the widths and minimums
  // that sizeColumnsAutomatically sets. The flag is then cleared, so later layouts keep the widths
  // until sizing is requested again.
  if (columnsNeedSizing() && !isEmpty() && getWidth() > 1) {
    sizeColumnsAutomatically();
    stretchColumns();
    setColumnsNeedSizing(false);
    captionWidths_.clear();
  } else if (isEmpty() && getHeader()) {
    // Until there are items to measure, an automatic column is as wide as
    // its caption, so that an empty table still shows its header. The
    // width is remembered: the first items size the column all the same.
    FXKHeader* header = getHeader();
    for (FXint i = 0; i < header->getNumItems(); ++i) {
      const ColumnInfo* info = header->getColumnInfo(i);
      if (info && info->width == -1 && !(info->flags & ColumnInfo::HIDDEN) && header->getItemSize(i) < 1) {
        const FXint caption = header->getItemNaturalWidth(i);
        header->setItemSize(i, caption);
        rememberCaptionWidth(info->column, caption);
      }
    }
  }

  FX::FXFont* font = getCurrentInfo().font;
  FXint cw = 0, ch = 0;
  const std::vector<FXKBrowserViewGroup*> groups = groupsOf(getRoot());
  const auto tallest = [&](FXint width) {
    // The height never falls below 52, even when there are no groups or all items are shorter.
    FXint h = 52;
    for (FXKBrowserViewGroup* group : groups)
      for (FXKTerminal* child : group->getChildren()) h = std::max(h, child->getDefaultHeight(width));
    return h;
  };
  const FXint cellChars = getCurrentInfo().cellChars;
  // With 30 characters and an "x" 7 pixels wide a tile is 210 wide; without a character count it
  // is 196. The product is formed in 64 bits and capped, so a large count cannot overflow.
  const FXint tileWidth = cellChars == 0 ? 196 : static_cast<FXint>(std::min<std::int64_t>(
                                                      INT32_MAX, static_cast<std::int64_t>(cellChars) * textWidth(font, u"x")));
  switch (getViewStyle()) {
    case VIEW_LIST:
      ch = std::max(20, fontHeight(font));
      // One width serves all cells in the list style, so the widest item of any group sets it.
      for (FXKBrowserViewGroup* group : groups)
        for (FXKTerminal* child : group->getChildren()) cw = std::max(cw, child->getDefaultWidth());
      break;
    case VIEW_DETAILS:
      // The wider of the viewport and the columns is written back to available, so that the groups
      // placed below get the full row width too.
      available = std::max(available, getDetailsWidth());
      cw = available;
      ch = std::max(20, fontHeight(font));
      break;
    case VIEW_ICONS:
      cw = std::max(72, 7 * textWidth(font, u"M"));
      ch = 72;
      break;
    case VIEW_TILES:
      cw = std::max(0, tileWidth);
      ch = 52;
      break;
    case VIEW_CATEGORY: {
      const FXint n = std::max(0, getCurrentInfo().cellsPerRow);
      if (n == 0) {
        cw = std::max(0, tileWidth);
        ch = available >= 2 ? tallest(cw) : 52;
      } else {
        cw = 196;
        ch = 52;
        if (available >= 2) {
          // The row loses 20 in total and 16 between neighbouring cells. With 1000 available and 3
          // cells, (1000 - 20 - 32) / 3 gives 316; with 500 the result is 149, and the minimum of
          // 196 applies.
          if (!groups.empty())
            cw = std::max<FXint>(196, static_cast<FXint>((static_cast<std::int64_t>(available) - 20 -
                                                          16 * (static_cast<std::int64_t>(n) - 1)) / n));
          ch = tallest(cw);
        }
      }
      break;
    }
    default:
      break;
  }
  // The cell size is stored before the groups are asked for their heights. Clearing FLAG_RECALC
  // right after it keeps getContentWidth and getContentHeight from starting this layout again.
  setCellSize(cw, ch);
  flags &= ~FLAG_RECALC;

  // In details the groups start below the header, so group positions, and the content height
  // derived from them, include the header. The sum is kept in 64 bits and clamped when it is used.
  std::int64_t y = getViewStyle() == VIEW_DETAILS && getHeader() ? getHeader()->getDefaultHeight() : 0;
  for (FXKBrowserViewGroup* group : groups) {
    if (group->getParent() != &getRoot()) continue;
    const FXint h = group->getDefaultHeight(available);
    group->setGeometry(0, vfx::fxclamp32(y), available, h);
    y += h;
  }

  // The empty-list text is only drawn while the list is empty.
  if (vfx::FXWordLayout* empty = getEmptyText())
    if (isEmpty()) empty->layout(std::max(0, getWidth() - 5));
}

void FXKIconList::layout() {
  // Laying out can show or hide the vertical scroll bar, which changes the width the cells were
  // computed for. A second pass settles that; a limit of two stops a bar that flips each time from
  // looping.
  for (int pass = 0; pass < 2; ++pass) {
    const bool shown = vertical && vertical->shown();
    layoutCells();
    if (rootAnimating(getRoot())) break;
    FXKContainerWindow::layout();
    if ((vertical && vertical->shown()) == shown) break;
  }
  FXKHeader* header = getHeader();
  if (!rootAnimating(getRoot())) {
    if (getViewStyle() == VIEW_DETAILS && header) {
      const FXint w = std::max(getDetailsWidth(), getViewportWidth());
      const FXint h = header->getDefaultHeight();
      header->setPadLeft(getHeaderPad());
      header->position(getXPosition(), 0, w, h);
      header->show();
      // Arrow steps follow the content: one "W" sideways and one row downwards.
      horizontal->setLine(std::max(1, textWidth(getFont(), u"W")));
      vertical->setLine(std::max(1, getCellHeight()));
      // The content height includes the header, which does not scroll vertically, so its height
      // comes off both values. Content 1000, viewport 300 and header 20 give a range of 980 and a
      // page of 280.
      vertical->setRange(std::max(0, getContentHeight() - h));
      vertical->setPage(std::max(0, getViewportHeight() - h));
    } else {
      if (header) header->hide();
      horizontal->setLine(std::max(1, getCellWidth()));
      vertical->setLine(std::max(1, getCellHeight()));
    }
  }
  // The picture sits in the bottom right corner: in a window 800 wide, one 200 wide starts at x
  // 600. A picture larger than the window gets a negative start.
  if (FX::FXImage* back = getBackImage())
    setBackImageRect(FXRect32(getWidth() - back->getWidth(), getHeight() - back->getHeight(), back->getWidth(),
                              back->getHeight()));
  placeRenameField();
  // Runs after the scroll ranges and the rename field are set; if it scrolls, moveContents carries
  // the field along. The flag is cleared afterwards, so the request is served once.
  if ((getViewFlags() & VFLAG_SHOWCURRENT) && getCurrentElement()) ensureVisible(getCurrentElement());
  setViewFlags(getViewFlags() & ~VFLAG_SHOWCURRENT);
  flags &= ~FLAG_DIRTY;
}

void FXKIconList::placeRenameField() {
  FXKIconListEditFiled* field = getRenameField();
  if (!field) return;
  // The element is looked up anew each time, since only the renamed item is remembered. If no icon
  // item shows it, the field is hidden but the rename is not ended here.
  auto* item = isRenaming() && getRenameItem() ? fxkcast<FXKIconItem>(findElement(getRenameItem())) : nullptr;
  if (!item) {
    if (field->shown()) field->hide();
    return;
  }
  FXRect32 r = item->getRenameRect(getRenameColumn());
  FXPoint32 corner{r.x, r.y};
  // toWindow changes the point in place, turning item coordinates into window coordinates.
  item->toWindow(corner);
  // The cell grown by the field's margins, in window coordinates.
  const FXRect32 cell(corner.x - field->getMarginLeft(), corner.y - field->getMarginTop(),
                      r.w + field->getMarginLeft() + field->getMarginRight(),
                      r.h + field->getMarginTop() + field->getMarginBottom());
  r = cell;
  const FXint vw = getViewportWidth(), vh = getViewportHeight();
  const FXint style = getViewStyle();
  if (style == VIEW_LIST || style == VIEW_DETAILS) {
    // In rows the field may grow past its cell to fit the text, but ends one pixel before the
    // viewport's edge. At x 300 with a width of 150 in a viewport of 400 it is cut to 99.
    r.w = std::max(r.w, field->getDefaultWidth());
    if (static_cast<std::int64_t>(r.x) + r.w >= vw) r.w = std::max(1, vw - 1 - r.x);
  } else {
    // Here the field never gets wider than the cell. The height is asked for only after the width
    // is settled, because wrapping depends on it.
    r.w = std::min(r.w, field->getDefaultWidth());
    // Icon captions are centred under their icon: so is the field.
    if (style == VIEW_ICONS) r.x += (cell.w - r.w) / 2;
    r.h = field->getHeightForWidth(r.w);
    if (static_cast<std::int64_t>(r.y) + r.h >= vh) r.h = std::max(1, vh - 1 - r.y);
    // A field lower than its cell is centred in it: 20 high in a cell of 52 moves it down by 16.
    if (r.h < cell.h) r.y += (cell.h - r.h) / 2;
  }
  field->position(r.x, r.y, std::max(1, r.w), std::max(1, r.h));
  if (!field->shown()) field->show();
}

// --- Sizes --------------------------------------------------------------------------------------

FXint FXKIconList::getContentWidth() {
  // A pending recalculation is done on demand, so the size is current even before the next
  // layout().
  if (flags & FLAG_RECALC) layoutCells();
  if (getViewStyle() == VIEW_DETAILS) return getDetailsWidth();
  FXint widest = 0;
  for (FXKBrowserViewGroup* group : groupsOf(getRoot())) widest = std::max(widest, group->getWidth());
  return widest;
}

FXint FXKIconList::getContentHeight() {
  if (flags & FLAG_RECALC) layoutCells();
  if (isEmpty()) return 0;
  const std::vector<FXKBrowserViewGroup*> groups = groupsOf(getRoot());
  if (groups.empty()) return 0;
  // The groups are stacked in order, so the bottom edge of the last one is the height of
  // everything, header included.
  return vfx::fxclamp32(static_cast<std::int64_t>(groups.back()->getY()) + groups.back()->getHeight());
}

FXint FXKIconList::getDefaultWidth() { return getContentWidth(); }

FXint FXKIconList::getDefaultHeight() { return getHeightForWidth(getWidth()); }

FXint FXKIconList::getHeightForWidth(FXint width) {
  FXKContainerWindow::Walk walk(this);
  // Adds up the same stack as layoutCells, but for a width given by the caller and without moving
  // any group.
  std::int64_t h = getViewStyle() == VIEW_DETAILS && getHeader() ? getHeader()->getDefaultHeight() : 0;
  for (FXKBrowserViewGroup* group : groupsOf(getRoot())) h += group->getDefaultHeight(width);
  return vfx::fxclamp32(h);
}

FXint FXKIconList::getColumnWidth(FXint column) {
  FXKHeader* header = getHeader();
  if (column < 0 || !header) return 0;
  // A column number is not a position in the header, so it is translated first. A negative column,
  // a missing header or a column the header lacks gives 0, here and in getColumnOffset.
  const FXint index = header->findItemByColumn(column);
  return index < 0 ? 0 : header->getVisibleItemSize(index);
}

FXint FXKIconList::getColumnOffset(FXint column) {
  FXKHeader* header = getHeader();
  if (column < 0 || !header) return 0;
  const FXint index = header->findItemByColumn(column);
  return index < 0 ? 0 : header->getItemOffset(index);
}

// --- Automatic columns ------------------------------------------------------------------------------

void FXKIconList::sizeColumnsAutomatically() {
  FXKHeader* header = getHeader();
  if (!header) return;
  const bool empty = isEmpty();
  if (!empty) {
    // Every column still to measure, over one walk of the items: the
    // record and the widest cell so far (the caption to begin with).
    std::vector<std::pair<ColumnInfo*, FXint>> measured;
    for (FXint i = 0; i < header->getNumItems(); ++i) {
      ColumnInfo* info = header->getColumnInfo(i);
      // A minWidth of -1 marks a column not measured yet. Once filled in, it is not measured again
      // unless something resets it to -1.
      if (info && info->minWidth == -1) measured.emplace_back(info, header->getItemNaturalWidth(i));
    }
    if (!measured.empty()) {
      for (ItemIterator it = begin(); !it.atEnd(); ++it)
        if (auto* item = fxkcast<FXKIconItem>(*it))
          for (auto& [info, widest] : measured) widest = std::max(widest, item->getColumnWidth(info->column));
      for (const auto& [info, widest] : measured) info->minWidth = widest;
    }
  }
  for (FXint i = 0; i < header->getNumItems(); ++i) {
    ColumnInfo* info = header->getColumnInfo(i);
    if (!info) continue;
    // A column may be sized if it has no width yet, or if items have arrived and it still has the
    // caption width given to the empty table. A width of -1 in its record marks it as automatic;
    // others are left alone.
    const bool unset = header->getItemSize(i) < 1 || (!empty && isCaptionWidth(info->column, header->getItemSize(i)));
    if (info->width == -1 && unset && !(info->flags & ColumnInfo::HIDDEN)) {
      header->setItemSize(i, std::max(0, info->minWidth));
      forgetCaptionWidth(info->column);
    }
  }
}

void FXKIconList::rememberCaptionWidth(FXint column, FXint width) {
  // Removing the old entry first keeps one entry per column, so isCaptionWidth cannot match an
  // outdated width.
  forgetCaptionWidth(column);
  captionWidths_.emplace_back(column, width);
}

void FXKIconList::forgetCaptionWidth(FXint column) {
  captionWidths_.erase(std::remove_if(captionWidths_.begin(), captionWidths_.end(),
                                      [column](const auto& entry) { return entry.first == column; }),
                       captionWidths_.end());
}

// A width that differs from the caption width the layout gave was set since
// (by a drag on the header or by the program) and stays.
bool FXKIconList::isCaptionWidth(FXint column, FXint width) const {
  return std::any_of(captionWidths_.begin(), captionWidths_.end(),
                     [&](const auto& entry) { return entry.first == column && entry.second == width; });
}

// Hidden columns (width 0) take no part: pinning one at its minimum would
// show it again.
void FXKIconList::stretchColumns() {
  FXKHeader* header = getHeader();
  if (!header || header->getNumItems() == 0) return;
  const FXint count = header->getNumItems();
  std::vector<FXint> widths(count), mins(count);
  std::vector<bool> stretch(count);
  std::int64_t total = 0, stretchTotal = 0;
  bool any = false;
  for (FXint i = 0; i < count; ++i) {
    const ColumnInfo* info = header->getColumnInfo(i);
    widths[i] = header->getVisibleItemSize(i);
    mins[i] = info ? std::max(0, info->minWidth) : 0;
    stretch[i] = info && (info->flags & ColumnInfo::STRETCH) && header->isColumnVisible(i) && widths[i] > 0;
    total += widths[i];
    if (stretch[i]) {
      stretchTotal += widths[i];
      any = true;
    }
  }
  if (!any) return;
  // The scroll bar's width is taken off whether or not the bar is shown, so the columns do not
  // change width when it appears.
  FXint available = getViewportWidth() - 15;
  if (vertical) available -= vertical->getDefaultWidth();
  std::int64_t difference = available - total;
  // Stretching is done once per available width. If that has not changed since the last time,
  // widths altered in between are kept.
  if (difference == 0 || available == getLastStretchedWidth()) return;
  std::vector<FXint> result = widths;
  if (difference > 0) {
    for (FXint i = 0; i < count && stretchTotal > 0; ++i) {
      if (!stretch[i]) continue;
      // Each column takes its share of what is left, then leaves both totals. Widths 100 and 200
      // with 90 to add: the first gets 90 * 100 / 300 = 30, the second 60 * 200 / 200 = 60. No
      // column more than doubles, and what the cap holds back passes to later columns.
      const std::int64_t increment = difference * widths[i] / stretchTotal;
      const std::int64_t grown = std::min<std::int64_t>(static_cast<std::int64_t>(widths[i]) + increment,
                                                        2 * static_cast<std::int64_t>(widths[i]));
      difference -= grown - widths[i];
      stretchTotal -= widths[i];
      result[i] = vfx::fxclamp32(grown);
    }
  } else {
    std::vector<bool> pinned(count, false);
    bool again = true;
    while (again) {
      again = false;
      if (stretchTotal <= 0) break;
      // Widths 100 and 200, minimums 90 and 50, 60 too many: the ratio -0.2 would make the first
      // 80, so it is pinned at 90. The remaining -50 over 200 gives -0.25, and the second becomes
      // 150.
      const double ratio = static_cast<double>(difference) / static_cast<double>(stretchTotal);
      for (FXint i = 0; i < count; ++i) {
        if (!stretch[i] || pinned[i]) continue;
        const std::int64_t shrunk = static_cast<std::int64_t>(widths[i] + widths[i] * ratio);
        if (shrunk <= 0 || shrunk < mins[i]) {
          pinned[i] = true;
          stretchTotal -= widths[i];
          difference += widths[i] - mins[i];
          // Pinning changes the ratio for all the others, so the pass starts over and overwrites
          // earlier results. Each restart pins one more column, which bounds the loop.
          again = true;
          break;
        }
        result[i] = vfx::fxclamp32(shrunk);
      }
    }
    for (FXint i = 0; i < count; ++i)
      if (pinned[i]) result[i] = mins[i];
  }
  // Last, one stretchable column takes up what rounding left, so that the
  // columns end at the available width.
  std::int64_t sum = 0;
  for (FXint w : result) sum += w;
  // Three columns of 100 shrunk to 200 come out at 66 each, and the last takes the missing 2 and
  // becomes 68. If that would break a column's minimum or its doubling limit, the next one to the
  // left is tried.
  for (FXint i = count - 1; i >= 0; --i) {
    if (!stretch[i]) continue;
    const std::int64_t w = result[i] + (available - sum);
    if (w > 0 && w >= mins[i] && w <= 2 * static_cast<std::int64_t>(widths[i])) {
      result[i] = vfx::fxclamp32(w);
      break;
    }
  }
  // Only columns whose width really changed are set, which spares the header needless updates.
  for (FXint i = 0; i < count; ++i)
    if (stretch[i] && result[i] != widths[i]) header->setItemSize(i, result[i]);
  setLastStretchedWidth(available);
}

// --- Scrolling -----------------------------------------------------------------------------------------

void FXKIconList::moveContents(FXint x, FXint y) {
  // The shift is worked out before the old position is overwritten.
  const FXint dx = x - pos_x, dy = y - pos_y;
  pos_x = x;
  pos_y = y;
  FXKHeader* header = getHeader();
  // The header follows the content sideways only; its y stays 0, so it remains at the top while
  // the rows scroll beneath it.
  if (getViewStyle() == VIEW_DETAILS && header && header->shown()) header->move(x, 0);
  // The back picture keeps its place in the window, so moving the pixels already drawn would drag
  // it along. Without one they are shifted, leaving out the strip under the header.
  if (!hasBackImage()) {
    const FXint top = getViewStyle() == VIEW_DETAILS && header ? header->getDefaultHeight() : 0;
    scroll(0, top, getViewportWidth(), std::max(0, getViewportHeight() - top), dx, dy);
  }
  update();
  if (FXKIconListEditFiled* field = getRenameField())
    if (field->shown()) field->move(field->getX() + dx, field->getY() + dy);
}

void FXKIconList::ensureVisible(FXKTerminal* element) {
  if (!element || !element->getParent()) return;
  FXRect32 r;
  FXPoint32 corner{0, 0};
  // For a group only the header is brought into view, since the whole group may be higher than the
  // viewport.
  if (auto* group = fxkcast<FXKIconGroup>(element)) {
    r = group->getHeaderRect();
    corner = FXPoint32{r.x, r.y};
  } else {
    // The first item of a group brings the group's header into view first. That call may scroll,
    // so the item's own window position and pos_x and pos_y are read after it.
    if (FXKContainer* parent = element->getParent())
      if (!parent->getChildren().empty() && parent->getChildren().front() == element &&
          fxkcast<FXKIconGroup>(parent))
        ensureVisible(parent);
    r = FXRect32(0, 0, element->getWidth(), element->getHeight());
  }
  element->toWindow(corner);
  FXKHeader* header = getHeader();
  const FXint top = header && header->shown() ? header->getHeight() : 0;
  std::int64_t nx = pos_x, ny = pos_y;
  const std::int64_t left = corner.x, right = left + r.w;
  const std::int64_t upper = corner.y, lower = upper + r.h;
  // Rows in details may be far wider than the viewport, so the horizontal position is left as it
  // is there.
  if (getViewStyle() != VIEW_DETAILS) {
    if (right > getViewportWidth()) nx -= right - getViewportWidth();
    if (left < 0) nx = pos_x - left;
  }
  // In a viewport 300 high, an element from 280 to 320 moves the position by -20. If its top lies
  // above the header's lower edge, the next line replaces that result, so the top is what gets
  // aligned.
  if (lower > getViewportHeight()) ny -= lower - getViewportHeight();
  if (upper < top) ny = pos_y + (top - upper);
  setPosition(vfx::fxclamp32(nx), vfx::fxclamp32(ny));
}

FXKTerminal* FXKIconList::getNodeAt(FXint x, FXint y) {
  FXKTerminal* node = FXKContainerWindow::getNodeAt(x, y);
  if (auto* group = fxkcast<FXKIconGroup>(node)) {
    FXPoint32 p{x, y};
    group->fromWindow(p);
    // A group counts as hit on its header only. A point elsewhere in its area gives null, as if it
    // lay on empty background.
    return (group->hitTest(p.x, p.y) & FXKIconGroup::HIT_HEADER) ? node : nullptr;
  }
  return node;
}

// --- Painting -----------------------------------------------------------------------------------------------

bool FXKIconList::hasBackImage() const { return getBackImage() && vfx::IsUsingPaint24(); }

void FXKIconList::drawBackground(vfx::FXDrawContext& dc, const FXRect32& rect) {
  FX::FXImage* back = getBackImage();
  if (!back) {
    FXKBrowserView::drawBackground(dc, rect);
    return;
  }
  // Prepared on the first paint and reused until the rendered image is reset.
  if (!getRenderedBack()) {
    // A picture whose pixels are kept may be see-through: it is laid over
    // the back colour once. Any other is drawn as it is.
    if (!(back->getOptions() & FX::IMAGE_KEEP) || (back->getOptions() & FX::IMAGE_OPAQUE)) {
      // Both getters now return the same object, which matters to code that replaces or deletes
      // either image.
      setRenderedBack(back);
    } else {
      auto* copy = new FX::FXImage(getApp(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, back->getWidth(),
                                   back->getHeight());
      copy->create();
      // The back colour has to go in before the blend, and render() comes last, as it transfers
      // the finished pixels to the image that drawArea copies from.
      vfx::fxfillarea(copy, FX::FXRectangle(0, 0, back->getWidth(), back->getHeight()), getBackColor());
      vfx::fxblendarea(copy, FX::FXRectangle(0, 0, back->getWidth(), back->getHeight()), back,
                       FX::FXRectangle(0, 0, back->getWidth(), back->getHeight()));
      copy->render();
      setRenderedBack(copy);
    }
  }
  vfx::FXRegion32 clip = dc.getClipRegion();
  const FXRect32 picture = getBackImageRect().intersect(rect);
  // An image without an id cannot be drawn. The clip then stays whole, and the back colour fills
  // the picture's place as well.
  if (!picture.empty() && getRenderedBack()->id()) {
    const FXRect32& at = getBackImageRect();
    // Only the damaged part is copied: with the picture at x 600 and damage from x 650, the source
    // starts at 50.
    dc.drawArea(getRenderedBack(), picture.x - at.x, picture.y - at.y, picture.w, picture.h, picture.x, picture.y);
    // The drawn part is taken out of the region, so the fill below neither covers the picture nor
    // paints those pixels twice.
    clip -= picture;
  }
  if (!clip.empty()) {
    dc.setForeground(getBackColor());
    dc.fillRegion(clip);
  }
}

void FXKIconList::paint(vfx::FXDrawContext& dc, const FXRect32& rect) {
  FXKBrowserView::paint(dc, rect);
  // The elements are painted first. Origin and clip are then set again, because what follows is
  // placed in window coordinates.
  dc.setOrigin(0, 0);
  dc.setClipRegion(vfx::FXRegion32(rect));
  if (isEmpty()) {
    if (vfx::FXWordLayout* empty = getEmptyText()) {
      FX::FXFont* font = getDefaultInfo().font ? getDefaultInfo().font : getFont();
      if (font && empty->getFont() != font) empty->setFont(font);
      FXKHeader* header = getHeader();
      // The start is worked out from the font's ascent: an ascent of 12, the margin of 5 and a
      // header of 20 give 37.
      const FXint top = (font ? font->getFontAscent() : 0) + 5 + (header && header->shown() ? header->getHeight() : 0);
      dc.setForeground(getColor(ViewStyleInfo::COLOR_TEXT));
      dc.setFont(font);
      // The text is wrapped again only if the window width no longer matches the width it was laid
      // out for.
      if (empty->getLayoutWidth() != std::max(0, getWidth() - 5)) empty->layout(std::max(0, getWidth() - 5));
      empty->draw(dc, 5, top, std::max(0, getWidth() - 5), getHeight());
    }
  }
  if (isRenaming()) {
    if (FXKIconListEditFiled* field = getRenameField()) {
      if (field->shown()) {
        dc.setForeground(0xff000000u);
        // The frame lies one pixel outside the field. For x 10 and width 100 it runs from 9 to
        // 110, as drawRectangle includes the far edge, so the field's window does not cover it.
        dc.drawRectangle(field->getX() - 1, field->getY() - 1, field->getWidth() + 1, field->getHeight() + 1);
      }
    }
  }
}
