// The icon list's layout, scrolling and painting as the element window does
// them, until the list sizes its own cells: no cells, the groups stacked as
// the window lays them out, painting by the elements alone.
#include "browser_views/icon_list/FXKIconList.h"

using vfx::FXint;

// The root's animating flag is cleared here and set in onAnimationBegin, so the two messages have
// to arrive in pairs; an end that never comes would leave the root marked as animating.
long FXKIconList::onAnimationEnd(FX::FXObject*, FX::FXSelector, void*) {
  getRoot().setAnimating(false);
  return 1;
}

long FXKIconList::onAnimationBegin(FX::FXObject*, FX::FXSelector, void*) {
  getRoot().setAnimating(true);
  return 1;
}

// A cell size of 0 by 0 stands for having no cells. Clearing FLAG_RECALC marks the sizes as
// computed, so it belongs after the assignment.
void FXKIconList::layoutCells() {
  cellWidth_ = cellHeight_ = 0;
  flags &= ~FLAG_RECALC;
}

// The cell size is settled and the header hidden before the base class places the groups. The
// header may not exist yet, hence the null test.
void FXKIconList::layout() {
  layoutCells();
  if (header_) header_->hide();
  FXKBrowserView::layout();
}

FXint FXKIconList::getDefaultWidth() { return FXKBrowserView::getDefaultWidth(); }
FXint FXKIconList::getDefaultHeight() { return FXKBrowserView::getDefaultHeight(); }
FXint FXKIconList::getHeightForWidth(FXint width) { return FXKBrowserView::getHeightForWidth(width); }
FXint FXKIconList::getContentWidth() { return FXKBrowserView::getContentWidth(); }
FXint FXKIconList::getContentHeight() { return FXKBrowserView::getContentHeight(); }
void FXKIconList::moveContents(FXint x, FXint y) { FXKBrowserView::moveContents(x, y); }
void FXKIconList::ensureVisible(FXKTerminal* element) { FXKBrowserView::ensureVisible(element); }
FXKTerminal* FXKIconList::getNodeAt(FXint x, FXint y) { return FXKBrowserView::getNodeAt(x, y); }
bool FXKIconList::hasBackImage() const { return FXKBrowserView::hasBackImage(); }

void FXKIconList::drawBackground(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) {
  FXKBrowserView::drawBackground(dc, rect);
}

void FXKIconList::paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) { FXKBrowserView::paint(dc, rect); }

// The argument is a column number, not a header position; findItemByColumn translates it. A
// negative column, or a list without a header, has width 0.
FXint FXKIconList::getColumnWidth(FXint column) {
  if (column < 0 || !header_) return 0;
  return header_->getVisibleItemSize(header_->findItemByColumn(column));
}

// Returns 0 for a negative column, a missing header or a column that has no header item, so a
// result of 0 alone does not prove that the column is the first one.
FXint FXKIconList::getColumnOffset(FXint column) {
  if (column < 0 || !header_) return 0;
  const FXint index = header_->findItemByColumn(column);
  return index < 0 ? 0 : header_->getItemOffset(index);
}
