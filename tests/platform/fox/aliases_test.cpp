// The toolkit's spellings of FOX's bars and tool tip, and re-linking a
// window in front of a sibling.
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"

namespace {

// Checked while compiling: each toolkit name must be the very FOX class, not one derived from it,
// so a pointer to one is a pointer to the other without a cast.
static_assert(std::is_same_v<vfx::FXToolbarTab, FX::FXToolBarTab>);
static_assert(std::is_same_v<vfx::FXMenubar, FX::FXMenuBar>);
static_assert(std::is_same_v<vfx::FXStatusbar, FX::FXStatusBar>);
static_assert(std::is_same_v<vfx::FXToolbar, FX::FXToolBar>);
static_assert(std::is_same_v<vfx::FXTooltip, FX::FXToolTip>);

// Follows the sibling links from the first child to the last, so the vector shows the order in
// which the windows are linked; a parent without children gives an empty one.
std::vector<FX::FXWindow*> childrenOf(FX::FXComposite* parent) {
  std::vector<FX::FXWindow*> children;
  for (FX::FXWindow* child = parent->getFirst(); child; child = child->getNext()) children.push_back(child);
  return children;
}

TEST(LayerAliases, TheToolbarOfParentAndOptionsIsThePlainBar) {
  auto* window = new FX::FXMainWindow(&vfx_test::app(), "Bars");
  auto* bar = new vfx::FXToolbar(window, vfx::LAYOUT_FILL_X);
  EXPECT_EQ(bar->getParent(), window);
  // The constructor taking only a parent and options makes a bar that cannot float, hence neither
  // a dry nor a wet dock.
  EXPECT_EQ(bar->getDryDock(), nullptr);
  EXPECT_EQ(bar->getWetDock(), nullptr);
  EXPECT_FALSE(bar->isDocked() && bar->getWetDock());
  EXPECT_EQ(bar->getLayoutHints() & vfx::LAYOUT_FILL_X, static_cast<FXuint>(vfx::LAYOUT_FILL_X));
  delete window;
}

TEST(LayerAliases, ReparentLinksAWindowInFrontOfTheOneGiven) {
  auto* window = new FX::FXMainWindow(&vfx_test::app(), "Order", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
  auto* frame = new FX::FXHorizontalFrame(window);
  auto* a = new FX::FXLabel(frame, "a");
  auto* b = new FX::FXLabel(frame, "b");
  auto* c = new FX::FXLabel(frame, "c");
  window->create();

  // The second argument is the sibling to stand in front of: a b c becomes c a b here, and moving
  // b in front of a then gives c b a.
  c->reparent(frame, a);  // within the same parent
  EXPECT_EQ(childrenOf(frame), (std::vector<FX::FXWindow*>{c, a, b}));
  b->reparent(frame, a);
  EXPECT_EQ(childrenOf(frame), (std::vector<FX::FXWindow*>{c, b, a}));
  // a is already last, so moving it to the end must leave the order as it was.
  a->reparent(frame, nullptr);  // none: at the end
  EXPECT_EQ(childrenOf(frame), (std::vector<FX::FXWindow*>{c, b, a}));

  auto* other = new FX::FXVerticalFrame(window);
  auto* d = new FX::FXLabel(other, "d");
  other->create();
  // b already has a window on the display, so the new parent is created first: the display can
  // only move b under a window that exists there. The id checked below shows that b still has its
  // window after the move.
  b->reparent(other, d);  // into another parent, created on the display
  EXPECT_EQ(childrenOf(other), (std::vector<FX::FXWindow*>{b, d}));
  EXPECT_EQ(childrenOf(frame), (std::vector<FX::FXWindow*>{c, a}));
  EXPECT_TRUE(b->id());
  delete window;
}

}  // namespace
