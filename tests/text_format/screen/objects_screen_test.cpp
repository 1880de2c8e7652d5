// Embedded objects on the display: an animation moved on by real timeouts,
// and the four separator lines, an icon in its three looks and an animation
// frame painted with a window's DC, saved as a picture to look at
// (build/text-objects.png).
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/fox/fox_test_window.h"
#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/objects/PictureObjects.h"
#include "text_format/document/objects/TextObjects.h"

namespace {

// A window whose face is whatever the test paints.
class PaintedWindow : public FX::FXMainWindow {
  FXDECLARE(PaintedWindow)
public:
  // The event passed to the DC limits drawing to the exposed area. The background is filled on
  // each paint, since otherwise see-through pixels would show what an earlier paint left there.
  long onPaint(FX::FXObject*, FXSelector, void* ptr) {
    FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
    dc.setForeground(getBackColor());
    dc.fillRectangle(0, 0, getWidth(), getHeight());
    // Empty until a test sets it, and the fixture shows the window before that; calling an empty
    // std::function would throw.
    if (painter) painter(dc);
    return 1;
  }
  PaintedWindow(FX::FXApp* app, FXint w, FXint h)
      : FX::FXMainWindow(app, "objects", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, w, h, 0, 0, 0, 0, 0, 0) {}
  std::function<void(FX::FXDC&)> painter;

protected:
  // FXIMPLEMENT makes objects through a constructor without arguments, so the macro needs this one
  // to compile.
  PaintedWindow() = default;
};

FXDEFMAP(PaintedWindow) PaintedWindowMap[] = {FXMAPFUNC(vfx::SEL_PAINT, 0, PaintedWindow::onPaint)};
FXIMPLEMENT(PaintedWindow, FX::FXMainWindow, PaintedWindowMap, ARRAYNUMBER(PaintedWindowMap))

// A colour as a grabbed picture holds it, without alpha.
constexpr FXColor rgb(FXColor c) { return c & 0x00ffffffu; }

constexpr FXColor kWhite = FXRGB(255, 255, 255);
constexpr FXColor kRed = FXRGB(220, 0, 0);
constexpr FXColor kBlue = FXRGB(0, 0, 220);
constexpr FXColor kFrames[4] = {FXRGB(200, 0, 0), FXRGB(0, 160, 0), FXRGB(0, 0, 200), FXRGB(200, 160, 0)};

// A 16 by 16 disc in blue with see-through corners.
std::string discPng() {
  // Doubling puts the centre between pixels 7 and 8, so dx and dy are odd numbers from -15 to 15.
  // The corner (0, 0) gives 225 + 225 = 450, over 225, and stays clear; (8, 8) gives 1 + 1 = 2 and
  // is blue.
  return text_test::pngBytes(16, 16, [](FXint x, FXint y) -> FXColor {
    const int dx = 2 * x - 15, dy = 2 * y - 15;
    return dx * dx + dy * dy <= 225 ? FXRGBA(30, 60, 200, 255) : FXRGBA(0, 0, 0, 0);
  });
}

std::string stripPng() {
  // Four frames of 16 pixels side by side: x = 40 gives 40 / 16 = 2, the blue one. The OR makes
  // each pixel opaque.
  return text_test::pngBytes(64, 16, [](FXint x, FXint) { return kFrames[x / 16] | 0xFF000000u; });
}

class ObjectsOnScreen : public testing::Test {
protected:
  ObjectsOnScreen() {
    app = &text_test::onDisplay();
    // Both pictures must be there before a test sets markup that names them.
    medium.write("disc.png", discPng());
    medium.write("strip.png", stripPng());
    window = new PaintedWindow(app, 400, 200);
    window->setBackColor(kWhite);
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    app->runWhileEvents();
  }
  // Runs after the test body, so a layout made there as a local is gone before the window it was
  // built on.
  ~ObjectsOnScreen() override { delete window; }

  text_test::TextTestApp* app;
  text_test::MediumFolder medium;
  PaintedWindow* window;
};

TEST_F(ObjectsOnScreen, RealTimeoutsMoveTheAnimationOn) {
  FXKTextLayout layout(window, 0);
  layout.setText(u"<animation src=strip.png width=16 height=16 speed=20>");
  layout.create();
  ASSERT_EQ(layout.getObjects().size(), 1u);
  auto* animation = dynamic_cast<Animation*>(layout.getObjects().begin()->second);
  ASSERT_NE(animation, nullptr);
  EXPECT_TRUE(vfx_test::runLoopUntil(*app, [&] { return animation->currentFrame == 2; }, 2000000));
}

TEST_F(ObjectsOnScreen, LinesIconLooksAndAFrame) {
  FXKTextLayout layout(window, 0);
  layout.setText(u"<icon src=disc.png><animation src=strip.png width=16 height=16 speed=100000>");
  layout.create();
  ASSERT_EQ(layout.getObjects().size(), 2u);
  auto* icon = dynamic_cast<Icon*>(layout.getObjects().begin()->second);
  // The casts rely on the objects coming in the order of the markup: the icon first, then the
  // animation.
  auto* animation = dynamic_cast<Animation*>(std::next(layout.getObjects().begin())->second);
  ASSERT_NE(icon, nullptr);
  ASSERT_NE(animation, nullptr);
  // Set by hand; a timeout moving it on before the grab would put another frame's colour at the
  // sampled point.
  animation->currentFrame = 2;
  TextBox box;
  box.x = 20;
  box.w = 200;
  Line lines[4];
  for (int type = 0; type < 4; ++type) {
    // The rectangles given to paint below have x and width 0, so the line's extent comes from this
    // box: 20 to 219.
    lines[type].ownerBox = &box;
    lines[type].type = static_cast<FXuint>(type);
    lines[type].thickness = 6;
    lines[type].colour = 0xFF000000u | kRed;
    lines[type].secondColour = 0xFF000000u | kBlue;
  }
  window->painter = [&](FX::FXDC& dc) {
    dc.setBackground(FXRGB(255, 255, 0));
    // The tops are 20, 40, 60 and 80 for types 0 to 3, so the rows 80 and 81 sampled below belong
    // to type 3.
    for (int type = 0; type < 4; ++type) lines[type].paint(dc, TextRect{0, 20 + 20 * type, 0, 6}, false, 0);
    icon->paint(dc, TextRect{250, 20, 16, 16}, true, 0);
    icon->paint(dc, TextRect{280, 20, 16, 16}, true, BOX_HIGHLIGHTED);
    icon->paint(dc, TextRect{310, 20, 16, 16}, true, BOX_DISABLED);
    animation->paint(dc, TextRect{250, 60, 16, 16}, true, 0);
  };
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  ASSERT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/text-objects.png"));
  EXPECT_EQ(picture.at(100, 22), rgb(kRed)) << "the plain line";
  EXPECT_EQ(picture.at(20, 80), rgb(kBlue)) << "the sunken line's upper row";
  EXPECT_EQ(picture.at(20, 81), rgb(kRed)) << "and its lower row";
  EXPECT_EQ(picture.at(258, 28), rgb(FXRGB(30, 60, 200))) << "the disc's middle";
  EXPECT_EQ(picture.at(250, 20), rgb(kWhite)) << "seen through the disc's corner";
  // The point is (8, 8) inside the frame, so x = 2 * 16 + 8 = 40 in the strip.
  EXPECT_EQ(picture.at(258, 68), rgb(kFrames[2])) << "frame 2 of the strip";
}

}  // namespace
