// Where the shell window puts its parts, and the size it asks for.
#include <gtest/gtest.h>

#include <memory>

#include "fox_supp/shell/FXKShellWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

using shell_test::PartShape;
using shell_test::TestLayout;
using velmora_test::app;

// Gives a shell window parts of known sizes and compares where they land, and the size the window
// asks for, with figures worked out by hand. A case describes its parts as PartShape values in a
// TestLayout, laidOut turns them into a created 400 x 300 window, and rectOf reads each part back
// as a Rect. The shapes must be set before laidOut, since a part copies its size when it is made.
// The last test replaces the shapes with minimum sizes from a derived window.
struct Rect {
  vfx::FXint x, y, w, h;
  bool operator==(const Rect& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// gtest finds this through the namespace of Rect and prints a failed comparison as "(0,40
// 100x230)" instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << ")";
}

// A missing part becomes four times -1, which cannot be mistaken for an empty part at 0,0.
Rect rectOf(FX::FXWindow* w) { return w ? Rect{w->getX(), w->getY(), w->getWidth(), w->getHeight()} : Rect{-1, -1, -1, -1}; }

// A 400 x 300 window with the parts `layout` makes, laid out.
std::unique_ptr<FXKShellWindow> laidOut(TestLayout* layout) {
  auto shell = std::make_unique<FXKShellWindow>(&app(), "Shell", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300);
  shell->addLayout("", layout);
  shell->create();
  shell->resize(400, 300);
  // Places the parts at once, so they can be read without running the event loop.
  shell->layout();
  return shell;
}

TEST(ShellGeometry, PartsFindTheirPlaces) {
  struct Case {
    const char* what;
    PartShape top, bottom, left, centre;
    Rect topAt, bottomAt, leftAt, centreAt;
  };
  const vfx::FXuint fillX = vfx::LAYOUT_FILL_X, fillY = vfx::LAYOUT_FILL_Y, centreY = vfx::LAYOUT_CENTER_Y;
  const Rect none{-1, -1, -1, -1};
  // In the first case the bars leave a band of 300 - 40 - 30 = 230 starting at y 40, and the left
  // part's 100 leaves the centre 300 wide. A right-aligned top of 120 starts at 400 - 120 = 280.
  // Centring works within the band, not the window: below a top of 100 the band is 200 high, so a
  // height of 50 starts at 100 + (200 - 50) / 2 = 175 and one of 80 at 160.
  const Case cases[] = {
      {"full-width top, bottom, fixed left, filling centre",
       {true, fillX, 50, 40}, {true, 0, 50, 30}, {true, fillY, 100, 10}, {true, fillX | fillY, 0, 0},
       {0, 0, 400, 40}, {0, 270, 400, 30}, {0, 40, 100, 230}, {100, 40, 300, 230}},
      {"right-aligned top at its own width",
       {true, vfx::LAYOUT_RIGHT, 120, 20}, {false}, {false}, {true, fillY, 0, 0},
       {280, 0, 120, 20}, none, none, {0, 20, 400, 280}},
      {"a filling left part takes half the band",
       {false}, {false}, {true, fillX | fillY, 0, 0}, {true, fillY, 0, 0},
       none, none, {0, 0, 200, 300}, {200, 0, 200, 300}},
      {"short parts centred in the band",
       {true, fillX, 0, 100}, {false}, {true, centreY, 60, 50}, {true, centreY, 0, 80},
       {0, 0, 400, 100}, none, {0, 175, 60, 50}, {60, 160, 340, 80}},
      {"a short part that does not ask to be centred takes the band",
       {false}, {true, 0, 0, 100}, {true, 0, 60, 50}, {true, 0, 0, 80},
       none, {0, 200, 400, 100}, {0, 0, 60, 200}, {60, 0, 340, 200}},
      {"the centre part missing",
       {false}, {false}, {true, fillY, 90, 0}, {false},
       none, none, {0, 0, 90, 300}, none},
  };
  for (const Case& c : cases) {
    auto* layout = new TestLayout;
    layout->top = c.top;
    layout->bottom = c.bottom;
    layout->left = c.left;
    layout->centre = c.centre;
    auto shell = laidOut(layout);
    EXPECT_EQ(rectOf(shell->getTopPart()), c.topAt) << c.what;
    EXPECT_EQ(rectOf(shell->getBottomPart()), c.bottomAt) << c.what;
    EXPECT_EQ(rectOf(shell->getLeftPart()), c.leftAt) << c.what;
    EXPECT_EQ(rectOf(shell->getCentrePart()), c.centreAt) << c.what;
    shell->destroy();
  }
}

TEST(ShellGeometry, TheWindowAsksForWhatItsPartsNeed) {
  auto* layout = new TestLayout;
  layout->top = {true, vfx::LAYOUT_FILL_X, 150, 40};
  layout->bottom = {true, vfx::LAYOUT_FILL_X, 80, 30};
  layout->left = {true, vfx::LAYOUT_FIX_HEIGHT | vfx::LAYOUT_CENTER_Y, 100, 120};
  layout->centre = {true, 0, 90, 70};
  auto shell = laidOut(layout);
  // Widest of the bars (150) and the band (100 + 90).
  EXPECT_EQ(shell->getDefaultWidth(), 190);
  // 40 + 30 + the taller of the left part (its own height) and the centre.
  EXPECT_EQ(shell->getHeightForWidth(190), 40 + 30 + 120);
  shell->destroy();

  // The left part alone is measured alone.
  auto* alone = new TestLayout;
  alone->top.make = alone->bottom.make = alone->centre.make = false;
  alone->left = {true, 0, 70, 55};
  auto single = laidOut(alone);
  EXPECT_EQ(single->getDefaultWidth(), 70);
  EXPECT_EQ(single->getHeightForWidth(70), 55);
  single->destroy();
}

// A shell that may not become smaller than 640 x 480.
class FlooredShell : public FXKShellWindow {
public:
  // The window starts at 100 x 100, below both floors, so create has to enlarge it for the test to
  // pass.
  explicit FlooredShell(FX::FXApp* a) : FXKShellWindow(a, "Floored", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 100, 100) {}
  vfx::FXint getMinimalWidth() override { return 640; }
  vfx::FXint getMinimalHeight() override { return 480; }
};

TEST(ShellGeometry, ADerivedWindowsFloorsHold) {
  FlooredShell shell(&app());
  shell.addLayout("", new TestLayout);
  // Asked before create, and only as a lower bound, because the parts may need more than the
  // floor.
  EXPECT_GE(shell.getDefaultWidth(), 640);
  EXPECT_GE(shell.getDefaultHeight(), 480);
  shell.create();
  EXPECT_EQ(shell.getWidth(), 640);
  EXPECT_EQ(shell.getHeight(), 480);
  // A later resize below the floor is held to it too, not just the first size.
  shell.resize(10, 10);
  EXPECT_EQ(shell.getWidth(), 640);
  shell.destroy();
}

}  // namespace
