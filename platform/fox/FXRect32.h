// FXRect32: a rectangle in 32-bit coordinates.
//
// FOX's FXRectangle and FXPoint hold 16-bit values, so content coordinates
// past 32 767 (a list of 10 000 rows is 200 000 pixels tall) would wrap. The
// toolkit keeps its geometry in these and hands FOX only window coordinates,
// clamped first (fxclamp16). Edges are computed in 64 bits, so a rectangle
// near the ends of the range never overflows; a negative width or height
// counts as empty.
#ifndef VFX_FXRECT32_H
#define VFX_FXRECT32_H

#include <cstdint>

#include "platform/fox/fxbase.h"

namespace vfx {

/// The range FOX and X11 can carry in a coordinate.
constexpr FXint FX16_MIN = -32767;
constexpr FXint FX16_MAX = 32767;

/// `v` clamped into the 16-bit range.
inline FXint fxclamp16(std::int64_t v) {
  return v < FX16_MIN ? FX16_MIN : (v > FX16_MAX ? FX16_MAX : static_cast<FXint>(v));
}

/// `v` clamped into the 32-bit range.
inline FXint fxclamp32(std::int64_t v) {
  return v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : static_cast<FXint>(v));
}

struct FXPoint32 {
  FXint x = 0;
  FXint y = 0;
  friend bool operator==(const FXPoint32& a, const FXPoint32& b) { return a.x == b.x && a.y == b.y; }
};

struct FXRect32 {
  FXint x = 0;
  FXint y = 0;
  FXint w = 0;
  FXint h = 0;

  constexpr FXRect32() = default;
  constexpr FXRect32(FXint xx, FXint yy, FXint ww, FXint hh) : x(xx), y(yy), w(ww), h(hh) {}

  /// Whether the rectangle holds no pixel.
  bool empty() const { return w <= 0 || h <= 0; }

  std::int64_t left() const { return x; }
  std::int64_t top() const { return y; }
  std::int64_t right() const { return static_cast<std::int64_t>(x) + w; }    /// one past the last column
  std::int64_t bottom() const { return static_cast<std::int64_t>(y) + h; }   /// one past the last row

  /// The rectangle from edges given in 64 bits, clamped into the 32-bit range.
  static FXRect32 fromEdges(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b);

  bool contains(FXint px, FXint py) const {
    return px >= x && py >= y && px < right() && py < bottom();
  }
  /// Whether the two share a pixel.
  bool overlaps(const FXRect32& o) const;

  /// The common part (empty when none).
  FXRect32 intersect(const FXRect32& o) const;

  /// Moved by (dx, dy), clamped at the ends of the range.
  FXRect32 moved(std::int64_t dx, std::int64_t dy) const;

  /// Clamped into the 16-bit range, as FOX can take it.
  FX::FXRectangle toFX() const;

  friend bool operator==(const FXRect32& a, const FXRect32& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }
  friend bool operator!=(const FXRect32& a, const FXRect32& b) { return !(a == b); }
};

}  // namespace vfx

#endif
