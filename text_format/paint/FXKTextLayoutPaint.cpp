// Painting of a laid-out document: box backgrounds in tree order, then the
// text lines of each box, each pixel of the area once.
//
// Coordinates are the document's: a caller that shows the document
// elsewhere moves its DC's origin.
#include <algorithm>
#include <climits>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/paint/LinePainter.h"

namespace {

bool intersect(const TextRect& a, const TextRect& b, TextRect& out) {
  const long long left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  const long long right = std::min<long long>(static_cast<long long>(a.x) + a.w, static_cast<long long>(b.x) + b.w);
  const long long bottom = std::min<long long>(static_cast<long long>(a.y) + a.h, static_cast<long long>(b.y) + b.h);
  if (right <= left || bottom <= top) return false;
  out = TextRect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                 static_cast<int>(bottom - top)};
  return true;
}

TextRect rectOf(const TextBox& box) { return TextRect{box.x, box.y, box.w, box.h}; }

}  // namespace

void FXKTextLayout::paint(FX::FXDC& dc, const TextRect& area, bool transparent, FXuint mode) {
  mode = transparent ? (mode | PaintTransparent) : (mode & ~PaintTransparent);
  mode |= PaintLayered;
  LinePainter painter(*this, dc, area, mode);
  if (!transparent) {
    dc.setForeground(painter.documentBackground());
    paintBackground(&rootBox_, dc, area, mode);
  }
  painter.paintBox(rootBox_, area, area);
}

void FXKTextLayout::paintBackground(TextBox*, FX::FXDC& dc, const TextRect& area, FXuint mode) {
  if (area.w <= 0 || area.h <= 0) return;
  LinePainter::fill(dc, area);
  if (!(mode & PaintPrint) && waterImage_ && waterImage_->id()) {
    TextRect water{waterRect_.x - scrollX_, waterRect_.y - scrollY_, waterRect_.w, waterRect_.h};
    TextRect shown;
    if (intersect(water, area, shown))
      dc.drawArea(waterImage_, shown.x - water.x, shown.y - water.y, shown.w, shown.h, shown.x, shown.y);
  }
}

// --- The box tree ----------------------------------------------------------------

void LinePainter::paintBox(TextBox& box, const TextRect& area, const TextRect& outer) {
  if (box.flags & (BOX_SPAN_PLACEHOLDER | BOX_HIDDEN)) return;
  TextRect clip;
  const TextRect& bounds = (box.flags & BOX_ROWSPAN) ? outer : area;
  if (box.parent && !intersect(rectOf(box), bounds, clip)) return;
  if (!box.parent) clip = area;
  if (!(mode_ & FXKTextLayout::PaintTransparent)) {
    paintFill(box, clip);
    paintPicture(box, clip);
  }
  // Children in the order of the tree, layers last. A cell that spans rows
  // reaches over the rows below its own: it is painted after them, when
  // its row's parent has painted every row.
  std::vector<TextBox*> layers, constants;
  const std::size_t late = late_.size();
  for (TextBox& child : box.children) {
    if (child.flags & BOX_LAYER) layers.push_back(&child);
    else if (child.flags & (BOX_CONSTANT_X | BOX_CONSTANT_Y)) constants.push_back(&child);
    else if ((box.flags & BOX_ROW) && (child.flags & BOX_ROWSPAN)) late_.emplace_back(&child, area);
    else paintBox(child, clip, clip);
  }
  if (!(box.flags & BOX_ROW)) {
    std::vector<std::pair<TextBox*, TextRect>> cells(late_.begin() + static_cast<long>(late), late_.end());
    late_.resize(late);
    for (auto& cell : cells) paintBox(*cell.first, cell.second, cell.second);
  }
  // The lines of the box that no child holds.
  int cursor = box.firstLine;
  for (TextBox& child : box.children) {
    if (cursor < child.firstLine) paintLines(box, cursor, child.firstLine, clip);
    cursor = std::max(cursor, child.lineEnd);
  }
  if (cursor < box.lineEnd) paintLines(box, cursor, box.lineEnd, clip);
  // Layers show what lies beneath them: no backgrounds of their own.
  const FXuint mode = mode_;
  mode_ |= FXKTextLayout::PaintTransparent;
  for (TextBox* layer : layers) paintBox(*layer, clip, clip);
  mode_ = mode;
  // Boxes that keep their place are shown moved by the scroll offsets of
  // their constant axes, over what scrolled beneath them.
  for (TextBox* fixed : constants) {
    const int dx = (fixed->flags & BOX_CONSTANT_X) ? layout_.scrollX_ : 0;
    const int dy = (fixed->flags & BOX_CONSTANT_Y) ? layout_.scrollY_ : 0;
    vfx::FXDrawContext shifted(dc_);
    shifted.translate(dx, dy);
    const TextRect moved{clip.x - dx, clip.y - dy, clip.w, clip.h};
    LinePainter painter(layout_, shifted, moved, mode_);
    painter.paintBox(*fixed, moved, moved);
  }
}

void LinePainter::paintFill(TextBox& box, const TextRect& clip) {
  const bool flat = flatStyle();
  FXColor fill = 0;
  if (box.flags & BOX_HIGHLIGHTED) fill = box.colour(TextBox::HOVER_BACK_COLOUR).value();
  if (!fill) fill = box.colour(TextBox::BACK_COLOUR).value();
  const FXColor gradient = box.colour(TextBox::GRADIENT_COLOUR).value();
  if (!fill && !gradient) {
    // An opaque box hides the picture of a box around it.
    if (!(box.flags & BOX_OPAQUE) || !box.parent) return;
    bool pictured = false;
    for (const TextBox* above = box.parent; above && !pictured; above = above->parent)
      pictured = above->backgroundImage && above->backgroundImage->picture;
    if (!pictured) return;
    fill = documentBackground();
  }
  if (!box.parent && !gradient) return;  // the document background is painted already
  TextRect part;
  if (!intersect(rectOf(box), clip, part)) return;
  const FXColor foreground = dc_.getForeground();
  const FXColor background = dc_.getBackground();
  if (flat) {
    dc_.setForeground(stockColour(vfx::FXApp::COLOR_WINDOW));
    fill_(part);
  } else if (gradient && box.w > 0 && box.h > 0) {
    paintGradient(box, part, gradient, fill ? fill : layout_.getBackColor().value());
  } else if (fill) {
    dc_.setForeground(fill);
    fill_(part);
  }
  dc_.setForeground(foreground);
  dc_.setBackground(background);
}

void LinePainter::paintGradient(const TextBox& box, const TextRect& part, FXColor start, FXColor end) {
  const bool vertical = box.flags & BOX_VERTICAL_GRADIENT;
  // The colours at the part's edges; t stays in [0, 1] for a part that
  // passes the box.
  auto at = [&](double t) {
    t = std::max(0.0, std::min(1.0, t));
    auto channel = [&](int shift) {
      const double a = (start >> shift) & 0xff, b = (end >> shift) & 0xff;
      return static_cast<FXColor>(static_cast<int>(a + (b - a) * t + 0.5) & 0xff) << shift;
    };
    return channel(0) | channel(8) | channel(16) | 0xff000000u;
  };
  double t1, t2;
  if (vertical) {
    t1 = double(part.y - box.y) / box.h;
    t2 = double(part.y + part.h - box.y) / box.h;
  } else {
    t1 = double(part.x - box.x) / box.w;
    t2 = double(part.x + part.w - box.x) / box.w;
  }
  dc_.setForeground(at(t1));
  dc_.setBackground(at(t2));
  vfx::FXTheme::GradientFill(dc_, clamped(part), vertical ? 1 : 0);
}

void FXKTextLayout::repaintBox(TextBox* box) {
  if (!box) return;
  TextBox* target = box->parent ? box->parent : box;
  for (int guard = 0; target && guard < kMaxOpenBoxes + 1; ++guard) {
    const bool constant = target->flags & (BOX_CONSTANT_X | BOX_CONSTANT_Y);
    if (constant) {
      update(TextRect{target->x + scrollX_, target->y + scrollY_, target->w, target->h});
      return;
    }
    update(TextRect{target->x, target->y, target->w, target->h});
    // The first ancestor that keeps its place is repainted as well.
    TextBox* above = target->parent;
    while (above && above->parent && !(above->flags & (BOX_CONSTANT_X | BOX_CONSTANT_Y))) above = above->parent;
    if (!above || !above->parent) return;
    target = above;
  }
}

// --- Background pictures ------------------------------------------------------------

void LinePainter::paintPicture(TextBox& box, const TextRect& clip) {
  const BackgroundImage* record = box.backgroundImage.get();
  if (!record) return;
  const bool highlighted = box.flags & BOX_HIGHLIGHTED;
  FX::FXIcon* picture = highlighted && record->hoverPicture ? record->hoverPicture : record->picture;
  const TextRect placed{record->x, record->y, record->w, record->h};
  TextRect part;
  if (!picture || !intersect(placed, clip, part)) return;
  if (flatStyle()) {
    const FXColor foreground = dc_.getForeground();
    dc_.setForeground(stockColour(vfx::FXApp::COLOR_WINDOW));
    fill_(part);
    dc_.setForeground(foreground);
    return;
  }
  // Pictures that are not on the display draw nothing.
  if (!picture->id()) return;
  const int iw = picture->getWidth(), ih = picture->getHeight();
  if (iw <= 0 || ih <= 0) return;
  int stateHeight = ih, offset = 0;
  if ((vfx::fxpictureoptions(picture) & vfx::PICTURE_STATES) && iw != ih) {
    stateHeight = std::max(1, vfx::fxiconheight(picture));
    if (box.flags & BOX_DISABLED) offset = 2 * stateHeight;
    else if (highlighted) offset = stateHeight;
    if (offset + stateHeight > ih) offset = 0;
  }
  const FX::FXRectangle clipRect = clamped(part);
  dc_.setClipRectangle(clipRect);
  if (record->placement & BACKIMAGE_BORDER) {
    const FXuint style = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM |
                         vfx::FXTheme::BORDER_LEFTRIGHT | vfx::FXTheme::BORDER_CENTER | vfx::FXTheme::BORDER_STRETCH |
                         ((box.flags & BOX_OPAQUE) ? 0 : vfx::FXTheme::BORDER_NOCENTER);
    vfx::FXTheme::DrawBorder(dc_, clamped(placed), picture,
                             FX::FXRectangle(0, static_cast<FXshort>(offset), static_cast<FXshort>(iw),
                                             static_cast<FXshort>(stateHeight)),
                             style);
  } else if (record->placement & BACKIMAGE_TILE) {
    const FXuint bits = record->placement;
    int ox = 0, oy = 0;
    if (bits & BACKIMAGE_LEFT) ox = iw - placed.w % iw;
    else if (bits & BACKIMAGE_CENTER) ox = (iw / 2 + iw) - (placed.w % (2 * iw)) / 2;
    if (bits & BACKIMAGE_BOTTOM) oy = ih - placed.h % ih;
    else if (bits & BACKIMAGE_MIDDLE) oy = (ih / 2 + ih) - (placed.h % (2 * ih)) / 2;
    vfx::FXTheme::Tile(dc_, clamped(placed), picture, ox, oy);
  } else {
    vfx::fxdrawpicturearea(dc_, picture, 0, offset, iw, stateHeight, placed.x, placed.y);
  }
  dc_.clearClipRectangle();
}
