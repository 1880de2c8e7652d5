// The layer's device context: the origin in 32 bits, the clip region read
// back, nothing outside the 16-bit range reaching the wrapped DC, and the
// off-screen target on an image.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/recording_dc.h"

using vfx::FXDrawContext;
using vfx::FXRect32;
using vfx::FXRegion32;
using vfx_test::RecordingDC;

namespace {

TEST(DrawContext, OriginAppliesToEveryCall) {
  RecordingDC dc;
  dc.setOrigin(10, 20);
  dc.translate(5, -5);
  dc.fillRectangle(1, 2, 3, 4);
  ASSERT_EQ(dc.calls.size(), 1u);
  // The origin (10, 20) moved by (5, -5) is (15, 15), and adding the rectangle's (1, 2) gives (16,
  // 17). The size is not affected.
  EXPECT_EQ(dc.calls[0].deviceRect(), FXRect32(16, 17, 3, 4));
}

TEST(DrawContext, ClipIsReadBackInTheOriginsCoordinates) {
  RecordingDC dc(nullptr, FXRect32(0, 0, 100, 100));
  EXPECT_EQ(dc.getClipRegion(), FXRegion32(0, 0, 100, 100));
  dc.setOrigin(30, 40);
  // The region is given relative to the origin (30, 40), so the piece at x 20 lies at 50 on the
  // device, while getClipRegion takes the origin off again.
  dc.setClipRegion(FXRegion32(0, 0, 10, 10) + FXRegion32(20, 0, 10, 10));
  EXPECT_EQ(dc.getDeviceClip(), FXRegion32(30, 40, 10, 10) + FXRegion32(50, 40, 10, 10));
  EXPECT_EQ(dc.getClipRegion(), FXRegion32(0, 0, 10, 10) + FXRegion32(20, 0, 10, 10));
  // The device's bounds cut every clip.
  dc.setClipRectangle(-100, -100, 1000, 1000);
  EXPECT_EQ(dc.getDeviceClip(), FXRegion32(0, 0, 100, 100));
  dc.clearClipRectangle();
  // Clearing leaves the device's bounds as the clip. Seen from the origin (30, 40), their corner
  // is at (-30, -40).
  EXPECT_EQ(dc.getClipRegion(), FXRegion32(-30, -40, 100, 100));
}

TEST(DrawContext, RegionFillNarrowsTheClipForTheFillOnly) {
  RecordingDC dc(nullptr, FXRect32(0, 0, 100, 100));
  dc.setClipRectangle(0, 0, 50, 100);
  // Both pieces span x 40 to 60 and the clip ends at 50, so 10 pixels of each remain. They arrive
  // as one call, and the caller's clip is back in place afterwards.
  dc.fillRegion(FXRegion32(40, 0, 20, 10) + FXRegion32(40, 50, 20, 10));
  ASSERT_EQ(dc.calls.size(), 1u);
  EXPECT_EQ(dc.calls[0].painted(), FXRegion32(40, 0, 10, 10) + FXRegion32(40, 50, 10, 10));
  EXPECT_EQ(dc.getClipRegion(), FXRegion32(0, 0, 50, 100));
}

TEST(DrawContext, CapabilitiesAreNoneUntilSet) {
  RecordingDC dc;
  EXPECT_EQ(dc.queryCapability(FXDrawContext::CAPS_OFFSCREEN), 0);
  dc.setCapability(FXDrawContext::CAPS_OFFSCREEN, 1);
  EXPECT_NE(dc.queryCapability(FXDrawContext::CAPS_OFFSCREEN), 0);
  EXPECT_EQ(dc.queryCapability(FXDrawContext::CAPS_PRINTER), 0);
  // A capability number that was never set answers 0 rather than failing.
  EXPECT_EQ(dc.queryCapability(1000), 0);
}

TEST(DrawContext, WideTextReachesTheTextCall) {
  RecordingDC dc;
  // The zero in the middle must survive: the explicit length of 3 decides where the text ends, not
  // a terminator. The recorder holds the text as UTF-8, as the second call shows.
  const char16_t units[] = {u'a', 0, u'b'};
  dc.drawText(0, 12, units, 3);
  dc.drawText(0, 12, vfx::FXWString(u"\u00e9t\u00e9"));
  ASSERT_EQ(dc.calls.size(), 2u);
  EXPECT_EQ(dc.calls[0].text, std::string("a\0b", 3));
  EXPECT_EQ(dc.calls[1].text, "\xc3\xa9t\xc3\xa9");
}

// What reaches a wrapped DC: the wrapper applies its origin and cuts to its
// clip; the recorder underneath sees FOX's coordinates.
struct WrapCase {
  const char* name;
  FXint ox, oy;
  // A plain function pointer, so the lambdas in the table must not capture anything.
  void (*draw)(FXDrawContext&);
  const char* op;       // null: nothing may reach the target
  // For a line the last two numbers are its end point instead of a size, and for text they are 0.
  FXRect32 expected;    // as the target receives it
};

// googletest finds this by argument lookup and shows the case's name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const WrapCase& c, std::ostream* os) { *os << c.name; }

class WrappedDC : public testing::TestWithParam<WrapCase> {};

TEST_P(WrappedDC, OnlySixteenBitCoordinatesReachTheTarget) {
  const WrapCase& c = GetParam();
  RecordingDC target(nullptr, FXRect32(0, 0, 800, 600));
  // The cast makes the constructor see a plain FX::FXDC to wrap. The target must outlive the
  // context built over it.
  FXDrawContext dc(static_cast<FX::FXDC&>(target));
  dc.setOrigin(c.ox, c.oy);
  c.draw(dc);
  if (!c.op) {
    EXPECT_TRUE(target.calls.empty());
    return;
  }
  ASSERT_EQ(target.calls.size(), 1u);
  EXPECT_EQ(target.calls[0].op, c.op);
  const auto& r = target.calls[0];
  EXPECT_EQ(FXRect32(r.x, r.y, r.w, r.h), c.expected);
}

// In the first case y 1000010 plus the origin -1000000 gives 10. The huge fill spans x -100000 to
// 100000 and is cut to the target's 0 to 800, while the long line keeps one pixel beyond each
// edge, from -1 to 800. The last lambda turns case names into test names, so they must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, WrappedDC,
    testing::Values(
        WrapCase{"far_content_scrolled_into_view", 0, -1000000,
                 [](FXDrawContext& d) { d.fillRectangle(5, 1000010, 20, 30); }, "fillRectangle", {5, 10, 20, 30}},
        WrapCase{"huge_fill_cut_to_the_clip", 0, 0,
                 [](FXDrawContext& d) { d.fillRectangle(-100000, 5, 200000, 10); }, "fillRectangle", {0, 5, 800, 10}},
        WrapCase{"fill_outside_draws_nothing", 0, 0, [](FXDrawContext& d) { d.fillRectangle(0, 40000, 10, 10); },
                 nullptr, {}},
        WrapCase{"long_line_cut", 0, 0, [](FXDrawContext& d) { d.drawLine(-100000, 7, 100000, 7); }, "drawLine",
                 {-1, 7, 800, 7}},
        WrapCase{"line_outside_draws_nothing", 0, 0, [](FXDrawContext& d) { d.drawLine(0, -50000, 10, -40000); },
                 nullptr, {}},
        WrapCase{"text_far_below_draws_nothing", 0, 0,
                 [](FXDrawContext& d) { d.drawText(0, 100000, FX::FXString("abc")); }, nullptr, {}},
        WrapCase{"text_scrolled_into_view", 0, -100000,
                 [](FXDrawContext& d) { d.drawText(3, 100012, FX::FXString("abc")); }, "drawText", {3, 12, 0, 0}},
        WrapCase{"negative_size_is_empty", 0, 0, [](FXDrawContext& d) { d.fillRectangle(10, 10, -5, 5); }, nullptr,
                 {}}),
    [](const testing::TestParamInfo<WrapCase>& i) { return std::string(i.param.name); });

TEST(WrappedDCClip, TheTargetGetsTheClipRegion) {
  RecordingDC target(nullptr, FXRect32(0, 0, 800, 600));
  FXDrawContext dc(static_cast<FX::FXDC&>(target));
  dc.setOrigin(0, -1000000);
  dc.setClipRegion(FXRegion32(0, 1000000, 100, 50));
  // On the target the fill runs from y -10 to 790, and the clip from 0 to 50 with a width of 100.
  // The recorded rectangle is therefore the clip itself.
  dc.fillRectangle(0, 999990, 800, 800);
  ASSERT_EQ(target.calls.size(), 1u);
  EXPECT_EQ(target.calls[0].deviceRect(), FXRect32(0, 0, 100, 50));
}

TEST(WrappedDCClip, AContextOverAContextKeepsTheClipsShape) {
  RecordingDC target(nullptr, FXRect32(0, 0, 800, 600));
  target.setOrigin(100, 50);
  // An L shape: a bar 200 wide and 20 high with a leg 20 wide below its left end. Its bounding box
  // would cover much more, so a clip reduced to a rectangle fails the comparison.
  const FXRegion32 ell = FXRegion32(0, 0, 200, 20) + FXRegion32(0, 20, 20, 100);
  target.setClipRegion(ell);
  FXDrawContext dc(static_cast<FX::FXDC&>(target));
  EXPECT_EQ(dc.getClipRegion(), ell) << "in the wrapped context's coordinates";
  // A clip of two pieces reaches the wrapped context as two pieces.
  const FXRegion32 pieces = FXRegion32(0, 0, 50, 10) + FXRegion32(150, 10, 10, 10);
  dc.setClipRegion(pieces);
  EXPECT_EQ(target.getClipRegion(), pieces);
  dc.fillRectangle(0, 0, 300, 300);
  ASSERT_EQ(target.calls.size(), 1u);
  // The wrapped context adds its own origin (100, 50) on the way to the device, hence the offset.
  // The 300 by 300 fill paints only the two pieces.
  EXPECT_EQ(target.calls[0].painted(), FXRegion32(pieces).offset(100, 50));
}

// On the display: an image target, painted through the origin and read back.
TEST(DrawContextOffscreen, PaintsOnAnImage) {
  auto& app = vfx_test::app();
  FX::FXImage* image = FXDrawContext::createOffscreenImage(&app, 20, 10);
  ASSERT_NE(image, nullptr);
  {
    // The inner scope ends the context, and with it the drawing, before the pixels are read back.
    FXDrawContext dc(image);
    EXPECT_EQ(dc.getClipRegion(), FXRegion32(0, 0, 20, 10));
    dc.setForeground(FXRGB(255, 255, 255));
    dc.fillRectangle(0, 0, 20, 10);
    dc.setOrigin(-100000, 0);
    dc.setForeground(FXRGB(255, 0, 0));
    // 100005 less 100000 starts the red at column 5, and its width of 10 ends it at column 14.
    dc.fillRectangle(100005, 0, 10, 10);
  }
  // Fetches the pixels from the display into the image's own buffer, since getData reads only that
  // buffer.
  image->restore();
  const FXColor* px = image->getData();
  ASSERT_NE(px, nullptr);
  EXPECT_EQ(px[4] & 0xffffff, FXRGB(255, 255, 255) & 0xffffff);
  EXPECT_EQ(px[5] & 0xffffff, FXRGB(255, 0, 0) & 0xffffff);
  // Column 14 of the last row, 9, in an image 20 pixels wide. The mask leaves the alpha byte out
  // of the comparison.
  EXPECT_EQ(px[14 + 20 * 9] & 0xffffff, FXRGB(255, 0, 0) & 0xffffff);
  EXPECT_EQ(px[15] & 0xffffff, FXRGB(255, 255, 255) & 0xffffff);
  delete image;
}

}  // namespace
