// The 32-bit rectangle and region: edges in 64 bits, the set operations,
// and what reaches FOX.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

#include "platform/fox/vfx.h"

using vfx::FXRect32;
using vfx::FXRegion32;

namespace {

struct IntersectCase {
  const char* name;
  FXRect32 a, b, expected;
};

void PrintTo(const IntersectCase& c, std::ostream* os) { *os << c.name; }

class RectIntersect : public testing::TestWithParam<IntersectCase> {};

// Both orders are checked, since the common part must not depend on which rectangle is asked.
TEST_P(RectIntersect, CommonPart) {
  const IntersectCase& c = GetParam();
  EXPECT_EQ(c.a.intersect(c.b), c.expected);
  EXPECT_EQ(c.b.intersect(c.a), c.expected);
}

// Right and bottom edges are exclusive, so rectangles that merely touch share nothing. In the
// far_down row, one spans 999990 to 1000010 and the other starts at 1000000, leaving a height of
// 10. In the last row, the first rectangle's right edge lies beyond INT_MAX and must not wrap.
INSTANTIATE_TEST_SUITE_P(
    Table, RectIntersect,
    testing::Values(IntersectCase{"overlap", {0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}},
                    IntersectCase{"inside", {0, 0, 100, 100}, {10, 20, 5, 5}, {10, 20, 5, 5}},
                    IntersectCase{"touching", {0, 0, 10, 10}, {10, 0, 10, 10}, {}},
                    IntersectCase{"negative_width_is_empty", {0, 0, -5, 10}, {-10, 0, 20, 10}, {}},
                    IntersectCase{"far_down", {0, 999990, 50, 20}, {0, 1000000, 800, 600}, {0, 1000000, 50, 10}},
                    IntersectCase{"near_the_top_of_the_range", {INT_MAX - 10, 0, 100, 10}, {INT_MAX - 5, 0, 5, 10},
                                  {INT_MAX - 5, 0, 5, 10}}),
    [](const testing::TestParamInfo<IntersectCase>& i) { return std::string(i.param.name); });

TEST(Rect32, EdgesAreSixtyFourBit) {
  const FXRect32 r(INT_MAX - 1, INT_MIN, INT_MAX, 10);
  // The sum is about twice INT_MAX, so it is computed in 64 bits on the expected side too.
  EXPECT_EQ(r.right(), static_cast<std::int64_t>(INT_MAX) - 1 + INT_MAX);
  EXPECT_TRUE(r.contains(INT_MAX - 1, INT_MIN + 5));
  EXPECT_FALSE(r.contains(INT_MAX - 2, INT_MIN));
  // Moving past the end of the range stops there instead of wrapping.
  EXPECT_EQ(FXRect32(INT_MAX - 5, 0, 1, 1).moved(100, 0).x, INT_MAX);
}

// The bottom edge at 10 + 40000 lies past FX16_MAX, so the height is what remains below y = 10.
// The clamped x would leave room for a width beyond 16 bits, so the width is capped as well.
TEST(Rect32, FoxGetsSixteenBits) {
  const FX::FXRectangle f = FXRect32(-100000, 10, 200000, 40000).toFX();
  EXPECT_EQ(f.x, vfx::FX16_MIN);
  EXPECT_EQ(f.y, 10);
  EXPECT_EQ(f.w, vfx::FX16_MAX);
  EXPECT_EQ(f.h, vfx::FX16_MAX - 10);
}

struct RegionCase {
  const char* name;
  FXRegion32 result;
  std::int64_t area;
  FXRect32 bounds;
};

void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.name; }

class RegionOps : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionOps, AreaAndBounds) {
  const RegionCase& c = GetParam();
  EXPECT_EQ(c.result.area(), c.area);
  EXPECT_EQ(c.result.bounds(), c.bounds);
  // The pieces never overlap.
  const auto& rs = c.result.rectangles();
  // Compares each pair once. The area is only meaningful if no spot is covered by two pieces.
  for (std::size_t i = 0; i < rs.size(); ++i)
    for (std::size_t j = i + 1; j < rs.size(); ++j) EXPECT_FALSE(rs[i].overlaps(rs[j]));
}

// Two squares of 100 sharing a 5 by 5 corner: the union is 100 + 100 - 25 = 175 and the difference
// 100 - 25 = 75.
const FXRegion32 A(0, 0, 10, 10);
const FXRegion32 B(5, 5, 10, 10);

INSTANTIATE_TEST_SUITE_P(
    Table, RegionOps,
    testing::Values(RegionCase{"union", A + B, 175, {0, 0, 15, 15}},
                    RegionCase{"intersection", A * B, 25, {5, 5, 5, 5}},
                    RegionCase{"difference", A - B, 75, {0, 0, 10, 10}},
                    RegionCase{"hole", FXRegion32(0, 0, 30, 30) - FXRegion32(10, 10, 10, 10), 800, {0, 0, 30, 30}},
                    RegionCase{"all_taken", A - FXRegion32(-5, -5, 50, 50), 0, {}},
                    RegionCase{"empty_rect", FXRegion32(3, 3, 0, 7), 0, {}},
                    RegionCase{"far_apart", FXRegion32(0, 0, 10, 10) + FXRegion32(0, 2000000, 10, 10), 200,
                               {0, 0, 10, 2000010}}),
    [](const testing::TestParamInfo<RegionCase>& i) { return std::string(i.param.name); });

TEST(Region32, EqualityIgnoresHowItIsCut) {
  FXRegion32 cut = FXRegion32(0, 0, 5, 10) + FXRegion32(5, 0, 5, 10);
  EXPECT_EQ(cut, FXRegion32(0, 0, 10, 10));
  EXPECT_NE(cut, FXRegion32(0, 0, 10, 11));
  // This rectangle ends exactly at 10, 10 and lies across the seam at x = 5, so neither piece
  // holds it alone. One unit more in each direction sticks out.
  EXPECT_TRUE(cut.contains(FXRect32(2, 2, 8, 8)));
  EXPECT_FALSE(cut.contains(FXRect32(2, 2, 9, 9)));
  FXRegion32 self = cut;
  // Both operands are the same object here, so the subtraction must cope with changing the region
  // it reads from.
  self -= self;
  EXPECT_TRUE(self.empty());
}

TEST(Region32, OffsetClampsAtTheEndOfTheRange) {
  FXRegion32 r(INT_MAX - 20, 0, 10, 10);
  r.offset(100, 0);
  // Left and right edge both stop at INT_MAX, which leaves no width and so an empty region.
  EXPECT_TRUE(r.empty());
  FXRegion32 s(0, 1000000, 10, 10);
  s.offset(0, -999995);
  EXPECT_EQ(s.bounds(), FXRect32(0, 5, 10, 10));
}

// The first piece ends at 10 on both axes and keeps that edge when its start is cut to FX16_MIN,
// so 9, 9 is still inside. The second starts at y = 40000, beyond 16 bits, and must vanish rather
// than be squeezed onto the last row.
TEST(Region32, FoxRegionIsCutToSixteenBits) {
  const FX::FXRegion f = (FXRegion32(-100000, -100000, 100010, 100010) + FXRegion32(0, 40000, 10, 10)).toFX();
  const FX::FXRectangle b = f.bounds();
  EXPECT_EQ(b.x, vfx::FX16_MIN);
  EXPECT_EQ(b.y, vfx::FX16_MIN);
  EXPECT_TRUE(f.contains(9, 9));
  EXPECT_FALSE(f.contains(9, 32767));
}

}  // namespace
