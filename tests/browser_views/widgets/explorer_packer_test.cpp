/*
 * Checks how an FXKExplorerPacker splits its children into rows, places them, asks for its size
 * and keeps a background picture. markRows() decides which children start a row, and the
 * parameterized cases test that alone, without creating a window. The layout tests build on it
 * with blocks of known size. The drawing tests first force the paint setting with
 * setPaint24Override(), then compare pixels and the size of the cached background.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/widgets/FXKExplorerPacker.h"
#include "tests/browser_views/widgets/fixed_size_block.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;

using velmora_test::Block;

class ExplorerPacker : public testing::Test {
protected:
  void SetUp() override {
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x80, 0x80, 0x80));
    packer = new FXKExplorerPacker(window, vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                               vfx::LAYOUT_FIX_HEIGHT,
                                   10, 10, 400, 120);
  }
  void TearDown() override {
    // The override is not part of the fixture's objects, so it is put back here; otherwise the 1
    // set by some tests would reach the ones that run after them.
    vfx::setPaint24Override(-1);
    delete window;
    vfx_test::settle(app());
  }

  // Turns the set of row starts, which holds child pointers, into positions that a case can list.
  // Hidden children are counted too, so the break in "shBhs" has index 2.
  std::vector<int> rowStartIndices() {
    std::vector<int> indices;
    int i = 0;
    for (FX::FXWindow* child = packer->getFirst(); child; child = child->getNext(), ++i)
      if (packer->getRowStarts().count(child)) indices.push_back(i);
    return indices;
  }

  FX::FXMainWindow* window = nullptr;
  FXKExplorerPacker* packer = nullptr;
};

struct RowCase {
  const char* name;
  const char* children;  // B a row break, s a shown child, h a hidden one
  // Indices into children, in ascending order, since rowStartIndices() walks the children from
  // first to last.
  std::vector<int> starts;
};

class ExplorerPackerRows : public ExplorerPacker, public testing::WithParamInterface<RowCase> {};

TEST_P(ExplorerPackerRows, RowStarts) {
  for (const char* c = GetParam().children; *c; ++c) {
    // The hints are fixed at construction, while hiding is a separate call afterwards. A 'B' is
    // itself a shown block that carries the break.
    auto* block = new Block(packer, 20, 10, *c == 'B' ? EXPLORERPACKER_ROW_BREAK : 0);
    if (*c == 'h') block->hide();
  }
  packer->markRows();
  EXPECT_EQ(rowStartIndices(), GetParam().starts);
}

// A break at the very front opens no extra row, so "Bss" has one row. After a shown child each
// break counts: in "sBBs" both do, giving 0, 1 and 2. In "BBB", with no plain child before them,
// only the first child starts a row.
const RowCase ROWS[] = {
    {"NoBreaksOneRow", "sss", {0}},
    {"TwoRows", "ssBss", {0, 2}},
    {"BreakFirst", "Bss", {0}},
    {"OnlyBreaks", "BBB", {0}},
    {"Nothing", "", {}},
    {"BreaksInARowTheLastBeforeAShownChild", "sBBs", {0, 1, 2}},
    {"HiddenChildrenOpenNoRow", "shBhs", {0, 2}},
    {"ABreakAfterAShownChildStartsARowAtOnce", "ssB", {0, 2}},
};
// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ExplorerPackerRows, testing::ValuesIn(ROWS),
                         [](const testing::TestParamInfo<RowCase>& info) { return std::string(info.param.name); });

// The filler gets 400 - 50 = 350 and sets nothing aside for the child after it. The default width
// uses the children's own widths: the rows need 50 + 30 + 40 = 120 and 60 + 70 = 130, so 130 wins.
// The height is 20 + 30 = 50.
TEST_F(ExplorerPacker, AFillChildTakesTheRestOfItsRow) {
  auto* first = new Block(packer, 50, 20);
  auto* filler = new Block(packer, 30, 20, vfx::LAYOUT_FILL_X);
  auto* after = new Block(packer, 40, 20);
  auto* second = new Block(packer, 60, 30, EXPLORERPACKER_ROW_BREAK);
  auto* below = new Block(packer, 70, 25);
  window->create();
  packer->layout();
  EXPECT_EQ(first->getX(), 0);
  EXPECT_EQ(first->getWidth(), 50);
  EXPECT_EQ(filler->getX(), 50);
  EXPECT_EQ(filler->getWidth(), 350);
  // The next one on that row keeps its width, past the right edge.
  EXPECT_EQ(after->getX(), 400);
  EXPECT_EQ(after->getWidth(), 40);
  // The row break starts the second row below the first.
  EXPECT_EQ(second->getX(), 0);
  EXPECT_EQ(second->getY(), 20);
  EXPECT_EQ(below->getX(), 60);
  EXPECT_EQ(below->getY(), 20);
  // Sizes: the widest row, and the heights of the row starts.
  EXPECT_EQ(packer->getDefaultWidth(), 130);
  EXPECT_EQ(packer->getDefaultHeight(), 50);
}

TEST_F(ExplorerPacker, AnEmptyPackerAsksForItsPaddingOnly) {
  EXPECT_EQ(packer->getDefaultWidth(), 0);
  EXPECT_EQ(packer->getDefaultHeight(), 0);
  packer->setPadLeft(3);
  packer->setPadTop(4);
  EXPECT_EQ(packer->getDefaultWidth(), 3);
  EXPECT_EQ(packer->getDefaultHeight(), 4);
}

TEST_F(ExplorerPacker, TwoRowsOverTheBackgroundAndAResizeRebuildsIt) {
  vfx::setPaint24Override(1);
  // The fixture's packer was built before the override was set and has another size and no
  // padding. The member must point to the new one, as the rest of the test uses it.
  delete packer;
  packer = new FXKExplorerPacker(window, vfx::LAYOUT_FIX_X | vfx::LAYOUT_FIX_Y | vfx::LAYOUT_FIX_WIDTH |
                                             vfx::LAYOUT_FIX_HEIGHT,
                                 10, 10, 400, 70, 4, 4, 4, 4);
  new Block(packer, 80, 26, 0, FXRGB(0xc0, 0x40, 0x40));
  new Block(packer, 60, 26, 0, FXRGB(0x40, 0xa0, 0x40));
  new Block(packer, 120, 26, EXPLORERPACKER_ROW_BREAK, FXRGB(0x40, 0x40, 0xc0));
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  vfx_test::settle(app());
  vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/explorer-packer.png");
  vfx::FXImage* cache = packer->getBackgroundCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->getWidth(), 400);
  EXPECT_EQ(cache->getHeight(), 70);
  // The picture is in window coordinates and the packer sits at 10, 10, so y = 11 is its second
  // line and y = 79 its last, 10 + 70 - 1. The first row covers y 14 to 39 and the second 40 to
  // 65, so the points at 20 and 50 hit one block in each.
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  // Between and beside the rows the background shows: light at the top,
  // the dark edge line at the bottom.
  EXPECT_EQ(picture.at(300, 11), 0xfefcfbu & 0xffffff);
  // The mask drops the top byte of the colour, leaving the 24 bits of red, green and blue to
  // compare.
  EXPECT_EQ(picture.at(300, 79), FXRGB(0xa9, 0xb8, 0xd2) & 0xffffff);
  EXPECT_EQ(picture.at(20, 20), FXRGB(0xc0, 0x40, 0x40) & 0xffffff);
  EXPECT_EQ(picture.at(20, 50), FXRGB(0x40, 0x40, 0xc0) & 0xffffff);

  packer->resize(300, 90);
  vfx_test::settle(app());
  ASSERT_NE(packer->getBackgroundCache(), nullptr);
  EXPECT_EQ(packer->getBackgroundCache()->getWidth(), 300);
  EXPECT_EQ(packer->getBackgroundCache()->getHeight(), 90);
  // Narrower than the picture: no stretching below its own width, no crash.
  packer->resize(20, 10);
  vfx_test::settle(app());
  packer->resize(0, 0);
  vfx_test::settle(app());
}

TEST_F(ExplorerPacker, ADisplayChangeMarksTheChildrenTransparent) {
  vfx::setPaint24Override(1);
  auto* child = new Block(packer, 20, 20);
  EXPECT_FALSE(vfx::fxistransparent(child));
  // The message is sent by hand to a packer that was never created, so marking the children does
  // not depend on a cached picture; there is still none afterwards.
  packer->handle(&app(), FXSEL(vfx::SEL_DISPLAYCHANGED, 0), nullptr);
  EXPECT_TRUE(vfx::fxistransparent(child));
  EXPECT_EQ(packer->getBackgroundCache(), nullptr);
}

}  // namespace
