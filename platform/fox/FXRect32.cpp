/*
 * Does rectangle arithmetic on 64-bit edges and clamps the results as they are stored or handed to
 * FOX.
 */
#include "platform/fox/FXRect32.h"

#include <algorithm>

namespace vfx {

FXRect32 FXRect32::fromEdges(std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b) {
  const FXint cl = fxclamp32(l);
  const FXint ct = fxclamp32(t);
  // The size is measured from the clamped left and top, and reversed edges give 0. Edges at
  // INT32_MIN and INT32_MAX lie 4294967295 apart, which the outer clamp cuts to INT32_MAX.
  return FXRect32(cl, ct, fxclamp32(std::max<std::int64_t>(0, fxclamp32(r) - static_cast<std::int64_t>(cl))),
                  fxclamp32(std::max<std::int64_t>(0, fxclamp32(b) - static_cast<std::int64_t>(ct))));
}

bool FXRect32::overlaps(const FXRect32& o) const {
  if (empty() || o.empty()) return false;
  // The comparison is strict: columns 0 to 10 and 10 to 20 only touch and share no pixel.
  return std::max(left(), o.left()) < std::min(right(), o.right()) &&
         std::max(top(), o.top()) < std::min(bottom(), o.bottom());
}

FXRect32 FXRect32::intersect(const FXRect32& o) const {
  if (!overlaps(o)) return FXRect32();
  return fromEdges(std::max(left(), o.left()), std::max(top(), o.top()), std::min(right(), o.right()),
                   std::min(bottom(), o.bottom()));
}

FXRect32 FXRect32::moved(std::int64_t dx, std::int64_t dy) const {
  return FXRect32(fxclamp32(x + dx), fxclamp32(y + dy), w, h);
}

FX::FXRectangle FXRect32::toFX() const {
  if (empty()) return FX::FXRectangle(0, 0, 0, 0);
  // Edges are clamped before the size is taken: left -10 and right 40000 give 32767 + 10 = 32777,
  // which is then capped at 32767.
  const FXint l = fxclamp16(left());
  const FXint t = fxclamp16(top());
  const FXint r = fxclamp16(right());
  const FXint b = fxclamp16(bottom());
  // FOX's width and height are 16-bit too: at most the range's upper end.
  return FX::FXRectangle(static_cast<FXshort>(l), static_cast<FXshort>(t), static_cast<FXshort>(std::min(r - l, FX16_MAX)),
                         static_cast<FXshort>(std::min(b - t, FX16_MAX)));
}

}  // namespace vfx
