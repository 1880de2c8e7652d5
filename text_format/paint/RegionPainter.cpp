#include "text_format/paint/RegionPainter.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "text_format/paint/LinePainter.h"

using vfx::FXDrawContext;
using vfx::FXRect32;
using vfx::FXRegion32;

namespace {

constexpr FXuint kConstant = BOX_CONSTANT_X | BOX_CONSTANT_Y;

bool transparentMode(FXuint mode) {
  return (mode & FXKTextLayout::PaintTransparent) == FXKTextLayout::PaintTransparent;
}

/// Moves the DC's origin for a scope.
class OriginShift {
public:
  OriginShift(FXDrawContext& dc, FXint dx, FXint dy) : dc_(dc), saved_(dc.getOrigin()) { dc.translate(dx, dy); }
  ~OriginShift() { dc_.setOrigin(saved_); }

private:
  FXDrawContext& dc_;
  vfx::FXPoint32 saved_;
};

/// Sets or clears a picture's composing bit for one drawing.
class PicturePhase {
public:
  PicturePhase(FX::FXImage* picture, int phase) : picture_(picture), saved_(vfx::fxpictureoptions(picture)) {
    vfx::fxsetpictureoptions(picture, phase == 0 ? (saved_ | vfx::PICTURE_OVERBACK) : (saved_ & ~vfx::PICTURE_OVERBACK));
  }
  ~PicturePhase() { vfx::fxsetpictureoptions(picture_, saved_); }

private:
  FX::FXImage* picture_;
  FXuint saved_;
};

/// A rectangle of document coordinates handed to FOX's 16-bit calls: the
/// origin is moved to its corner first, so only its size must fit.
FX::FXRectangle atOrigin(const FXRect32& rect) {
  return FX::FXRectangle(0, 0, static_cast<FXshort>(std::min(rect.w, vfx::FX16_MAX)),
                         static_cast<FXshort>(std::min(rect.h, vfx::FX16_MAX)));
}

FXColor mix(FXColor start, FXColor end, double t) {
  t = std::max(0.0, std::min(1.0, t));
  auto channel = [&](int shift) {
    const double a = (start >> shift) & 0xff, b = (end >> shift) & 0xff;
    return static_cast<FXColor>(static_cast<long>(std::lround(a + (b - a) * t)) & 0xff) << shift;
  };
  return channel(0) | channel(8) | channel(16) | 0xff000000u;
}

}  // namespace

// --- The region walk -----------------------------------------------------------

void RegionPainter::paintBox(TextBox& box, FXRegion32 region, FXDrawContext& dc, const FXRect32& bounds,
                             FXuint mode) {
  if (box.flags & (BOX_SPAN_PLACEHOLDER | BOX_HIDDEN)) return;
  // A box that keeps its place is drawn moved by the scroll offsets.
  const FXint dx = (box.flags & BOX_CONSTANT_X) ? layout_.scrollX_ : 0;
  const FXint dy = (box.flags & BOX_CONSTANT_Y) ? layout_.scrollY_ : 0;
  OriginShift shift(dc, dx, dy);
  region.offset(-dx, -dy);
  const FXRect32 r = bounds.moved(-static_cast<std::int64_t>(dx), -static_cast<std::int64_t>(dy));

  // The target: off-screen for a layered box when the DC allows it. Text
  // drawn over "what the DC holds" cannot be composed off-screen.
  const bool layered = (mode & FXKTextLayout::PaintLayered) || box.backgroundImage;
  const FXuint childMode = layered ? (mode | FXKTextLayout::PaintLayered) : (mode & ~FXKTextLayout::PaintLayered);
  FXDrawContext* target = &dc;
  std::unique_ptr<FX::FXImage> image;
  std::unique_ptr<FXDrawContext> onImage;
  if (layered && !transparentMode(mode) && dc.queryCapability(FXDrawContext::CAPS_OFFSCREEN) &&
      !dc.queryCapability(FXDrawContext::CAPS_PRINTER) && !dc.queryCapability(FXDrawContext::CAPS_COMPOSE)) {
    if (r.empty()) return;
    FX::FXApp* app = layout_.getApp();
    if (app) image.reset(FXDrawContext::createOffscreenImage(app, r.w, r.h));
    // Without a display there is no image to paint on: straight then.
    if (image && image->id()) {
      onImage = std::make_unique<FXDrawContext>(image.get());
      onImage->setOrigin(-r.x, -r.y);
      if (dc.getFont()) onImage->setFont(dc.getFont());
      target = onImage.get();
    } else {
      image.reset();
    }
  }

  // Children, each taking its part out of the region.
  FXRegion32 layerRegion, constantRegion, placeholderRegion, lateRegion;
  std::vector<TextBox*> layers, constants, placeholders, late;
  FXRect32 reach = region.bounds();
  for (TextBox& child : box.children) {
    if (region.empty()) break;
    if (child.flags & BOX_HIDDEN) continue;
    const bool constant = child.flags & kConstant;
    const bool placeholder = child.flags & BOX_SPAN_PLACEHOLDER;
    TextBox* cell = placeholder ? spanningCell(child) : nullptr;
    const FXRect32 rect = constant ? shown(rectOf(child), child.flags) : cell ? rectOf(*cell) : rectOf(child);
    // A row reaches as far down as its cells that span the rows below it:
    // the spacing between those rows is the spanning cell's too.
    FXRegion32 shape;
    if (child.flags & BOX_ROW) {
      for (const TextBox& spanning : child.children)
        if ((spanning.flags & BOX_ROWSPAN) && !(spanning.flags & (BOX_HIDDEN | BOX_SPAN_PLACEHOLDER)))
          shape += rectOf(spanning);
      if (!shape.empty()) shape += rect;
    }
    if (!(shape.empty() ? rect : shape.bounds()).overlaps(reach)) continue;
    if (child.flags & BOX_LAYER) {
      const FXRegion32 part = within(region, rect);
      if (part.empty()) continue;
      layerRegion += part;
      layers.push_back(&child);
      continue;
    }
    if (placeholder && !cell) continue;
    const FXRegion32 part = shape.empty() ? within(region, rect) : region * shape;
    if (part.empty()) continue;
    if (constant) {
      constantRegion += part;
      constants.push_back(&child);
    } else if (cell) {
      placeholderRegion += part;
      placeholders.push_back(cell);
    } else if (child.flags & BOX_ROWSPAN) {
      lateRegion += part;
      late.push_back(&child);
    } else {
      target->setClipRegion(part);
      paintBox(child, part, *target, part.bounds(), childMode);
    }
    region -= part;
    reach = region.bounds();
  }
  const bool collected = !layers.empty() || !constants.empty() || !placeholders.empty() || !late.empty();

  if (!region.empty() || collected) {
    // Backgrounds and lines over what no child covers.
    if (!region.empty()) {
      target->setClipRegion(region);
      if (layered) {
        FXRegion32 remaining = region;
        paintBackgrounds(box, *target, region, remaining, mode, true, box.flags & kConstant);
        target->setClipRegion(region);
      }
      if (box.firstLine < box.lineEnd) {
        // The last line that fits is the request's, not that of the part
        // being repainted: a partial repaint puts "..." where a whole one did.
        const FXRect32 fit = (mode & FXKTextLayout::PaintEllipsis) ? rectOf(box).intersect(request_) : r;
        const TextRect area{fit.x, fit.y, fit.w, fit.h};
        LinePainter lines(layout_, *target, area, childMode);
        int cursor = box.firstLine;
        for (TextBox& child : box.children) {
          if (cursor < child.firstLine) lines.paintLines(box, cursor, child.firstLine, area);
          cursor = std::max(cursor, child.lineEnd);
        }
        if (cursor < box.lineEnd) lines.paintLines(box, cursor, box.lineEnd, area);
      }
    }
    // Then what was collected, each part once.
    const auto paintParts = [&](const std::vector<TextBox*>& boxes, FXRegion32& collectedRegion, FXuint partMode,
                                bool constantBoxes) {
      region -= collectedRegion;
      for (TextBox* part : boxes) {
        if (collectedRegion.empty()) break;
        const FXRect32 rect = constantBoxes ? shown(rectOf(*part), part->flags) : rectOf(*part);
        const FXRegion32 piece = within(collectedRegion, rect);
        if (piece.empty()) continue;
        target->setClipRegion(piece);
        paintBox(*part, piece, *target, piece.bounds(), partMode);
        collectedRegion -= piece;
      }
    };
    paintParts(late, lateRegion, childMode, false);
    paintParts(placeholders, placeholderRegion, childMode, false);
    paintParts(constants, constantRegion, childMode, true);
    // Layers show what lies beneath them: nothing behind their text.
    paintParts(layers, layerRegion, (mode & ~FXKTextLayout::PaintLayered) | FXKTextLayout::PaintTransparent, false);
  }

  if (onImage) {
    onImage.reset();
    dc.drawImage(image.get(), r.x, r.y);
  }
}

TextBox* RegionPainter::spanningCell(TextBox& placeholder) const {
  // The placeholder's parent is its cell; a copied tree keeps only the id.
  TextBox* parent = placeholder.parent;
  if (parent && parent->id == placeholder.id && !(parent->flags & BOX_SPAN_PLACEHOLDER)) return parent;
  TextBox* table = parent && parent->parent ? parent->parent : nullptr;
  if (!table) return nullptr;
  for (TextBox& row : table->children)
    for (TextBox& cell : row.children)
      if (cell.id == placeholder.id && !(cell.flags & BOX_SPAN_PLACEHOLDER)) return &cell;
  return nullptr;
}

FXRect32 RegionPainter::shown(const FXRect32& rect, FXuint flags) const {
  return rect.moved((flags & BOX_CONSTANT_X) ? layout_.scrollX_ : 0, (flags & BOX_CONSTANT_Y) ? layout_.scrollY_ : 0);
}

// --- Backgrounds -------------------------------------------------------------------

FXColor RegionPainter::fillColour(TextBox& box) const {
  TextState& state = layout_.currentState_;
  FXColor fill = 0;
  if (box.flags & BOX_HIGHLIGHTED) {
    fill = state.colour(TextState::HOVER_BACK_COLOUR).value();
    if (!fill) fill = box.colour(TextBox::HOVER_BACK_COLOUR).value();
  }
  if (!fill) fill = state.colour(TextState::BACK_COLOUR).value();
  if (!fill) fill = box.colour(TextBox::BACK_COLOUR).value();
  if (!fill) fill = LinePainter::documentBackground(layout_);
  return fill;
}

void RegionPainter::paintBackgrounds(TextBox& box, FXDrawContext& dc, const FXRegion32& clip, FXRegion32& remaining,
                                     FXuint mode, bool setColours, FXuint constants) {
  const bool flat = LinePainter::flatStyle(layout_);
  const bool transparent = transparentMode(mode);
  if (setColours) {
    const FXColor fill = fillColour(box);
    dc.setBackground(fill);
    dc.setForeground(fill);
  }
  // A box that is not opaque shows what its parent shows. Over the DC's
  // own content (transparent) that is there already.
  if (box.parent && !(box.flags & BOX_OPAQUE) && !transparent)
    paintBackgrounds(*box.parent, dc, clip, remaining, mode, false, box.flags & kConstant);

  // The water image keeps its place in the view.
  FX::FXImage* water = layout_.waterImage_;
  if (water && !(mode & FXKTextLayout::PaintPrint) && !flat && !transparent && !(box.flags & BOX_OPAQUE)) {
    const TextRect& w = layout_.waterRect_;
    const FXRect32 placed = FXRect32(w.x, w.y, w.w, w.h)
                                .moved((constants & BOX_CONSTANT_X) ? 0 : layout_.scrollX_,
                                       (constants & BOX_CONSTANT_Y) ? 0 : layout_.scrollY_);
    const FXRegion32 part = within(remaining, placed);
    if (!part.empty()) {
      dc.setClipRegion(part);
      drawWater(dc, water, placed, part.bounds());
      dc.setClipRegion(clip);
      remaining -= part;
    }
  }

  // The picture: phase 0 where nothing is painted yet, phase 1 over what
  // an ancestor's background painted.
  const BackgroundImage* record = box.backgroundImage.get();
  if (record && (record->picture || ((box.flags & BOX_HIGHLIGHTED) && record->hoverPicture))) {
    const FXRect32 placed = FXRect32(record->x, record->y, record->w, record->h).intersect(clip.bounds());
    if (!placed.empty()) {
      FXRegion32 over = clip;
      if (!transparent) {
        const FXRegion32 first = within(remaining, placed);
        if (!first.empty()) {
          dc.setClipRegion(first);
          drawPicture(dc, box, 0);
          over -= first;
          remaining -= first;
        }
      }
      over = within(over, placed);
      if (!over.empty()) {
        dc.setClipRegion(over);
        drawPicture(dc, box, 1);
      }
      dc.setClipRegion(clip);
    }
  }

  // The fill: the box's own gradient, an ancestor's, or its colour.
  if (!setColours || transparent || remaining.empty()) return;
  const TextBox* gradient = nullptr;
  if (box.colour(TextBox::GRADIENT_COLOUR).value()) {
    gradient = &box;
  } else {
    for (TextBox* above = box.parent; above && above->parent && !gradient; above = above->parent)
      if (above->colour(TextBox::GRADIENT_COLOUR).value()) gradient = above;
  }
  if (gradient) {
    dc.setClipRegion(remaining);
    paintGradient(*gradient, dc, rectOf(box));
    dc.setClipRegion(clip);
  } else {
    const FXColor foreground = dc.getForeground();
    if (flat) dc.setForeground(LinePainter::stockColour(layout_, vfx::FXApp::COLOR_WINDOW));
    dc.fillRegion(remaining);
    dc.setForeground(foreground);
  }
  remaining.reset();
}

void RegionPainter::paintGradient(const TextBox& box, FXDrawContext& dc, const FXRect32& rect) {
  const FXColor foreground = dc.getForeground();
  const FXColor background = dc.getBackground();
  // Only the part that the clip lets through is worked out, so a tall box
  // costs no more than the window.
  FXRect32 part = rect.intersect(dc.getClipRegion().bounds());
  if (part.empty()) return;
  if (LinePainter::flatStyle(layout_)) {
    dc.setForeground(LinePainter::stockColour(layout_, vfx::FXApp::COLOR_WINDOW));
    dc.fillRectangle(part.x, part.y, part.w, part.h);
    dc.setForeground(foreground);
    return;
  }
  TextBox& source = const_cast<TextBox&>(box);
  const FXColor start = source.colour(TextBox::GRADIENT_COLOUR).value();
  // A box without a colour of its own runs to the fill colour.
  const FXColor end = source.colour(TextBox::BACK_COLOUR).value() ? source.colour(TextBox::BACK_COLOUR).value() : background;
  const bool vertical = box.flags & BOX_VERTICAL_GRADIENT;
  FXColor from = start, to = end;
  if (box.w <= 0 || box.h <= 0) {
    to = from;  // no extent to run over: the start colour
  } else {
    if (vertical && part.bottom() > static_cast<std::int64_t>(box.y) + box.h) {
      // Below the box the fill colour stands.
      const FXRect32 below =
          FXRect32::fromEdges(part.left(), std::max<std::int64_t>(part.top(), static_cast<std::int64_t>(box.y) + box.h),
                              part.right(), part.bottom());
      dc.fillRectangle(below.x, below.y, below.w, below.h);
      part = FXRect32::fromEdges(part.left(), part.top(), part.right(), below.top());
      if (part.empty()) return;
    }
    const double t1 = vertical ? double(part.top() - box.y) / box.h : double(part.left() - box.x) / box.w;
    const double t2 = vertical ? double(part.bottom() - box.y) / box.h : double(part.right() - box.x) / box.w;
    from = mix(start, end, t1);
    to = mix(start, end, t2);
  }
  dc.setForeground(from);
  if (to) dc.setBackground(to);
  {
    OriginShift corner(dc, part.x, part.y);
    vfx::FXTheme::GradientFill(dc, atOrigin(part), vertical ? 1 : 0);
  }
  dc.setForeground(foreground);
  dc.setBackground(background);
}

void RegionPainter::drawPicture(FXDrawContext& dc, TextBox& box, int phase) {
  const BackgroundImage* record = box.backgroundImage.get();
  if (!record) return;
  const FXRect32 placed(record->x, record->y, record->w, record->h);
  if (LinePainter::flatStyle(layout_)) {
    const FXColor foreground = dc.getForeground();
    dc.setForeground(LinePainter::stockColour(layout_, vfx::FXApp::COLOR_WINDOW));
    dc.fillRectangle(placed.x, placed.y, placed.w, placed.h);
    dc.setForeground(foreground);
    return;
  }
  const bool highlighted = box.flags & BOX_HIGHLIGHTED;
  FX::FXIcon* picture = highlighted && record->hoverPicture ? record->hoverPicture : record->picture;
  // Pictures that are not on the display draw nothing.
  if (!picture || !picture->id()) return;
  const int iw = picture->getWidth(), ih = picture->getHeight();
  if (iw <= 0 || ih <= 0 || placed.empty()) return;
  int stateHeight = ih, offset = 0;
  if ((vfx::fxpictureoptions(picture) & vfx::PICTURE_STATES) && iw != ih) {
    stateHeight = std::max(1, std::min(ih, vfx::fxiconheight(picture)));
    if (box.flags & BOX_DISABLED) offset = 2 * stateHeight;
    else if (highlighted) offset = stateHeight;
    if (offset + stateHeight > ih) offset = 0;
  }
  PicturePhase composing(picture, phase);
  const FXuint bits = record->placement;
  if (bits & BACKIMAGE_BORDER) {
    FXuint style = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM | vfx::FXTheme::BORDER_LEFTRIGHT |
                   vfx::FXTheme::BORDER_CENTER | vfx::FXTheme::BORDER_STRETCH;
    if (phase != 0 && !(box.flags & BOX_OPAQUE)) style |= vfx::FXTheme::BORDER_NOCENTER;
    OriginShift corner(dc, placed.x, placed.y);
    vfx::FXTheme::DrawBorder(dc, atOrigin(placed), picture,
                             FX::FXRectangle(0, static_cast<FXshort>(offset), static_cast<FXshort>(iw),
                                             static_cast<FXshort>(stateHeight)),
                             style);
  } else if (bits & BACKIMAGE_TILE) {
    int ox = 0, oy = 0;
    if (bits & BACKIMAGE_LEFT) ox = iw - placed.w % iw;
    else if (bits & BACKIMAGE_CENTER) ox = (iw / 2 + iw) - (placed.w % (2 * iw)) / 2;
    if (bits & BACKIMAGE_BOTTOM) oy = ih - placed.h % ih;
    else if (bits & BACKIMAGE_MIDDLE) oy = (ih / 2 + ih) - (placed.h % (2 * ih)) / 2;
    // Tiles start ox, oy before the box's corner; only those that reach
    // the clip are drawn.
    const FXRect32 part = placed.intersect(dc.getClipRegion().bounds());
    if (part.empty()) return;
    const std::int64_t firstX = static_cast<std::int64_t>(placed.x) - ox;
    const std::int64_t firstY = static_cast<std::int64_t>(placed.y) - oy;
    const FXint phaseX = static_cast<FXint>((part.left() - firstX) % iw);
    const FXint phaseY = static_cast<FXint>((part.top() - firstY) % ih);
    OriginShift corner(dc, part.x, part.y);
    vfx::FXTheme::Tile(dc, atOrigin(part), picture, phaseX, phaseY);
  } else {
    vfx::fxdrawpicturearea(dc, picture, 0, offset, iw, stateHeight, placed.x, placed.y);
  }
}

void RegionPainter::drawWater(FX::FXDC& dc, FX::FXImage* water, const FXRect32& placed, const FXRect32& part) {
  const FXRect32 shown = placed.intersect(part);
  if (!water || !water->id() || shown.empty()) return;
  dc.drawArea(water, static_cast<FXint>(shown.left() - placed.left()), static_cast<FXint>(shown.top() - placed.top()),
              shown.w, shown.h, shown.x, shown.y);
}
