/*
 * Gives embedded objects their measuring cache, their placement and their calls back to the
 * layout. In the cache -1 means not yet measured.
 */
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"

void FXKTextLayout::primitive::resetSizeCache() {
  for (int& value : sizeCache) value = -1;
}

int FXKTextLayout::primitive::cachedWidth() {
  // The flag is read at each call and each kind of width has its own slot.
  int& slot = (flags & NATURAL_WIDTH) ? sizeCache[NATURAL] : sizeCache[SET];
  if (slot == -1) slot = (flags & NATURAL_WIDTH) ? getNaturalWidth() : getLayoutWidth();
  return slot;
}

int FXKTextLayout::primitive::cachedHeightForWidth(int w) {
  auto heightIn = [&](int& slot) {
    if (slot == -1) slot = getHeightForWidth(w);
    return slot;
  };
  // Heights are kept for the natural width, the set width and one other. With a set width of 200,
  // asking for 200 uses HEIGHT_SET; asking for 150 and then 120 leaves only 120 in the third pair.
  // A width of -1 is measured each time, since it would match an empty slot.
  if (sizeCache[NATURAL] != -1 && sizeCache[NATURAL] == w) return heightIn(sizeCache[HEIGHT_NATURAL]);
  if (w != -1 && w == sizeCache[SET]) return heightIn(sizeCache[HEIGHT_SET]);
  if (w != -1 && w == sizeCache[OTHER_WIDTH] && sizeCache[HEIGHT_OTHER] != -1) return sizeCache[HEIGHT_OTHER];
  sizeCache[OTHER_WIDTH] = w;
  sizeCache[HEIGHT_OTHER] = getHeightForWidth(w);
  return sizeCache[HEIGHT_OTHER];
}

void FXKTextLayout::primitive::detach() {
  if (layout) layout->detachPrimitive(this);
}

void FXKTextLayout::primitive::repaint() {
  if (layout) layout->updateDocumentRect(TextRect{x, y, width, height});
}

void FXKTextLayout::primitive::setRect(int nx, int ny, int nw, int nh) {
  x = nx;
  y = ny;
  width = nw;
  height = nh;
}
