// FXRegion32: a set of pixels in 32-bit coordinates, kept as rectangles that
// do not overlap.
//
// FOX's FXRegion is X11's, with 16-bit coordinates and no way to list its
// rectangles. The element tree collects its damage and paints front to back
// in these; only the part inside a window reaches FOX (toFX).
#ifndef VFX_FXREGION32_H
#define VFX_FXREGION32_H

#include <cstdint>
#include <vector>

#include "platform/fox/FXRect32.h"

namespace vfx {

class FXRegion32 {
public:
  FXRegion32() = default;
  /// The pixels of `rect` (none when it is empty).
  explicit FXRegion32(const FXRect32& rect);
  FXRegion32(FXint x, FXint y, FXint w, FXint h) : FXRegion32(FXRect32(x, y, w, h)) {}

  bool empty() const { return rects_.empty(); }
  /// The smallest rectangle holding every pixel (empty for an empty region).
  FXRect32 bounds() const;
  bool contains(FXint x, FXint y) const;
  /// Whether every pixel of `rect` belongs to the region.
  bool contains(const FXRect32& rect) const;
  /// The number of pixels, in 64 bits.
  std::int64_t area() const;

  /// The rectangles, which do not overlap, in no particular order.
  const std::vector<FXRect32>& rectangles() const { return rects_; }

  FXRegion32& offset(FXint dx, FXint dy);
  void reset() { rects_.clear(); }

  FXRegion32& operator+=(const FXRegion32& r);   /// union
  FXRegion32& operator*=(const FXRegion32& r);   /// intersection
  FXRegion32& operator-=(const FXRegion32& r);   /// difference
  FXRegion32& operator+=(const FXRect32& r) { return *this += FXRegion32(r); }
  FXRegion32& operator*=(const FXRect32& r);
  FXRegion32& operator-=(const FXRect32& r);
  FXRegion32 operator+(const FXRegion32& r) const { return FXRegion32(*this) += r; }
  FXRegion32 operator*(const FXRegion32& r) const { return FXRegion32(*this) *= r; }
  FXRegion32 operator-(const FXRegion32& r) const { return FXRegion32(*this) -= r; }

  /// Whether both hold the same pixels, however they are cut.
  friend bool operator==(const FXRegion32& a, const FXRegion32& b);
  friend bool operator!=(const FXRegion32& a, const FXRegion32& b) { return !(a == b); }

  /// The region as FOX's, cut to the 16-bit range first.
  FX::FXRegion toFX() const;

private:
  std::vector<FXRect32> rects_;
};

}  // namespace vfx

#endif
