// The paint entry: the document painted by regions (RegionPainter), then
// what the request holds outside the root box.
//
// Coordinates are the document's: a caller that shows the document
// elsewhere moves its DC's origin.
#include <memory>

#include "text_format/document/FXKTextLayout.h"
#include "text_format/paint/LinePainter.h"
#include "text_format/paint/RegionPainter.h"

void FXKTextLayout::paint(FX::FXDC& target, const TextRect& area, bool transparent, FXuint mode) {
  auto* context = dynamic_cast<vfx::FXDrawContext*>(&target);
  std::unique_ptr<vfx::FXDrawContext> wrapped;
  if (!context) {
    wrapped = std::make_unique<vfx::FXDrawContext>(target);
    context = wrapped.get();
  }
  vfx::FXDrawContext& dc = *context;
  const vfx::FXRect32 rect(area.x, area.y, area.w, area.h);
  const vfx::FXRect32 r = rect.intersect(RegionPainter::rectOf(rootBox_));
  const vfx::FXRegion32 clip = dc.getClipRegion();
  mode = transparent ? (mode | PaintTransparent) : (mode & ~PaintTransparent);
  if (!waterImage_ && transparent && LinePainter::flatStyle(*this))
    mode &= ~PaintLayered;
  else
    mode |= PaintLayered;
  // The root box sits at the document's origin: no translation is needed.
  const vfx::FXRegion32 region = RegionPainter::within(clip, r);
  if (!region.empty()) {
    dc.setClipRegion(region);
    RegionPainter(*this, r).paintBox(rootBox_, region, dc, region.bounds(), mode);
  }
  if (!transparent) {
    // The part of the request outside the root box.
    const vfx::FXRegion32 outside = RegionPainter::within(clip, rect) - vfx::FXRegion32(r);
    if (!outside.empty()) {
      dc.setClipRegion(outside);
      const FXColor back = LinePainter::documentBackground(*this);
      dc.setForeground(back);
      dc.setBackground(back);
      paintBackground(&rootBox_, dc, area, mode);
    }
  }
  dc.setClipRegion(clip);
}

void FXKTextLayout::paintBackground(TextBox*, FX::FXDC& dc, const TextRect& area, FXuint mode) {
  if (area.w <= 0 || area.h <= 0) return;
  vfx::FXRegion32 rest(area.x, area.y, area.w, area.h);
  if (!(mode & PaintPrint) && waterImage_ && !LinePainter::flatStyle(*this)) {
    const vfx::FXRect32 water =
        vfx::FXRect32(waterRect_.x, waterRect_.y, waterRect_.w, waterRect_.h).moved(scrollX_, scrollY_);
    const vfx::FXRect32 shown = water.intersect(vfx::FXRect32(area.x, area.y, area.w, area.h));
    if (!shown.empty() && waterImage_->id()) {
      RegionPainter::drawWater(dc, waterImage_, water, shown);
      rest -= shown;
    }
  }
  if (auto* context = dynamic_cast<vfx::FXDrawContext*>(&dc)) {
    context->fillRegion(rest);
    return;
  }
  for (const vfx::FXRect32& part : rest.rectangles()) dc.fillRectangle(part.x, part.y, part.w, part.h);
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
