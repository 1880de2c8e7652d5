/*
 * Blends small images held in memory, reads single pixels back and compares them with colours
 * worked out by hand. The images come from one helper that keeps their pixels readable, so those
 * tests need no window; only the capture test puts one on the display and lets its events run
 * before reading it. The remaining tests cover the millisecond clock, the 24-bit paint switch, the
 * transparent mark and the toolbar background. The clock and the paint switch hold state beyond a
 * single call, so their tests hand control back at the end, or later tests would see the forced
 * values.
 */
#include <gtest/gtest.h>

#include <memory>

#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using vfx_test::app;

// No pixels are passed in, so the owned option gives the image a buffer of its own, and the keep
// option lets setPixel and getPixel work on it without the image being created on the display.
std::unique_ptr<FX::FXImage> kept(FXint w, FXint h, FXColor fill) {
  std::unique_ptr<FX::FXImage> image(new FX::FXImage(&app(), nullptr, vfx::IMAGE_KEEP | vfx::IMAGE_OWNED, w, h));
  for (FXint y = 0; y < h; ++y)
    for (FXint x = 0; x < w; ++x) image->setPixel(x, y, fill);
  return image;
}

// The weight of the source is its alpha times the opacity, over 255. Red at opacity 51 on blue
// gives red 255 * 51 / 255 = 51 and blue 255 - 51 = 204; alpha 128 at full opacity gives 128 and
// 127. The result is opaque in each row of the table.
TEST(Blend, PixelsAreWeighedByTheirAlphaAndTheOpacity) {
  struct Case {
    FXColor source;
    FXuint opacity;
    FXColor expected;
  } cases[] = {
      {FXRGBA(255, 0, 0, 255), 255, FXRGBA(255, 0, 0, 255)},  // opaque: the source
      {FXRGBA(255, 0, 0, 0), 255, FXRGBA(0, 0, 255, 255)},    // clear: the target stays
      {FXRGBA(255, 0, 0, 128), 255, FXRGBA(128, 0, 127, 255)},
      {FXRGBA(255, 0, 0, 255), 0, FXRGBA(0, 0, 255, 255)},    // no opacity
      {FXRGBA(255, 0, 0, 255), 51, FXRGBA(51, 0, 204, 255)},
      {FXRGBA(255, 0, 0, 255), 999, FXRGBA(255, 0, 0, 255)},  // above 255 counts as 255
  };
  for (const Case& c : cases) {
    auto target = kept(4, 4, FXRGB(0, 0, 255));
    auto source = kept(2, 2, c.source);
    // The 2 by 2 source is stretched over 4 by 4; as it has one colour, the pixel read does not
    // depend on how the stretch picks its samples.
    vfx::fxblendarea(target.get(), FX::FXRectangle(0, 0, 4, 4), source.get(), FX::FXRectangle(0, 0, 2, 2), c.opacity);
    EXPECT_EQ(target->getPixel(2, 2), c.expected) << std::hex << c.source << " " << c.opacity;
  }
}

TEST(Blend, StretchingAndClippingStayInsideBothImages) {
  auto target = kept(10, 10, FXRGB(0, 0, 0));
  auto source = kept(2, 1, FXRGB(0, 0, 0));
  source->setPixel(0, 0, FXRGB(255, 0, 0));
  source->setPixel(1, 0, FXRGB(0, 255, 0));
  // Half off every edge, and a source part beyond the source.
  vfx::fxblendarea(target.get(), FX::FXRectangle(-5, -5, 20, 20), source.get(), FX::FXRectangle(0, 0, 2, 1));
  // The 20 wide target area gives each of the two source pixels 10 columns. Column 0 lies 5 into
  // it and falls on the red pixel, column 9 lies 14 into it and falls on the green one.
  EXPECT_EQ(target->getPixel(0, 0), FXRGB(255, 0, 0));
  EXPECT_EQ(target->getPixel(9, 9), FXRGB(0, 255, 0));
  // From here on nothing is compared; the calls only have to return, for a source part reaching
  // past the source, an area of no width and a null image on either side.
  vfx::fxblendarea(target.get(), FX::FXRectangle(0, 0, 10, 10), source.get(), FX::FXRectangle(1, 0, 5, 5));
  vfx::fxblendarea(target.get(), FX::FXRectangle(0, 0, 0, 10), source.get(), FX::FXRectangle(0, 0, 2, 1));
  vfx::fxblendarea(nullptr, FX::FXRectangle(0, 0, 1, 1), source.get(), FX::FXRectangle(0, 0, 1, 1));
  vfx::fxblendarea(target.get(), FX::FXRectangle(0, 0, 1, 1), nullptr, FX::FXRectangle(0, 0, 1, 1));
  // An image that keeps no pixels is left alone.
  FX::FXImage bare(&app(), nullptr, 0, 4, 4);
  vfx::fxblendarea(&bare, FX::FXRectangle(0, 0, 4, 4), source.get(), FX::FXRectangle(0, 0, 2, 1));
}

TEST(Blend, ABorderKeepsItsCornersAndStretchesTheRest) {
  // A 3 by 3 picture: red corners, a green middle.
  auto picture = kept(3, 3, FXRGB(0, 255, 0));
  for (FXint x : {0, 2})
    for (FXint y : {0, 2}) picture->setPixel(x, y, FXRGB(255, 0, 0));
  auto target = kept(12, 8, FXRGB(0, 0, 0));
  const FXuint all = vfx::FXTheme::BORDER_CORNERS | vfx::FXTheme::BORDER_TOPBOTTOM | vfx::FXTheme::BORDER_LEFTRIGHT |
                     vfx::FXTheme::BORDER_CENTER | vfx::FXTheme::BORDER_STRETCH;
  // The corners stay one pixel wide while the rest stretches. Scaling the whole picture from 3 to
  // 12 columns would make a corner 4 wide and turn pixel (1, 0) red instead of green.
  vfx::fxblendborder(target.get(), FX::FXRectangle(0, 0, 12, 8), picture.get(), FX::FXRectangle(0, 0, 3, 3), all);
  EXPECT_EQ(target->getPixel(0, 0), FXRGB(255, 0, 0));
  EXPECT_EQ(target->getPixel(11, 7), FXRGB(255, 0, 0));
  EXPECT_EQ(target->getPixel(1, 0), FXRGB(0, 255, 0));
  EXPECT_EQ(target->getPixel(6, 4), FXRGB(0, 255, 0));
  // Without the centre the middle stays.
  auto hollow = kept(12, 8, FXRGB(0, 0, 0));
  vfx::fxblendborder(hollow.get(), FX::FXRectangle(0, 0, 12, 8), picture.get(), FX::FXRectangle(0, 0, 3, 3),
                     all & ~vfx::FXTheme::BORDER_CENTER);
  EXPECT_EQ(hollow->getPixel(6, 4), FXRGB(0, 0, 0));
  EXPECT_EQ(hollow->getPixel(0, 0), FXRGB(255, 0, 0));
}

TEST(Blend, AWindowIsCapturedAsItShows) {
  auto* window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x12, 0x34, 0x56));
  EXPECT_EQ(vfx::fxcapturewindow(window), nullptr);  // not on the display yet
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  // The window paints itself in answer to events, so these must be handled before its pixels are
  // read.
  app().runWhileEvents();
  std::unique_ptr<FX::FXImage> captured(vfx::fxcapturewindow(window));
  ASSERT_NE(captured, nullptr);
  EXPECT_EQ(captured->getWidth(), 800);
  // The mask drops the alpha byte, so only the colour is compared.
  EXPECT_EQ(captured->getPixel(400, 300) & 0xffffff, FXRGB(0x12, 0x34, 0x56) & 0xffffff);
  delete window;
}

TEST(Clock, RunsForwardAndATestMayDriveIt) {
  const FXlong first = vfx::fxmilliseconds();
  vfx::fxsleep(3);
  EXPECT_GE(vfx::fxmilliseconds() - first, 3);
  FXlong now = 1000;
  // The clock reads the local variable by reference, so changing it moves the time without
  // sleeping.
  vfx::fxsetclock([&] { return now; });
  EXPECT_EQ(vfx::fxmilliseconds(), 1000);
  now = 1500;
  EXPECT_EQ(vfx::fxmilliseconds(), 1500);
  // An empty function brings the real clock back. This must happen before the test returns, as the
  // function set above refers to a local variable.
  vfx::fxsetclock({});
  EXPECT_GE(vfx::fxmilliseconds(), first);
}

// 0 and 1 force the answer, and -1 lets the display decide again, by a depth above 15. Ending on
// -1 keeps the forced value out of later tests.
TEST(Paint24, FollowsTheDisplayUnlessForced) {
  const FX::FXVisual* visual = app().getDefaultVisual();
  ASSERT_NE(visual, nullptr);
  EXPECT_EQ(vfx::IsUsingPaint24(), visual->getDepth() > 15);
  vfx::setPaint24Override(0);
  EXPECT_FALSE(vfx::IsUsingPaint24());
  vfx::setPaint24Override(1);
  EXPECT_TRUE(vfx::IsUsingPaint24());
  vfx::setPaint24Override(-1);
  EXPECT_EQ(vfx::IsUsingPaint24(), visual->getDepth() > 15);
}

TEST(Transparent, AMarkOfTheLayersOwn) {
  FX::FXMainWindow window(&app(), "t");
  auto* frame = new FX::FXFrame(&window);
  EXPECT_FALSE(vfx::fxistransparent(frame));
  const bool shown = frame->shown(), enabled = frame->isEnabled();
  vfx::fxsettransparent(frame, true);
  EXPECT_TRUE(vfx::fxistransparent(frame));
  // FOX's own state is untouched.
  EXPECT_EQ(frame->shown(), shown);
  EXPECT_EQ(frame->isEnabled(), enabled);
  vfx::fxsettransparent(frame, false);
  EXPECT_FALSE(vfx::fxistransparent(frame));
  // A null window is accepted by both calls and reads as not transparent.
  vfx::fxsettransparent(nullptr, true);
  EXPECT_FALSE(vfx::fxistransparent(nullptr));
}

TEST(ToolbarBackground, ALightFaceWithADarkerBottomLine) {
  std::unique_ptr<FX::FXImage> picture(vfx::fxtoolbarbackground(&app()));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getWidth(), vfx::TOOLBARBACKGROUND_WIDTH);
  EXPECT_EQ(picture->getHeight(), vfx::TOOLBARBACKGROUND_HEIGHT);
  // The samples are the first row, the last but one and the last, and red must fall from each to
  // the next.
  const FXColor top = picture->getPixel(5, 0), low = picture->getPixel(5, vfx::TOOLBARBACKGROUND_HEIGHT - 2);
  const FXColor edge = picture->getPixel(5, vfx::TOOLBARBACKGROUND_HEIGHT - 1);
  EXPECT_GT(FXREDVAL(top), FXREDVAL(low));
  EXPECT_GT(FXREDVAL(low), FXREDVAL(edge));
  // Two distant columns of one row match, so the shade changes downwards and not between them.
  EXPECT_EQ(picture->getPixel(0, 3), picture->getPixel(63, 3));
}

}  // namespace
