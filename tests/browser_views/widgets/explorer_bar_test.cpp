/*
 * Checks that an FXKExplorerBar stacks its children with margins, asks for the size they need,
 * leaves its scroll bars alone during an animation and shortens long command texts. A fresh bar of
 * 240 by 300 is made for each test, which then adds its own children. Positions are read only
 * after showAll() and layout(), while default sizes can be asked before any window exists.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser_views/widgets/FXKExplorerBar.h"
#include "tests/browser_views/widgets/fixed_size_block.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;

using velmora_test::Block;

class ExplorerBar : public testing::Test {
protected:
  void SetUp() override {
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x40, 0x40, 0x40));
    bar = new FXKExplorerBar(window, vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                         vfx::LAYOUT_FIX_HEIGHT);
    bar->position(0, 0, 240, 300);
  }
  void TearDown() override {
    // The window owns the bar, and the bar its blocks, so this one delete frees them all.
    delete window;
    vfx_test::settle(app());
  }
  // The bar starts hidden, so it needs its own show(); showing the window alone would leave it
  // out.
  void showAll() {
    bar->show();
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
  }

  FX::FXMainWindow* window = nullptr;
  FXKExplorerBar* bar = nullptr;
};

TEST_F(ExplorerBar, StartsHiddenInItsBlueAndEmptyAsksForNothing) {
  EXPECT_FALSE(bar->shown());
  EXPECT_EQ(bar->getBackColor(), FXKExplorerBar::BACKGROUND);
  EXPECT_EQ(bar->getDefaultWidth(), 0);
  EXPECT_EQ(bar->getDefaultHeight(), 0);
  // Hidden children count as none.
  new Block(bar, 50, 50);
  bar->getLast()->hide();
  EXPECT_EQ(bar->getDefaultWidth(), 0);
  EXPECT_EQ(bar->getHeightForWidth(200), 0);
}

// With a margin and spacing of 10, the tops are 10, then 10 + 40 + 10 = 60, then 60 + 30 + 10 =
// 100. The filling child gets 240 - 2 * 10 = 220, and the default width is the widest child, 80,
// plus both margins. A child of no height still takes its spacing.
TEST_F(ExplorerBar, ChildrenStackWithMarginsAndSpacing) {
  auto* fill = new Block(bar, 80, 40, vfx::LAYOUT_FILL_X);
  auto* own = new Block(bar, 70, 30);
  auto* zero = new Block(bar, 0, 0);
  showAll();
  bar->layout();
  EXPECT_EQ(fill->getX(), 10);
  EXPECT_EQ(fill->getY(), 10);
  EXPECT_EQ(fill->getWidth(), 220);
  // Without fill-x a child keeps its own width.
  EXPECT_EQ(own->getWidth(), 70);
  EXPECT_EQ(own->getY(), 60);
  EXPECT_EQ(zero->getY(), 100);
  EXPECT_EQ(bar->getDefaultWidth(), 100);
  EXPECT_EQ(bar->getHeightForWidth(240), 10 + 40 + 10 + 30 + 10 + 0 + 10);
  EXPECT_EQ(bar->getContentHeight(), 10 + 40 + 10 + 30 + 10 + 0 + 10);
}

TEST_F(ExplorerBar, DuringAnAnimationTheScrollBarsKeepTheirState) {
  auto* tall = new Block(bar, 100, 100, vfx::LAYOUT_FILL_X);
  showAll();
  bar->layout();
  FX::FXWindow* vertical = bar->verticalScrollBar();
  EXPECT_FALSE(vertical->shown());
  EXPECT_EQ(bar->handle(tall, FXSEL(vfx::SEL_QUERYANIMATING, 0), nullptr), 0);
  bar->handle(tall, FXSEL(vfx::SEL_ANIMATIONBEGIN, 0), nullptr);
  EXPECT_EQ(bar->handle(tall, FXSEL(vfx::SEL_QUERYANIMATING, 0), nullptr), 1);
  delete tall;
  auto* huge = new Block(bar, 100, 2000, vfx::LAYOUT_FILL_X);
  // The window was created before this child was added, so the child needs its own create().
  huge->create();
  bar->layout();
  // 2000 does not fit in 300, yet the bar stays hidden until the animation ends.
  EXPECT_FALSE(vertical->shown());
  EXPECT_EQ(huge->getHeight(), 2000);
  bar->handle(huge, FXSEL(vfx::SEL_ANIMATIONEND, 0), nullptr);
  EXPECT_EQ(bar->handle(huge, FXSEL(vfx::SEL_QUERYANIMATING, 0), nullptr), 0);
  vfx_test::settle(app());
  EXPECT_TRUE(vertical->shown());
  // An end without a beginning changes nothing.
  bar->handle(huge, FXSEL(vfx::SEL_ANIMATIONEND, 0), nullptr);
  EXPECT_FALSE(bar->isAnimating());
}

TEST_F(ExplorerBar, ACommandShowsWhatFitsOfItsText) {
  auto* pane = new FX::FXVerticalFrame(bar, vfx::LAYOUT_FILL_X);
  auto* command = new FXKExplorerBarCommand(pane, vfx::FXWString(u"Delete 'averyveryverylongname.txt' now"));
  showAll();
  command->resize(150, command->getDefaultHeight());
  command->layout();
  // At 150 wide only the quoted name is cut; the words around it stay. rfind() from position 0
  // tests for a prefix.
  const std::string shown = command->getText().text();
  EXPECT_EQ(shown.rfind("Delete '", 0), 0u) << shown;
  EXPECT_NE(shown.find("...' now"), std::string::npos) << shown;
  EXPECT_EQ(command->getFullText(), vfx::FXWString(u"Delete 'averyveryverylongname.txt' now"));
  EXPECT_TRUE(command->canFocus());
}

}  // namespace
