// Painting an icon item: the highlight bar or the list's background behind
// it, then its cells.
#include <algorithm>
#include <memory>

#include "browser_views/icon_list/FXKIconItem.h"
#include "browser_views/icon_list/FXKIconList.h"
#include "browser_views/icon_list/iconlistgeometry.h"

using vfx::FXint;
using vfx::FXRect32;
using vfx::FXRegion32;

namespace {

constexpr FXint kCheckFrames = 12;

// An image for painting `rect` off the window, keeping its pixels so that
// pictures can be laid over it by alpha.
std::unique_ptr<FX::FXImage> offscreenImage(FX::FXApp* app, const FXRect32& rect) {
  auto image = std::make_unique<FX::FXImage>(app, nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, std::max(1, rect.w),
                                             std::max(1, rect.h));
  image->create();
  return image;
}

}  // namespace

// Paints the damaged part `rect`, given in item coordinates, while `region` is in the parent's.
// The colours and the need for an image are settled first, then the cells go to the image or
// straight to the window, and an image is copied over in one step at the end.
void FXKIconItem::paint(vfx::FXDrawContext& dc, const FXRect32& rect, FXRegion32& region) {
  FXKIconList* list = getList();
  if (!list || rect.empty()) return;
  // A repaint may come before the window's layout pass: a cell changed since
  // (a new text, an icon) is laid out in the item's rectangle first, so that
  // the paint shows it. The pass re-places the item when its size changes.
  if (isLayoutPending()) layout();
  const FXint style = list->getViewStyle();
  const bool selected = list->isElementSelected(this);
  FXColor back;
  bool hot;
  if (selected && style == VIEW_DETAILS) {
    back = list->getColor(list->hasFocus() ? ViewStyleInfo::COLOR_SELBACK : ViewStyleInfo::COLOR_SELBACK_UNFOCUSED, this);
    hot = list->hasSecondImage();
  } else {
    back = list->getColor(ViewStyleInfo::COLOR_BACK, this);
    // In the category view the bar marks the focused item; the item under the pointer gets it only
    // while the list has no focus.
    hot = style == VIEW_CATEGORY && list->hasSecondImage() &&
          ((list->getHotItem() == this && !list->hasFocus()) || list->isElementFocused(this));
  }

  // The off-screen image, when there is one, covers the damage; its DC
  // takes the item's coordinates.
  std::unique_ptr<FX::FXImage> image;
  FXint mode = PAINT_DIRECT;
  // A background picture needs the image only for an item that overlaps the viewport. With a
  // viewport 300 high, an item 20 high whose corner is at y -20 ends above it and is painted
  // directly. The highlight bar needs the image in either case and decides the mode.
  if (hot || (list->hasBackImage() && [&] {
        vfx::FXPoint32 corner{0, 0};
        toWindow(corner);
        return FXRect32(corner.x, corner.y, getWidth(), getHeight())
            .overlaps(FXRect32(0, 0, list->getViewportWidth(), list->getViewportHeight()));
      }())) {
    image = offscreenImage(list->getApp(), rect);
    mode = hot ? PAINT_HOT : PAINT_OFFSCREEN;
    if (hot) {
      vfx::fxfillarea(image.get(), FX::FXRectangle(0, 0, image->getWidth(), image->getHeight()), back);
      FX::FXImage* bar = list->getSecondImage();
      // The bar is stretched over the whole item, shifted by the damage's corner, so that a
      // partial repaint shows the matching piece of it. For damage from x 30 in an item 200 wide
      // it runs from -30 to 170 in the image.
      vfx::fxblendborder(image.get(), fxktofx(FXRect32(-rect.x, -rect.y, getWidth(), getHeight())), bar,
                         FX::FXRectangle(0, 0, bar->getWidth(), bar->getHeight()),
                         vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM |
                             vfx::FXTheme::BORDER_LEFTRIGHT | vfx::FXTheme::BORDER_CENTER |
                             vfx::FXTheme::BORDER_STRETCH | vfx::FXTheme::BORDER_WHOLE);
      // Sends the pixels blended in memory to the drawable, which has to happen before the cells
      // are drawn on it.
      image->render();
    }
  }
  std::unique_ptr<vfx::FXDrawContext> offscreen;
  if (image) {
    offscreen = std::make_unique<vfx::FXDrawContext>(image.get());
    offscreen->setOrigin(-rect.x, -rect.y);
    offscreen->setFont(list->getCurrentInfo().font);
    // With PAINT_HOT the image already holds the bar, which the list's background would cover.
    if (mode == PAINT_OFFSCREEN) drawBackground(*offscreen, rect);
  }
  vfx::FXDrawContext& target = offscreen ? *offscreen : dc;
  target.setBackground(back);

  if (style == VIEW_DETAILS) {
    paintDetails(target, rect, mode, back);
  } else {
    const Cell* cell = laidOutCell(ColumnInfo::COLUMN_NAME);
    if (selected && cell && !fxkisrenamed(list, this)) {
      // The text of a selected name and the margin around it are taken out of the parent's region,
      // hence the move by the item's position. The clip then becomes the whole item instead of the
      // damage, so that on the window this text is painted in full.
      region -= fxkwidened(cell->textRect, 2).moved(getX(), getY());
      target.setClipRegion(FXRegion32(FXRect32(0, 0, getWidth(), getHeight())));
    } else if (!offscreen) {
      FXRegion32 clip = target.getClipRegion();
      clip *= rect;
      target.setClipRegion(clip);
    }
    drawCell(target, ColumnInfo::COLUMN_NAME, rect, mode);
  }

  // The row's focus rectangle comes after the cells, which would otherwise paint over it, and
  // before the image is copied, so that it is part of the copy.
  if (style == VIEW_DETAILS && list->isElementFocused(this)) {
    target.setBackground(list->getColor(ViewStyleInfo::COLOR_BACK, this));
    target.setForeground(list->getColor(ViewStyleInfo::COLOR_TEXT, this));
    target.drawFocusRectangle(0, rect.y, rect.w, rect.h);
  }
  if (offscreen) {
    // The context on the image is closed first, so that drawing into it is finished when the image
    // is read.
    offscreen.reset();
    dc.drawImage(image.get(), rect.x, rect.y);
  }
}

// Paints a row column by column and keeps in `rest` what no column has covered. With damage from 0
// to 300 and columns over 0 to 100 and 100 to 250, the strip from 250 to 300 is left for the code
// after the loop.
void FXKIconItem::paintDetails(vfx::FXDrawContext& dc, const FXRect32& rect, FXint mode, FXColor back) {
  FXKIconList* list = getList();
  FXRegion32 rest = dc.getClipRegion();
  const FXRegion32 whole = rest;
  auto drawSpan = [&](FXint column) {
    FXRect32 area;
    if (!cellArea(column, area) || area.w <= 0) return;
    const FXRect32 span(area.x, rect.y, area.w, rect.h);
    // Each column starts from the clip the row came with, since the clip now set on the context is
    // the previous column's. A column outside the damage is skipped and stays in `rest`, which has
    // nothing there to paint.
    FXRegion32 clip = whole;
    clip *= span;
    if (clip.empty()) return;
    dc.setClipRegion(clip);
    drawCell(dc, column, span, mode);
    rest -= span;
  };
  // The check column is drawn here, by the list's own column width, and passed over in the header
  // loop so that it is not drawn twice.
  if (findCell(ColumnInfo::COLUMN_CHECK) && list->getColumnWidth(ColumnInfo::COLUMN_CHECK) > 0)
    drawSpan(ColumnInfo::COLUMN_CHECK);
  if (FXKHeader* header = list->getHeader()) {
    for (FXint i = 0; i < header->getNumItems(); ++i) {
      const ColumnInfo* info = header->getColumnInfo(i);
      if (info && info->column != ColumnInfo::COLUMN_CHECK && findCell(info->column)) drawSpan(info->column);
    }
  }
  if (rest.empty()) return;
  dc.setClipRegion(rest);
  // PAINT_HOT has no branch: the bar is already in the image behind the uncovered part.
  if (mode == PAINT_DIRECT) {
    const FXint start = getRowStart();
    dc.setForeground(back);
    dc.fillRectangle(start, rect.y, rect.w, rect.h);
    if (rect.x < start) {
      dc.setForeground(list->getColor(ViewStyleInfo::COLOR_BACK, this));
      dc.fillRectangle(rect.x, rect.y, start - rect.x, rect.h);
    }
  } else if (mode == PAINT_OFFSCREEN) {
    drawBackground(dc, rect);
  }
}

// Adds 4 for a checked or indeterminate item to 0 for a plain box, 1 for a focused one or 3 for
// one that can't be used, which wins over focus. A checked, focused item gives 5, an unchecked one
// that can't be selected gives 3.
FXint FXKIconItem::getCheckFrame() {
  FXKIconList* list = getList();
  if (!list) return 0;
  const bool usable = list->canSelectElement(this) && list->isElementCheckable(this);
  return (list->getElementCheckState(this) != 0 ? 4 : 0) + (!usable ? 3 : list->isElementFocused(this) ? 1 : 0);
}

// Paints one cell within the clip the caller has set. `rest` starts as that clip and loses each
// part painted, so that in direct mode the last step fills just the remainder and nothing is
// erased first.
void FXKIconItem::drawCell(vfx::FXDrawContext& dc, FXint column, const FXRect32& rect, FXint mode) {
  Cell* cell = laidOutCell(column);
  FXKIconList* list = getList();
  if (!cell || !list) return;
  FXRegion32 rest = dc.getClipRegion();
  const FXint style = list->getViewStyle();
  const bool selected = list->isElementSelected(this);
  const bool selectable = list->canSelectElement(this);
  const bool focused = list->isElementFocused(this);
  const bool hotItem = list->getHotItem() == this;
  const bool listFocus = list->hasFocus();
  FXColor text = list->getColor(ViewStyleInfo::COLOR_TEXT, this);
  FXColor back = list->getColor(ViewStyleInfo::COLOR_BACK, this);
  if (selected) {
    text = list->getColor(listFocus ? ViewStyleInfo::COLOR_SELTEXT : ViewStyleInfo::COLOR_SELTEXT_UNFOCUSED, this, true);
    back = list->getColor(listFocus ? ViewStyleInfo::COLOR_SELBACK : ViewStyleInfo::COLOR_SELBACK_UNFOCUSED, this);
  } else if (!selectable) {
    text = list->getColor(ViewStyleInfo::COLOR_DIMMED, this);
  }
  // In DETAILS the selection colour fills the cell; in the other styles it stays behind the text
  // and its margin, and the icon keeps the list's background.
  const FXColor cellBack = style == VIEW_DETAILS ? back : list->getColor(ViewStyleInfo::COLOR_BACK, this);

  if (column == ColumnInfo::COLUMN_CHECK) {
    if (FX::FXImage* check = list->getCheckImage()) {
      const FXint frame = getCheckFrame();
      // Frames lie one below the other: a strip 192 high has frames of 16, and frame 5 starts at y
      // 80.
      const FXint fh = check->getHeight() / kCheckFrames;
      dc.setBackground(cellBack);
      vfx::fxdrawpicturearea(dc, check, 0, frame * fh, check->getWidth(), fh, cell->iconRect.x, cell->iconRect.y);
      rest -= cell->iconRect;
    }
  } else {
    const FXint size = std::clamp(list->getIconSize(), 0, 2);
    for (std::size_t layer = 0; layer < cell->icons.size(); ++layer) {
      FX::FXIcon* icon = cell->icons[layer][size];
      // A layer without an icon, with one not yet created, or outside the damage is skipped, and
      // doesn't take the icon's place out of `rest`.
      if (!icon || !icon->id() || !cell->iconRect.overlaps(rect)) continue;
      dc.setBackground(cellBack);
      const vfx::FXuint saved = vfx::fxpictureoptions(icon);
      // Only the bottom layer painted straight on the window brings its own background; an overlay
      // would hide the icon below it, and in an image the picture behind would be lost. The icon
      // isn't the cell's own, so its options are put back after drawing.
      const vfx::FXuint wanted = (mode == PAINT_DIRECT && layer == 0) ? (saved | vfx::PICTURE_OVERBACK)
                                                                     : (saved & ~vfx::PICTURE_OVERBACK);
      vfx::fxsetpictureoptions(icon, wanted);
      const vfx::FXPictureLook look = !selectable                 ? vfx::PICTURE_DISABLED
                                      : (selected || hotItem)      ? vfx::PICTURE_HIGHLIGHTED
                                                                   : vfx::PICTURE_NORMAL;
      vfx::fxdrawpicture(dc, icon, cell->iconRect.x, cell->iconRect.y, look);
      vfx::fxsetpictureoptions(icon, saved);
      rest -= cell->iconRect;
    }
  }

  const FXRect32 around = fxkwidened(cell->textRect, 2);
  if (cell->text && !cell->text->isEmpty() && !fxkisrenamed(list, this)) {
    // Plain text is drawn without filling behind it, which keeps the bar or the picture visible. A
    // selected item over a background picture still gets its solid colour.
    const bool plain = mode == PAINT_HOT || (mode == PAINT_OFFSCREEN && !selected);
    dc.setForeground(text);
    dc.setBackground(back);
    cell->text->draw(dc, list->getCurrentInfo().font, cell->textRect, usesLargeLayout(list) && selected && focused,
                     plain, style == VIEW_CATEGORY && hotItem, style);
    if (!plain) {
      // The provider fills the text rectangle itself, so only the margin around it is filled here.
      FXRegion32 ring(around);
      ring -= cell->textRect;
      dc.setForeground(back);
      dc.fillRegion(ring);
    }
    // The two styles left out show focus elsewhere: CATEGORY by the highlight bar, DETAILS by the
    // rectangle around the row.
    if (style != VIEW_CATEGORY && style != VIEW_DETAILS && focused) {
      dc.setForeground(text);
      dc.setBackground(back);
      dc.drawFocusRectangle(around.x, around.y, around.w, around.h);
    }
  }
  if (mode == PAINT_DIRECT) {
    rest -= around;
    if (!rest.empty()) {
      dc.setForeground(cellBack);
      dc.fillRegion(rest);
    }
  }
}
