// Icon groups: check and expand states, header sizes, the hit test of both
// header styles, the expand animation, and screenshots of the headers.
#include <gtest/gtest.h>

#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using icon_list_test::GroupingList;
using icon_list_test::groupsOf;
using icon_list_test::ListModel;
using velmora_test::app;
using vfx::FXint;

// Counts the animation notices the groups send.
class CountingList : public GroupingList {
public:
  using GroupingList::GroupingList;
  // Counts the notice before the base class sees it, so the count holds whatever the base does
  // with it. FXSELTYPE looks at the type part of the selector, so the id of the sender plays no
  // part.
  long handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) override {
    if (FXSELTYPE(sel) == vfx::SEL_ANIMATIONBEGIN) ++begins;
    if (FXSELTYPE(sel) == vfx::SEL_ANIMATIONEND) ++ends;
    return GroupingList::handle(sender, sel, ptr);
  }
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) override {
    // The root's animating flag keeps the hook armed through ordinary paints, so the work runs in
    // a repaint that happens inside an animation.
    if (whilePainting && (getRoot().getFlags() & FXKTerminal::FLAG_ANIMATING)) {
      // The hook is emptied before the work is called, so a paint started by the work can't run it
      // a second time. A moved-from std::function has an unspecified value, which is why it is
      // also set to null.
      auto work = std::move(whilePainting);
      whilePainting = nullptr;
      work();
    }
    GroupingList::paint(dc, rect);
  }
  int begins = 0, ends = 0;
  std::function<void()> whilePainting;
};

// A clock that moves on by `step` milliseconds each time it is read.
struct SteppingClock {
  // Time and counter are held through shared pointers by the lambda, so copies of it go on with
  // the same values. With a step of 25 the first read gives 25, the second 50.
  explicit SteppingClock(FXlong step) {
    auto now = std::make_shared<FXlong>(0);
    reads = std::make_shared<long>(0);
    auto counted = reads;
    vfx::fxsetclock([now, counted, step] {
      ++*counted;
      return *now += step;
    });
  }
  // Takes the stepping clock out at the end of the scope, also when a failed ASSERT leaves the
  // test early, so it can't leak into later tests.
  ~SteppingClock() { vfx::fxsetclock(nullptr); }
  std::shared_ptr<long> reads;
};

// Four items in two groups of two, shown in a list that counts animation notices and can run work
// in the middle of a repaint.
class IconGroups : public icon_list_test::ListWindowTest<ListModel, CountingList> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->paths = {"a", "b", "c", "d"};
    model->groups = {{"a", "docs"}, {"b", "docs"}, {"c", "tools"}, {"d", "tools"}};
    model->titles = {{"docs", "Documents"}, {"tools", "Tools"}};
  }
  // The theme belongs to the shared app and BannerHitTest changes its style, so the style is put
  // back here for the tests that follow.
  void TearDown() override {
    app().getTheme().setStyle(0);
    ListWindowTest::TearDown();
  }
  // The grouping option is set before the refresh, which builds the groups from the model. With
  // `create` false the groups exist but the window is neither created, shown nor laid out.
  void makeList(FXint style, vfx::FXuint options, bool create = true) {
    openWindow("groups", 420, 320, options);
    list->setOptionBits(list->getOptionBits() | FXKIconList::OPTION_BYITEMGROUP);
    list->addViewStyle(style);
    if (create) {
      main->create();
      main->show(vfx::PLACEMENT_DEFAULT);
    }
    list->refresh(FXKBrowser::REFRESH_ALL);
    if (create) {
      list->layout();
      vfx_test::settle(app());
    }
  }
  // Looks the group up anew at each call, so an index can mean another group once one is added or
  // deleted. at() throws on a missing group instead of reading past the end.
  FXKIconGroup* group(std::size_t i) { return groupsOf(list).at(i); }
};

TEST_F(IconGroups, StatesTakeOneBitEach) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE | FXKIconList::ICONLIST_GROUPCHECKBOXES);
  FXKIconGroup* g = group(0);
  // Each case gives the value set, the value read back and the one bit expected within the check
  // box mask. The 7 lies outside 0 to 2 and reads back as 1, checked.
  struct Case {
    FXint set, check;
    vfx::FXuint bit;
  } checks[] = {{0, 0, FXKIconGroup::STATE_UNCHECKED}, {2, 2, FXKIconGroup::STATE_MIXED},
                {1, 1, FXKIconGroup::STATE_CHECKED},   {7, 1, FXKIconGroup::STATE_CHECKED}};
  for (const Case& c : checks) {
    g->setCheckState(c.set);
    EXPECT_EQ(g->getCheckState(), c.check) << c.set;
    EXPECT_EQ(g->getState() & FXKIconGroup::STATE_CHECKBOX, c.bit) << c.set;
  }
  // State 2 means not collapsible: it leaves none of the collapsible bits set, even though the
  // list itself has the option.
  g->setExpandState(2, false);
  EXPECT_EQ(g->getExpandState(), 2);
  EXPECT_EQ(g->getState() & FXKIconGroup::STATE_COLLAPSIBLE, 0u);
  g->setExpandState(0, false);
  EXPECT_EQ(g->getExpandState(), 0);
  // The same state again: no animation.
  g->setExpandState(0, true);
  EXPECT_EQ(list->begins, 0);
}

TEST_F(IconGroups, HeaderHeights) {
  makeList(VIEW_DETAILS, 0);
  FXKIconGroup* g = group(0);
  FX::FXFont* font = g->getGroupFont();
  ASSERT_TRUE(font);
  // A header with text alone is the font height plus 10, so a font 16 high gives 26.
  EXPECT_EQ(g->getHeaderHeight(), font->getFontHeight() + 8 + 2);
  g->setText(vfx::FXWString());
  EXPECT_EQ(g->getHeaderHeight(), 0);
  g->setCheckState(0);
  // The image is divided by 12 to get the height of one check frame. An image 156 high gives 13,
  // and a header of 13 + 18 = 31 although the text is empty.
  EXPECT_EQ(g->getHeaderHeight(), list->getCheckImage()->getHeight() / 12 + 18);
  g->setText(vfx::FXWString("Documents"));
  g->setDescription(vfx::FXWString("Second line"));
  const FXint texts = font->getFontHeight() + 2 + list->getCurrentInfo().font->getFontHeight();
  // The taller of the two text lines and the check frame with its 8 pixels decides, then 10 are
  // added. Texts of 34 beside a frame of 13 give max(34, 21) + 10 = 44.
  EXPECT_EQ(g->getHeaderHeight(), std::max(texts, list->getCheckImage()->getHeight() / 12 + 8) + 8 + 2);
}

TEST_F(IconGroups, BannerHitTest) {
  app().getTheme().setStyle(1);
  makeList(VIEW_TILES, FXKIconList::ICONLIST_COLLAPSIBLE | FXKIconList::ICONLIST_GROUPCHECKBOXES);
  FXKIconGroup* g = group(0);
  ASSERT_TRUE(g->isBanner());
  g->setCheckState(1);
  g->setStateBits(FXKIconGroup::STATE_HOT_TOGGLE, true);
  list->layout();
  const vfx::FXRect32 header = g->getHeaderRect();
  const vfx::FXRect32 check = g->getCheckRect();
  const vfx::FXRect32 button = g->getButtonRect();
  ASSERT_FALSE(check.empty());
  EXPECT_EQ(button.w, 15);
  // The hit values can be read as bits: a plain header gives 1, a collapsible one adds 4 for 5,
  // and the button adds 8 more for 13. The check box gives 3, without the 4.
  struct Case {
    FXint x, y;
    vfx::FXuint hit;
  } cases[] = {
      {check.x + 1, check.y + 1, 3},
      {button.x + 2, button.y + 2, 13},
      {header.x + header.w / 2, header.y + 1, 5},
      {header.x + header.w - 1, header.y + header.h, 5},   // the bottom row, any x
      {list->getWidth() + 500, header.y + header.h, 5},
      {10, header.y + header.h + 1, 0},
      {-5, header.y - 1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(g->hitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
  // A banner that cannot collapse is header only.
  g->setExpandState(2, false);
  EXPECT_EQ(g->hitTest(header.x + 20, header.y + 1), 1u);
  EXPECT_GE(g->getCaptionRect().x, check.x + check.w);
  vfx_test::settle(app());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("banner"));
}

TEST_F(IconGroups, CollapsingAndExpandingAnimate) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE | FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  FXKIconGroup* g = group(0);
  // Taken while the group is expanded, as the height that expanding must bring back at the end.
  // The assertion below makes sure there is a distance to slide.
  const FXint full = g->getHeight();
  const FXint h0 = g->getHeaderHeight();
  ASSERT_GT(full, h0);
  {
    SteppingClock clock(25);
    g->setExpandState(1, true);
    // A run of 400 ms read in steps of 25 takes about 16 reads; half of that, 8, is the lower
    // limit.
    EXPECT_GT(*clock.reads, 400 / 25 / 2);
  }
  // Both notices have arrived when setExpandState returns, so the animation runs to its end inside
  // that call.
  EXPECT_EQ(list->begins, 1);
  EXPECT_EQ(list->ends, 1);
  EXPECT_EQ(g->getHeight(), h0);
  EXPECT_FALSE(g->getFlags() & FXKTerminal::FLAG_ANIMATING);
  EXPECT_FALSE(list->getRoot().getFlags() & FXKTerminal::FLAG_ANIMATING);
  list->layout();
  // The second group moves up under the collapsed one.
  EXPECT_EQ(group(1)->getY(), g->getY() + g->getHeight());
  vfx_test::settle(app());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("collapsed"));
  {
    SteppingClock clock(25);
    g->setExpandState(0, true);
  }
  list->layout();
  EXPECT_EQ(list->ends, 2);
  EXPECT_EQ(g->getHeight(), full);
}

TEST_F(IconGroups, TheAnimationTakesAboutFourHundredMilliseconds) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE);
  // Uses the real clock. As the call returns after the last step, the difference of the two reads
  // is the length of the animation, with wide limits for slow machines.
  const FXlong start = vfx::fxmilliseconds();
  group(0)->setExpandState(1, true);
  const FXlong took = vfx::fxmilliseconds() - start;
  EXPECT_GE(took, 350);
  EXPECT_LT(took, 1000);
}

// Nothing to slide: no division by a distance of 0, no endless loop, and
// the closing notice all the same.
TEST_F(IconGroups, AGroupWithNothingBelowItsHeaderAnimatesAtOnce) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE);
  // Made by hand and not from the model, so it has no items and nothing below its header.
  auto* empty = new FXKIconGroup(list, 99, nullptr);
  empty->create();
  // Sets the expanded state without animation, so that the next call is a real change from 0 to 1.
  empty->setExpandState(0, false);
  {
    SteppingClock clock(25);
    empty->setExpandState(1, true);   // not laid out yet: height and header 0
    // Sliding for 400 ms would take about 16 reads, so fewer than 3 shows that no steps were run.
    EXPECT_LT(*clock.reads, 3);
  }
  EXPECT_EQ(list->ends, 1);
  empty->setText(vfx::FXWString("Empty"));
  list->layout();
  {
    SteppingClock clock(25);
    empty->setExpandState(0, true);
    empty->setExpandState(1, true);
    // Even two full runs would take about 32 reads at 25 ms each, which the limit allows for.
    EXPECT_LT(*clock.reads, 60);
  }
  EXPECT_EQ(list->ends, 3);
  list->layout();
  EXPECT_EQ(empty->getHeight(), empty->getHeaderHeight() + 4);
}

TEST_F(IconGroups, AGroupWithSubGroupsChangesWithoutSteps) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE);
  FXKIconGroup* parent = group(0);
  // The constructor links the new group into the list: the count goes from 2 to 3 without a
  // refresh.
  auto* sub = new FXKIconGroup(list, parent, 98, nullptr);
  EXPECT_EQ(sub->getIndent(), parent->getIndent() + 5);
  EXPECT_EQ(sub->getParentGroup(), parent);
  ASSERT_EQ(groupsOf(list).size(), 3u);
  EXPECT_EQ(group(1), sub);  // right after its parent
  sub->create();
  // With 1 ms per read a stepped animation would need about 400 reads, so the limit of 5 tells the
  // two ways clearly apart.
  SteppingClock clock(1);
  parent->setExpandState(1, true);
  EXPECT_LT(*clock.reads, 5);
  EXPECT_EQ(list->ends, 1);
  list->layout();
  EXPECT_EQ(sub->getDefaultHeight(sub->getWidth()), 0);  // under a collapsed parent
}

TEST_F(IconGroups, AGroupNotCreatedOnlyChangesItsFlags) {
  // Without a created window the state must still change, but no notice goes out even though
  // animation is asked for.
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE, false);
  group(0)->setExpandState(1, true);
  EXPECT_EQ(group(0)->getExpandState(), 1);
  EXPECT_EQ(list->begins, 0);
}

// A repaint during the animation deletes the group (as a model notice
// would); the animation notices and touches neither it nor the list again.
TEST_F(IconGroups, AGroupDeletedDuringItsAnimationStopsIt) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE);
  FXKIconGroup* victim = group(0);
  bool deleted = false;
  // The lambda holds references to locals, which is fine because it runs inside the setExpandState
  // call below.
  list->whilePainting = [&] {
    FXKTerminal::deleteElement(victim);
    deleted = true;
  };
  // After this call `victim` points to a deleted group, so the checks that follow go through the
  // list.
  victim->setExpandState(1, true);
  EXPECT_TRUE(deleted);
  EXPECT_EQ(groupsOf(list).size(), 1u);
  EXPECT_EQ(list->ends, 0);
  // The stopped animation does no clearing up after the delete, so the root's animating state is
  // ended by hand before the layout.
  list->getRoot().setAnimating(false);
  list->layout();
}

// The plain header's hit table, unscrolled and scrolled sideways: a point
// in the group's coordinates hits the same part however far the list is
// scrolled, and the list finds the group under a window point on its caption.
TEST_F(IconGroups, PlainHitTest) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE | FXKIconList::ICONLIST_GROUPCHECKBOXES |
                             FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  FXKHeader* header = list->getHeader();
  header->setItemSize(0, 900);   // wider than the window: it scrolls sideways
  // Hands the list the header's change notice directly, so that it takes up the new column width.
  list->handle(header, FXSEL(vfx::SEL_CHANGED, FXKIconList::ID_HEADER), nullptr);
  FXKIconGroup* g = group(0);
  g->setCheckState(0);
  list->recalc();
  list->layout();
  // Read once, before any scrolling, and used for both scroll positions, since group coordinates
  // don't move with the list.
  const vfx::FXRect32 head = g->getHeaderRect(), check = g->getCheckRect(), button = g->getButtonRect();
  const vfx::FXRect32 caption = g->getCaptionRect();
  ASSERT_FALSE(check.empty());
  ASSERT_FALSE(button.empty());
  // Unlike the banner, a plain header ends at its right edge: 2 pixels beyond it the hit is 0.
  struct Case {
    FXint x, y;
    vfx::FXuint hit;
  } cases[] = {
      {check.x + 1, check.y + 1, 3},         {button.x + 1, button.y + 1, 13},
      {head.x + head.w - 2, head.y + 1, 5},  {head.x + head.w + 2, head.y + 1, 0},
      {head.x + 1, head.y + head.h + 1, 0},
  };
  for (FXint scroll : {0, 20}) {
    list->setPosition(-scroll, 0);
    // If the content were too narrow to scroll, the second pass would only repeat the first, so
    // the position is checked before the hits.
    ASSERT_EQ(list->getXPosition(), -scroll);
    for (const Case& c : cases)
      EXPECT_EQ(g->hitTest(c.x, c.y), c.hit) << c.x << "," << c.y << " scrolled " << scroll;
    vfx::FXPoint32 at{caption.x + 2, caption.y + caption.h / 2};
    // Converts the point in place from group to window coordinates, which getNodeAt expects.
    g->toWindow(at);
    EXPECT_EQ(list->getNodeAt(at.x, at.y), g) << "scrolled " << scroll;
  }
  // Not collapsible: the header only.
  g->setExpandState(2, false);
  list->setPosition(0, 0);
  EXPECT_EQ(g->hitTest(head.x + head.w - 2, head.y + 1), 1u);
}

TEST_F(IconGroups, PlainHeadersWithTheirParts) {
  makeList(VIEW_DETAILS, FXKIconList::ICONLIST_COLLAPSIBLE | FXKIconList::ICONLIST_GROUPCHECKBOXES |
                             FXKIconList::ICONLIST_DEFAULTCOLUMNS);
  group(0)->setCheckState(1);
  group(0)->setDescription(vfx::FXWString("Letters and notes"));
  // The two groups differ on purpose, so one screenshot shows a checked header with a description
  // and a hot one without.
  group(1)->setStateBits(FXKIconGroup::STATE_HOT, true);
  list->layout();
  const vfx::FXRect32 check = group(0)->getCheckRect();
  const vfx::FXRect32 button = group(0)->getButtonRect();
  EXPECT_FALSE(check.empty());
  EXPECT_FALSE(button.empty());
  // The parts run from left to right as button, check box, caption. The check box may touch the
  // button, but the caption keeps a gap.
  EXPECT_GE(check.x, button.x + button.w);
  EXPECT_GT(group(0)->getCaptionRect().x, check.x + check.w);
  vfx_test::settle(app());
  vfx::fxsavewindowpng(main, icon_list_test::shotPath("headers"));
}

}  // namespace
