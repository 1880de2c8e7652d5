// The browser view's moves between item elements: to the selectable
// neighbour in display order, and in a direction on the screen.
#include "browser_views/view/FXKBrowserView.h"

using vfx::FXint;

FXKBrowserView::ItemIterator FXKBrowserView::previousSelectable() {
  if (isEmpty()) return end();
  FXKBrowserViewItem* item = asViewItem(current_);
  ItemIterator it = item ? findElementIterator(item) : end();
  const ItemIterator first = begin();
  if (it == first) return it;
  // Back one element at a time; the first element ends the walk, whether
  // it may be selected or not.
  for (--it; !(it == first); --it)
    if (canSelectElement(*it)) return it;
  return first;
}

FXKBrowserView::ItemIterator FXKBrowserView::nextSelectable() {
  if (isEmpty()) return end();
  if (!current_) return begin();
  FXKBrowserViewItem* item = asViewItem(current_);
  if (!item) return end();
  ItemIterator it = findElementIterator(item);
  if (it.atEnd()) return end();
  for (++it; !it.atEnd(); ++it)
    if (canSelectItem((*it)->getItem())) return it;
  return end();
}

FXKBrowserView::ItemIterator FXKBrowserView::navigate(FXint direction) {
  if (isEmpty()) return end();
  if (!current_) return begin();
  return findNearest(current_, direction);
}

FXKBrowserView::ItemIterator FXKBrowserView::findNearest(FXKTerminal* element, FXint direction) {
  if (!element) return end();
  vfx::FXRect32 origin(0, 0, element->getWidth(), element->getHeight());
  element->getNavigationRect(origin, direction);
  FXKNavigationSearch search;
  search.originLeft = origin.x;
  search.originRight = static_cast<std::int64_t>(origin.x) + origin.w;
  search.originTop = origin.y;
  search.originBottom = static_cast<std::int64_t>(origin.y) + origin.h;
  // Each answer of true is nearer than the ones before: the last one wins.
  ItemIterator best = end();
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if (*it != element && (*it)->navigationCandidate(search, direction, FXKTerminal::PASS_OVERLAP)) best = it;
  for (ItemIterator it = begin(); !it.atEnd(); ++it)
    if (*it != element) (*it)->navigationCandidate(search, direction, FXKTerminal::PASS_BAND);
  return best;
}
