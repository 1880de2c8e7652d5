/*
 * Keeps a set of pixels as disjoint rectangles and does the set operations by cutting them.
 * Subtraction is the basis: union appends only what the other region adds, and rectangle
 * containment and equality ask whether a difference is empty. As no pixel is held twice, the area
 * is a plain sum. Neighbouring pieces are not merged, so the same pixels may end up cut in
 * different ways.
 */
#include "platform/fox/FXRegion32.h"

#include <algorithm>

namespace vfx {

namespace {

// Appends the parts of `a` outside `b`: up to four bands.
void subtractInto(const FXRect32& a, const FXRect32& b, std::vector<FXRect32>& out) {
  if (!a.overlaps(b)) {
    out.push_back(a);
    return;
  }
  // The upper and lower bands take the full width of `a`, the side bands only the rows shared with
  // `b`, so no pixel lands in two bands. Cutting a 4 by 4 square at (2, 2) from a 10 by 10 one at
  // the origin leaves 20 + 40 + 8 + 16 = 84 pixels, which is 100 - 16.
  const std::int64_t top = std::max(a.top(), b.top());
  const std::int64_t bottom = std::min(a.bottom(), b.bottom());
  if (a.top() < b.top()) out.push_back(FXRect32::fromEdges(a.left(), a.top(), a.right(), b.top()));
  if (a.bottom() > b.bottom()) out.push_back(FXRect32::fromEdges(a.left(), b.bottom(), a.right(), a.bottom()));
  if (a.left() < b.left()) out.push_back(FXRect32::fromEdges(a.left(), top, b.left(), bottom));
  if (a.right() > b.right()) out.push_back(FXRect32::fromEdges(b.right(), top, a.right(), bottom));
}

}  // namespace

FXRegion32::FXRegion32(const FXRect32& rect) {
  if (!rect.empty()) rects_.push_back(rect);
}

FXRect32 FXRegion32::bounds() const {
  if (rects_.empty()) return FXRect32();
  std::int64_t l = rects_[0].left(), t = rects_[0].top(), r = rects_[0].right(), b = rects_[0].bottom();
  for (const FXRect32& x : rects_) {
    l = std::min(l, x.left());
    t = std::min(t, x.top());
    r = std::max(r, x.right());
    b = std::max(b, x.bottom());
  }
  return FXRect32::fromEdges(l, t, r, b);
}

bool FXRegion32::contains(FXint x, FXint y) const {
  for (const FXRect32& r : rects_)
    if (r.contains(x, y)) return true;
  return false;
}

// Nothing of `rect` may remain once this region is taken away, so an empty `rect` counts as
// contained.
bool FXRegion32::contains(const FXRect32& rect) const { return (FXRegion32(rect) - *this).empty(); }

std::int64_t FXRegion32::area() const {
  std::int64_t sum = 0;
  for (const FXRect32& r : rects_) sum += static_cast<std::int64_t>(r.w) * r.h;
  return sum;
}

FXRegion32& FXRegion32::offset(FXint dx, FXint dy) {
  std::vector<FXRect32> moved;
  moved.reserve(rects_.size());
  for (const FXRect32& r : rects_) {
    // Clamping at the ends of the range may shrink a rectangle to nothing.
    const FXRect32 m = FXRect32::fromEdges(r.left() + dx, r.top() + dy, r.right() + dx, r.bottom() + dy);
    if (!m.empty()) moved.push_back(m);
  }
  rects_.swap(moved);
  return *this;
}

FXRegion32& FXRegion32::operator+=(const FXRegion32& r) {
  // What `r` adds beyond this region keeps the pieces apart.
  FXRegion32 extra = r - *this;
  // `extra` is a separate object, so adding a region to itself works: the difference is empty and
  // nothing is appended.
  rects_.insert(rects_.end(), extra.rects_.begin(), extra.rects_.end());
  return *this;
}

FXRegion32& FXRegion32::operator*=(const FXRect32& r) {
  std::vector<FXRect32> kept;
  for (const FXRect32& x : rects_) {
    const FXRect32 c = x.intersect(r);
    if (!c.empty()) kept.push_back(c);
  }
  rects_.swap(kept);
  return *this;
}

FXRegion32& FXRegion32::operator*=(const FXRegion32& r) {
  std::vector<FXRect32> kept;
  for (const FXRect32& x : rects_)
    for (const FXRect32& y : r.rects_) {
      // Pieces within each operand are disjoint, so these pairwise intersections are too.
      const FXRect32 c = x.intersect(y);
      if (!c.empty()) kept.push_back(c);
    }
  rects_.swap(kept);
  return *this;
}

FXRegion32& FXRegion32::operator-=(const FXRect32& r) {
  if (r.empty()) return *this;
  std::vector<FXRect32> left;
  for (const FXRect32& x : rects_) subtractInto(x, r, left);
  rects_.swap(left);
  return *this;
}

FXRegion32& FXRegion32::operator-=(const FXRegion32& r) {
  // Without this case the loop below would walk the very list that each step replaces.
  if (&r == this) {
    rects_.clear();
    return *this;
  }
  for (const FXRect32& y : r.rects_) {
    if (rects_.empty()) break;
    *this -= y;
  }
  return *this;
}

bool operator==(const FXRegion32& a, const FXRegion32& b) {
  // With equal areas, an empty a - b is enough: `b` then has no room for a pixel outside `a`.
  return a.area() == b.area() && (a - b).empty();
}

FX::FXRegion FXRegion32::toFX() const {
  FX::FXRegion out;
  const FXRect32 range(FX16_MIN, FX16_MIN, FX16_MAX - FX16_MIN, FX16_MAX - FX16_MIN);
  for (const FXRect32& r : rects_) {
    const FXRect32 c = r.intersect(range);
    if (c.empty()) continue;
    // X11 takes the position in 16 bits and the size unsigned, so the whole
    // range fits.
    const FXint l = fxclamp16(c.left()), t = fxclamp16(c.top());
    out += FX::FXRegion(l, t, fxclamp16(c.right()) - l, fxclamp16(c.bottom()) - t);
  }
  return out;
}

}  // namespace vfx
