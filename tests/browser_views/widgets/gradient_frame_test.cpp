/*
 * Draws a gradient frame in a real window and checks single pixels of the grabbed picture, in the
 * 24-bit look, in the flat style and with the gradient turned off. The drawing tests get their
 * frame from the fixture, which puts it at 20,20 with a size of 300 by 100, so its pixels run from
 * 20 to 319 across and from 20 to 119 down. The flat style and the paint override belong to the
 * whole application, so TearDown() puts both back for the next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser_views/widgets/FXKGradientFrame.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;

// The lowest byte falls from 0xff in BACK to 0x00 in DEEP, the widest range of the three colour
// bytes, so the gradient test follows that one.
const FXColor BACK = FXRGB(0xff, 0xff, 0xff);
const FXColor DEEP = FXRGB(0x00, 0x20, 0x80);

int channel(FXColor c, int shift) { return static_cast<int>((c >> shift) & 0xff); }

class GradientFrame : public testing::Test {
protected:
  void SetUp() override {
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x40, 0x40, 0x40));
  }
  void TearDown() override {
    app().getTheme().setFlatStyle(false);
    vfx::setPaint24Override(-1);
    // Frames still in the window go with it, as FOX parents delete their children.
    delete window;
    vfx_test::settle(app());
  }

  FXKGradientFrame* makeFrame(vfx::FXuint options) {
    auto* frame = new FXKGradientFrame(window, options | vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                                   vfx::LAYOUT_FIX_HEIGHT,
                                       20, 20, 300, 100);
    frame->setBackColor(BACK);
    frame->setColor(DEEP);
    return frame;
  }

  vfx_test::WindowPicture show(const char* name) {
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
    // The PNG is for looking at; the checks read the grabbed picture instead.
    vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/gradient-" + name + ".png");
    return vfx_test::grabPicture(window);
  }

  FX::FXMainWindow* window = nullptr;
};

TEST_F(GradientFrame, StartsWithALightBlue) {
  auto* frame = new FXKGradientFrame(window);
  EXPECT_EQ(frame->getColor().value(), 0xffff7878u);
  EXPECT_FALSE(frame->usesPaint24());
  EXPECT_TRUE(makeFrame(GRADIENTFRAME_PAINT24)->usesPaint24());
}

TEST_F(GradientFrame, RunsFromTheBackColourDownToTheGradientColour) {
  makeFrame(GRADIENTFRAME_PAINT24);
  const vfx_test::WindowPicture picture = show("normal");
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.at(170, 20), BACK & 0xffffff);
  EXPECT_EQ(picture.at(170, 119), DEEP & 0xffffff);
  // Each row one colour, darker towards the bottom.
  const FXColor middle = picture.at(170, 70);
  EXPECT_EQ(picture.at(21, 70), middle);
  EXPECT_LT(channel(middle, 0), 0xff);
  EXPECT_GT(channel(middle, 0), 0x00);
  // Neighbouring rows may be equal; a row brighter than the one above it fails.
  for (FXint y = 21; y < 120; ++y) EXPECT_LE(channel(picture.at(170, y), 0), channel(picture.at(170, y - 1), 0));
}

TEST_F(GradientFrame, TheFlatStyleFillsInTheDocumentColours) {
  makeFrame(GRADIENTFRAME_PAINT24);
  app().getTheme().setFlatStyle(true);
  const vfx_test::WindowPicture picture = show("flat");
  ASSERT_TRUE(picture.grabbed);
  // The fill is checked inside, the outline at the left edge and at the last pixel, 20 + 300 - 1 =
  // 319 by 20 + 100 - 1 = 119.
  EXPECT_EQ(picture.at(170, 70), app().getStockColorValue(vfx::FXApp::COLOR_WINDOW) & 0xffffff);
  EXPECT_EQ(picture.at(20, 70), app().getStockColorValue(vfx::FXApp::COLOR_WINDOWTEXT) & 0xffffff);
  EXPECT_EQ(picture.at(319, 119), app().getStockColorValue(vfx::FXApp::COLOR_WINDOWTEXT) & 0xffffff);
}

TEST_F(GradientFrame, WithoutThe24BitLookItIsAPlainPacker) {
  // Either the missing option or an override of 0 is enough to turn the gradient off. Row 119
  // would be DEEP with a gradient, so finding BACK there proves that none was drawn.
  struct Case {
    vfx::FXuint options;
    FXint paint24;
  } cases[] = {{0, -1}, {GRADIENTFRAME_PAINT24, 0}};
  for (const Case& c : cases) {
    vfx::setPaint24Override(c.paint24);
    FXKGradientFrame* frame = makeFrame(c.options);
    const vfx_test::WindowPicture picture = show("plain");
    ASSERT_TRUE(picture.grabbed);
    EXPECT_EQ(picture.at(170, 119), BACK & 0xffffff) << c.options;
    // The next case puts its frame in the same place of the same window, so this one must go
    // first.
    delete frame;
  }
}

}  // namespace
