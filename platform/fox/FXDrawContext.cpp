/*
 * Drawing calls add the origin in 64 bits, drop what misses the clip's bounds and hand the rest to
 * the wrapped DC. The origin is added once, just before the target is reached, so a method that
 * leans on another, as fillRegion does on fillRectangle, passes origin coordinates. clip_ and
 * bounds_ are kept in device coordinates; once the context is built, a change of clip_ must be
 * followed by applyClip, which sends it down through nested contexts to the plain DC. State
 * setters write the base class's copy as well as the target's, because text measuring reads the
 * font from the base.
 */
#include "platform/fox/FXDrawContext.h"

#include <algorithm>
#include <cmath>

namespace vfx {

namespace {

bool fits16(std::int64_t v) { return v >= FX16_MIN && v <= FX16_MAX; }

bool rectFits16(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  return fits16(l) && fits16(t) && fits16(r) && fits16(b);
}

FXRect32 clipRectOf(const FX::FXDC& dc) {
  return FXRect32(dc.getClipX(), dc.getClipY(), dc.getClipWidth(), dc.getClipHeight());
}

// Cuts the segment to the rectangle [l, r] x [t, b] (Liang and Barsky);
// false when nothing of it is inside.
bool clipSegment(double& x1, double& y1, double& x2, double& y2, double l, double t, double r, double b) {
  // t0 and t1 are the fractions of the segment where its inside part starts and ends. From (0, 5)
  // to (100, 5) in [10, 20] x [0, 10], the left edge gives t0 = 0.1 and the right edge t1 = 0.2,
  // so x runs from 10 to 20.
  double t0 = 0.0, t1 = 1.0;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - l, r - x1, y1 - t, b - y1};
  for (int i = 0; i < 4; ++i) {
    // Parallel to this edge: the segment is wholly on one side of it, and dividing by p would be a
    // division by zero.
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
      continue;
    }
    const double u = q[i] / p[i];
    // A negative p means the segment enters through this edge, a positive one that it leaves.
    // Entering after it has left, or leaving before it has entered, means it misses the rectangle.
    if (p[i] < 0.0) {
      if (u > t1) return false;
      t0 = std::max(t0, u);
    } else {
      if (u < t0) return false;
      t1 = std::min(t1, u);
    }
  }
  // Both ends are computed from the original start, so it is kept before x1 and y1 are
  // overwritten.
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx;
  y1 = oy + t0 * dy;
  x2 = ox + t1 * dx;
  y2 = oy + t1 * dy;
  return true;
}

}  // namespace

FXDrawContext::FXDrawContext(FX::FXDC& target)
    : FX::FXDC(target.getApp()), target_(&target), bounds_(clipRectOf(target)), clip_(bounds_) {
  // The base class's setters are named outright: this class's own would send the values straight
  // back to the target they came from.
  FX::FXDC::setForeground(target.getForeground());
  FX::FXDC::setBackground(target.getBackground());
  FX::FXDC::setFont(target.getFont());
  FX::FXDC::setFunction(target.getFunction());
  // Over another context of the layer the clip keeps its shape, not only
  // its bounds.
  // (This context's device coordinates are the wrapped one's own.)
  if (auto* context = dynamic_cast<FXDrawContext*>(&target)) {
    // The clip rectangle read from a wrapped context is in that context's device coordinates,
    // while getClipRegion answers in its origin's, which are the device coordinates here. With a
    // wrapped origin of (10, 20), a clip at (10, 20) becomes one at (0, 0), so bounds_ is taken
    // anew as well.
    nested_ = context;
    clip_ = context->getClipRegion();
    bounds_ = clip_.bounds();
  }
  clip = clip_.bounds().toFX();
}

// own_ holds the DC opened on the image and frees it with the context; target_ merely points at
// it. clip_ is built from bounds_, which relies on bounds_ being declared first in the class.
FXDrawContext::FXDrawContext(FX::FXImage* image)
    : FX::FXDC(image->getApp()),
      own_(new FX::FXDCWindow(image)),
      bounds_(0, 0, image->getWidth(), image->getHeight()),
      clip_(bounds_) {
  target_ = own_.get();
  clip = bounds_.toFX();
}

FXDrawContext::FXDrawContext(FX::FXApp* app, const FXRect32& bounds)
    : FX::FXDC(app), bounds_(bounds), clip_(bounds) {
  clip = bounds_.toFX();
}

FXDrawContext::~FXDrawContext() = default;

FX::FXImage* FXDrawContext::createOffscreenImage(FX::FXApp* app, FXint width, FXint height) {
  // Sizes below 1 are raised to 1, since X11 refuses a pixmap without width or height.
  auto* image = new FX::FXImage(app, nullptr, 0, std::max(1, width), std::max(1, height));
  image->create();
  return image;
}

// --- Clip --------------------------------------------------------------------

void FXDrawContext::setClipRegion(const FXRegion32& region) {
  // The new region replaces the old clip instead of narrowing it, so a clip can grow again, up to
  // bounds_. It is moved by the origin of this moment; a later setOrigin leaves clip_ where it is
  // on the device.
  clip_ = region;
  clip_.offset(ox_, oy_);
  clip_ *= bounds_;
  applyClip();
}

// Undoes the offset with the current origin: a device clip starting at x = 30 reads as 20 when the
// origin is at 10. A region saved here must be set again under the same origin to land in the same
// place.
FXRegion32 FXDrawContext::getClipRegion() const {
  FXRegion32 r = clip_;
  r.offset(-ox_, -oy_);
  return r;
}

// The base's clip field can hold just a rectangle, so it gets the bounds. A nested context is
// called through its FXRegion32 overload, which keeps the shape, adds its own origin, cuts to its
// own bounds and passes the clip further down; its overload for FOX's region would reduce the clip
// to a rectangle.
void FXDrawContext::applyClip() {
  clip = clip_.bounds().toFX();
  // This context's device coordinates are the wrapped context's own.
  if (nested_)
    nested_->setClipRegion(clip_);
  else if (target_)
    target_->setClipRegion(clip_.toFX());
}

void FXDrawContext::fillRegion(const FXRegion32& region) {
  const FXRegion32 saved = clip_;
  FXRegion32 narrowed = region;
  narrowed.offset(ox_, oy_);
  // The fill below covers the whole bounding box; it is the narrowed clip on the target that gives
  // the painted area the region's shape.
  clip_ *= narrowed;
  if (!clip_.empty()) {
    applyClip();
    const FXRect32 b = clip_.bounds();
    // The box is in device coordinates, and fillRectangle adds the origin again, so it is taken
    // off here.
    fillRectangle(fxclamp32(b.left() - ox_), fxclamp32(b.top() - oy_), b.w, b.h);
  }
  // Put back even when nothing was filled, because clip_ has been narrowed by then.
  clip_ = saved;
  applyClip();
}

void FXDrawContext::setClipRegion(const FX::FXRegion& region) {
  const FX::FXRectangle b = region.bounds();
  setClipRegion(FXRegion32(FXRect32(b.x, b.y, b.w, b.h)));
}

void FXDrawContext::setClipRectangle(FXint x, FXint y, FXint w, FXint h) {
  setClipRegion(FXRegion32(FXRect32(x, y, w, h)));
}

void FXDrawContext::setClipRectangle(const FX::FXRectangle& rect) {
  setClipRegion(FXRegion32(FXRect32(rect.x, rect.y, rect.w, rect.h)));
}

void FXDrawContext::clearClipRectangle() {
  // bounds_ is in device coordinates already, so no origin is added.
  clip_ = FXRegion32(bounds_);
  applyClip();
}

// --- Capabilities ------------------------------------------------------------

FXint FXDrawContext::queryCapability(FXuint code) const { return code < 8 ? caps_[code] : 0; }

// Codes past the eight slots are dropped, and queryCapability answers 0 for them.
void FXDrawContext::setCapability(FXuint code, FXint value) {
  if (code < 8) caps_[code] = value;
}

// --- Drawing -----------------------------------------------------------------

FXColor FXDrawContext::readPixel(FXint x, FXint y) {
  const std::int64_t dx = devX(x), dy = devY(y);
  // The clip is not asked here, only the 16-bit range; a point outside it, or a context without a
  // target, reads as 0.
  if (!target_ || !fits16(dx) || !fits16(dy)) return 0;
  return target_->readPixel(static_cast<FXint>(dx), static_cast<FXint>(dy));
}

void FXDrawContext::drawPoint(FXint x, FXint y) {
  const std::int64_t dx = devX(x), dy = devY(y);
  // The clip test takes 32-bit values. Without this check x = 2147483647 with an origin of 10
  // would wrap to a negative column and could be taken for a visible one.
  if (dx > INT32_MAX || dy > INT32_MAX || dx < INT32_MIN || dy < INT32_MIN) return;
  if (!clip_.bounds().contains(static_cast<FXint>(dx), static_cast<FXint>(dy))) return;
  if (target_) target_->drawPoint(static_cast<FXint>(dx), static_cast<FXint>(dy));
}

void FXDrawContext::drawLine(FXint x1, FXint y1, FXint x2, FXint y2) {
  const FXRect32 b = clip_.bounds();
  if (b.empty()) return;
  std::int64_t ax = devX(x1), ay = devY(y1), bx = devX(x2), by = devY(y2);
  // A line ends on its last pixel, so one more column and row count.
  const std::int64_t l = b.left() - 1, t = b.top() - 1, r = b.right(), btm = b.bottom();
  // A quick test of the line's bounding box. A slanted line can pass it and still miss the clip;
  // clipSegment finds that out for the long ones.
  if (std::max(ax, bx) < l || std::min(ax, bx) > r || std::max(ay, by) < t || std::min(ay, by) > btm) return;
  // A line within 16 bits goes on uncut, so its slope is not disturbed by rounded ends. One from x
  // = -100000 to 100000 on a clip 200 wide at 0 is cut to -1 .. 200.
  if (!rectFits16(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by))) {
    double fx1 = static_cast<double>(ax), fy1 = static_cast<double>(ay);
    double fx2 = static_cast<double>(bx), fy2 = static_cast<double>(by);
    if (!clipSegment(fx1, fy1, fx2, fy2, static_cast<double>(l), static_cast<double>(t), static_cast<double>(r),
                     static_cast<double>(btm)))
      return;
    ax = std::llround(fx1);
    ay = std::llround(fy1);
    bx = std::llround(fx2);
    by = std::llround(fy2);
  }
  if (target_)
    target_->drawLine(static_cast<FXint>(ax), static_cast<FXint>(ay), static_cast<FXint>(bx), static_cast<FXint>(by));
}

void FXDrawContext::drawRectangle(FXint x, FXint y, FXint w, FXint h) {
  // Zero is allowed, unlike in fillRectangle: the outline covers w + 1 columns and h + 1 rows, so
  // a width of 0 still leaves a vertical line.
  if (w < 0 || h < 0) return;
  const std::int64_t l = devX(x), t = devY(y), r = l + w, b = t + h;
  const FXRect32 outline = FXRect32::fromEdges(l, t, r + 1, b + 1);
  if (!outline.overlaps(clip_.bounds())) return;
  if (rectFits16(l, t, r, b)) {
    if (target_) target_->drawRectangle(static_cast<FXint>(l), static_cast<FXint>(t), w, h);
    return;
  }
  // Too big for FOX: its four edges, each cut to the clip.
  drawLine(x, y, fxclamp32(static_cast<std::int64_t>(x) + w), y);
  // The edges are given in origin coordinates, as drawLine adds the origin itself. The sums are
  // made in 64 bits and clamped, since x + w may not fit an FXint.
  drawLine(x, fxclamp32(static_cast<std::int64_t>(y) + h), fxclamp32(static_cast<std::int64_t>(x) + w),
           fxclamp32(static_cast<std::int64_t>(y) + h));
  drawLine(x, y, x, fxclamp32(static_cast<std::int64_t>(y) + h));
  drawLine(fxclamp32(static_cast<std::int64_t>(x) + w), y, fxclamp32(static_cast<std::int64_t>(x) + w),
           fxclamp32(static_cast<std::int64_t>(y) + h));
}

void FXDrawContext::fillRectangle(FXint x, FXint y, FXint w, FXint h) {
  if (w <= 0 || h <= 0) return;
  // A fill can be cut without changing its look, so just the visible part is sent: x = -50000 and
  // w = 100000 on a clip of 0 .. 200 becomes a fill 200 wide at 0.
  const FXRect32 d = FXRect32::fromEdges(devX(x), devY(y), devX(x) + w, devY(y) + h).intersect(clip_.bounds());
  if (d.empty()) return;
  if (target_) target_->fillRectangle(d.x, d.y, d.w, d.h);
}

void FXDrawContext::drawFocusRectangle(FXint x, FXint y, FXint w, FXint h) {
  if (w <= 0 || h <= 0) return;
  const std::int64_t l = devX(x), t = devY(y);
  if (!FXRect32::fromEdges(l, t, l + w, t + h).overlaps(clip_.bounds())) return;
  // A dotted frame cut in pieces would lose its phase: drawn only whole.
  if (!rectFits16(l, t, l + w, t + h)) return;
  if (target_) target_->drawFocusRectangle(static_cast<FXint>(l), static_cast<FXint>(t), w, h);
}

void FXDrawContext::drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx,
                             FXint dy) {
  if (!source || sw <= 0 || sh <= 0) return;
  const std::int64_t l = devX(dx), t = devY(dy);
  const FXRect32 d = FXRect32::fromEdges(l, t, l + sw, t + sh).intersect(clip_.bounds());
  if (d.empty()) return;
  // The source corner moves by as much as was cut from the left and top. An area 100 wide bound
  // for device x = -30, with the clip starting at 0, is read from sx + 30 and is 70 wide.
  if (target_)
    target_->drawArea(source, static_cast<FXint>(sx + (d.x - l)), static_cast<FXint>(sy + (d.y - t)), d.w, d.h, d.x,
                      d.y);
}

void FXDrawContext::drawArea(const FX::FXDrawable* source, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx,
                             FXint dy, FXint dw, FXint dh) {
  if (!source || sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  const std::int64_t l = devX(dx), t = devY(dy);
  // Cutting a stretched copy could call for a fraction of a source pixel: half of 3 pixels
  // stretched to 100 is 1.5.
  if (!FXRect32::fromEdges(l, t, l + dw, t + dh).overlaps(clip_.bounds())) return;
  // A stretched copy is passed only whole; the clip cuts it on the display.
  if (!rectFits16(l, t, l + dw, t + dh)) return;
  if (target_) target_->drawArea(source, sx, sy, sw, sh, static_cast<FXint>(l), static_cast<FXint>(t), dw, dh);
}

void FXDrawContext::drawImage(const FX::FXImage* image, FXint dx, FXint dy) {
  if (!image) return;
  const std::int64_t l = devX(dx), t = devY(dy);
  const FXint w = image->getWidth(), h = image->getHeight();
  if (!FXRect32::fromEdges(l, t, l + w, t + h).overlaps(clip_.bounds())) return;
  // Within range the image goes whole and the target's clip trims it.
  if (rectFits16(l, t, l + w, t + h)) {
    if (target_) target_->drawImage(image, static_cast<FXint>(l), static_cast<FXint>(t));
    return;
  }
  // Partly beyond FOX's range: the visible part only.
  drawArea(image, 0, 0, w, h, dx, dy);
}

void FXDrawContext::drawBitmap(const FX::FXBitmap* bitmap, FXint dx, FXint dy) {
  if (!bitmap) return;
  const std::int64_t l = devX(dx), t = devY(dy);
  const FXint w = bitmap->getWidth(), h = bitmap->getHeight();
  if (!FXRect32::fromEdges(l, t, l + w, t + h).overlaps(clip_.bounds())) return;
  // drawBitmap takes no source part, so a bitmap crossing the range is left out whole, not drawn
  // in part as drawImage does.
  if (!rectFits16(l, t, l + w, t + h)) return;
  if (target_) target_->drawBitmap(bitmap, static_cast<FXint>(l), static_cast<FXint>(t));
}

// Icons carry a mask that FOX applies to the whole icon only; one reaching
// past FOX's range is left out (icons are small, so only an icon that is
// all but off the window is).
#define VFX_DRAW_ICON(call)                                                                     \
  if (!icon) return;                                                                            \
  const std::int64_t l = devX(dx), t = devY(dy);                                                \
  const FXint w = icon->getWidth(), h = icon->getHeight();                                      \
  if (!FXRect32::fromEdges(l, t, l + w, t + h).overlaps(clip_.bounds())) return;                \
  if (!rectFits16(l, t, l + w, t + h)) return;                                                  \
  if (target_) target_->call(icon, static_cast<FXint>(l), static_cast<FXint>(t));

// The macro uses the parameters by name, so these three functions must keep calling them icon, dx
// and dy.
void FXDrawContext::drawIcon(const FX::FXIcon* icon, FXint dx, FXint dy) { VFX_DRAW_ICON(drawIcon) }
void FXDrawContext::drawIconShaded(const FX::FXIcon* icon, FXint dx, FXint dy) { VFX_DRAW_ICON(drawIconShaded) }
void FXDrawContext::drawIconSunken(const FX::FXIcon* icon, FXint dx, FXint dy) { VFX_DRAW_ICON(drawIconSunken) }

#undef VFX_DRAW_ICON

// --- Text --------------------------------------------------------------------

void FXDrawContext::passText(std::int64_t x, std::int64_t y, const FX::FXString& utf8) {
  const FXRect32 b = clip_.bounds();
  if (b.empty() || utf8.empty()) return;
  FX::FXFont* f = getFont();
  const std::int64_t above = f ? f->getFontAscent() : 0;
  const std::int64_t below = f ? f->getFontDescent() : 0;
  // y is the baseline. With an ascent of 12, a descent of 3 and clip rows 0 to 99, text is skipped
  // from y = 112 on and below y = -3. The left side is not tested here, as that needs the text's
  // width.
  if (y - above >= b.bottom() || y + below < b.top() || x >= b.right()) return;
  if (!fits16(y)) return;
  FX::FXString text = utf8;
  // Short text that starts within range goes whole; the rest is trimmed to the characters that
  // touch the clip, which takes a font to measure with.
  if (!fits16(x) || text.length() > 512) {
    if (!f) return;
    // From the first character that reaches the clip, to the last one.
    FXint start = 0;
    std::int64_t startX = x;
    const FXint n = text.length();
    FXint i = 0;
    while (i < n) {
      // inc steps over a whole UTF-8 character, so the text is never split inside one. The width
      // is measured from the start of the text each time. With 600 characters 10 wide at x = -35
      // and a clip from 0, three are skipped and drawing starts at -5.
      const FXint next = text.inc(i);
      const std::int64_t right = x + f->getTextWidth(text.text(), next);
      if (right > b.left()) break;
      i = next;
      start = next;
    }
    if (start >= n) return;
    if (start > 0) startX = x + f->getTextWidth(text.text(), start);
    // A character is kept while its left edge lies before the clip's right edge, so one cut by
    // that edge is still drawn.
    FXint end = start;
    while (end < n && x + f->getTextWidth(text.text(), end) < b.right()) end = text.inc(end);
    if (!fits16(startX)) return;
    text = text.mid(start, end - start);
    x = startX;
  }
  if (target_) target_->drawText(static_cast<FXint>(x), static_cast<FXint>(y), text);
}

void FXDrawContext::drawText(FXint x, FXint y, const FX::FXchar* string, FXuint length) {
  if (!string) return;
  passText(devX(x), devY(y), FX::FXString(string, static_cast<FXint>(length)));
}

void FXDrawContext::drawText(FXint x, FXint y, const FX::FXString& string) { passText(devX(x), devY(y), string); }

void FXDrawContext::drawText(FXint x, FXint y, const char16_t* units, FXint count) {
  if (!units || count <= 0) return;
  // Passes through the virtual FXString overload, so a derived class that overrides it receives
  // this text too.
  drawText(x, y, FXWString(units, count).toFXString());
}

void FXDrawContext::drawText(FXint x, FXint y, const FXWString& text) { drawText(x, y, text.toFXString()); }

// --- State ---------------------------------------------------------------------

void FXDrawContext::setForeground(FXColor color) {
  FX::FXDC::setForeground(color);
  if (target_) target_->setForeground(color);
}

void FXDrawContext::setBackground(FXColor color) {
  FX::FXDC::setBackground(color);
  if (target_) target_->setBackground(color);
}

void FXDrawContext::setDashes(FXuint offset, const FXchar* pattern, FXuint length) {
  FX::FXDC::setDashes(offset, pattern, length);
  if (target_) target_->setDashes(offset, pattern, length);
}

void FXDrawContext::setLineWidth(FXuint w) {
  FX::FXDC::setLineWidth(w);
  if (target_) target_->setLineWidth(w);
}

void FXDrawContext::setLineCap(FX::FXCapStyle style) {
  FX::FXDC::setLineCap(style);
  if (target_) target_->setLineCap(style);
}

void FXDrawContext::setLineJoin(FX::FXJoinStyle style) {
  FX::FXDC::setLineJoin(style);
  if (target_) target_->setLineJoin(style);
}

void FXDrawContext::setLineStyle(FX::FXLineStyle style) {
  FX::FXDC::setLineStyle(style);
  if (target_) target_->setLineStyle(style);
}

void FXDrawContext::setFillStyle(FX::FXFillStyle style) {
  FX::FXDC::setFillStyle(style);
  if (target_) target_->setFillStyle(style);
}

void FXDrawContext::setFunction(FX::FXFunction function) {
  FX::FXDC::setFunction(function);
  if (target_) target_->setFunction(function);
}

void FXDrawContext::setStipple(FX::FXStipplePattern p, FXint dx, FXint dy) {
  FX::FXDC::setStipple(p, dx, dy);
  // The pattern's origin is moved to device coordinates like a point, but clamped to 16 bits
  // instead of dropped; the base keeps the values as given.
  if (target_) target_->setStipple(p, fxclamp16(devX(dx)), fxclamp16(devY(dy)));
}

void FXDrawContext::setFont(FX::FXFont* f) {
  // passText measures with the base's font and the target draws with its own, so both must change
  // together or trimmed text would start in the wrong place.
  FX::FXDC::setFont(f);
  if (target_) target_->setFont(f);
}

}  // namespace vfx
