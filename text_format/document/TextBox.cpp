/*
 * Copies whole box trees and answers questions by climbing the parent pointers. Children are held
 * by value in a list, so copying a box copies its subtree by recursion, and each level redirects
 * the parent pointers of its direct children. Style lookup and depth rely on those pointers being
 * right.
 */
#include "text_format/document/TextBox.h"

namespace {

void adoptChildren(TextBox& box) {
  for (TextBox& child : box.children) child.parent = &box;
}

}  // namespace

// Starts from the default members and lets the assignment do the copying, so a new field needs
// adding only there.
TextBox::TextBox(const TextBox& other) { *this = other; }

TextBox& TextBox::operator=(const TextBox& other) {
  if (this == &other) return *this;
  id = other.id;
  textStart = other.textStart;
  textEnd = other.textEnd;
  firstLine = other.firstLine;
  lineEnd = other.lineEnd;
  firstRun = other.firstRun;
  runEnd = other.runEnd;
  minimumWidth = other.minimumWidth;
  preferredWidth = other.preferredWidth;
  width = other.width;
  height = other.height;
  computed = other.computed;
  givenWidth = other.givenWidth;
  runMeasurement = other.runMeasurement;
  alignedX = other.alignedX;
  alignedY = other.alignedY;
  cellPadding = other.cellPadding;
  spacing = other.spacing;
  colspan = other.colspan;
  rowspan = other.rowspan;
  flags = other.flags;
  alignment = other.alignment;
  x = other.x;
  y = other.y;
  w = other.w;
  h = other.h;
  style = other.style ? std::make_unique<TextState>(*other.style) : nullptr;
  children = other.children;
  // The copied children still point to the parent of their originals. Deeper levels were already
  // set right by each child's own copy.
  adoptChildren(*this);
  parent = other.parent;
  backgroundImage = other.backgroundImage ? std::make_unique<BackgroundImage>(*other.backgroundImage) : nullptr;
  for (int i = 0; i < COLOUR_COUNT; ++i) colours[i] = other.colours[i];
  return *this;
}

const TextState* TextBox::inheritedStyle() const {
  // A box without a style of its own takes the nearest one above, so changing an ancestor's style
  // also changes what this box inherits.
  for (const TextBox* box = this; box; box = box->parent)
    if (box->style) return box->style.get();
  return nullptr;
}

int TextBox::depth() const {
  int n = 0;
  for (const TextBox* box = parent; box; box = box->parent) ++n;
  return n;
}
