// The windowless element tree: hit tests through the scroll position,
// front-to-back painting, layout rules, reparenting, directional
// navigation and elements deleted while the tree is walked.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "browser_views/view/FXKContainerWindow.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_window.h"
#include "tests/platform/fox/recording_dc.h"

namespace {

using vfx::FXRect32;
using vfx::FXRegion32;
using velmora_test::app;
using velmora_test::runUntil;

// An element that notes what it painted (the clip in force) and how often
// it was laid out; its layout clears the pending mark as a real one does.
class Probe : public FXKTerminal {
public:
  using FXKTerminal::FXKTerminal;
  // The clip is noted first, then the hook runs, and only then the base class paints, so a hook
  // can change the tree in the middle of a paint walk. The regions add up over all calls, so a
  // test that wants a single paint must reset `painted` before it.
  void paint(vfx::FXDrawContext& dc, const FXRect32& rect, FXRegion32& region) override {
    // This is the device clip, so the expected regions are in window coordinates even for an
    // element nested in a container or scrolled.
    painted += dc.getDeviceClip();
    if (onPaint) onPaint();
    FXKTerminal::paint(dc, rect, region);
  }
  // Without clearing the flag the element would stay pending, and a later setGeometry to the same
  // rectangle would lay it out again and spoil the counts.
  void layout() override {
    ++layouts;
    clearFlags(FLAG_LAYOUT);
  }
  FXRegion32 painted;
  int layouts = 0;
  std::function<void()> onPaint;
};

// The windows are constructed but not created on the server. Tests that paint into a recording DC
// or only ask for geometry work in that state, and the others call showHost(). Elements made with
// `new` on the host belong to it, so tests don't delete them themselves.
class ElementTree : public testing::Test {
protected:
  void SetUp() override {
    main = new FX::FXMainWindow(&app(), "elements", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
    host = new FXKContainerWindow(main, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    host->setBackColor(FXRGB(255, 255, 255));
  }
  void TearDown() override {
    // The id is 0 until the window is created and again after destroy(), so only a window that
    // really exists is destroyed here.
    if (main->id()) app().destroyWindow(main);
    delete main;
  }
  void showHost() {
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    // The event queue has to run dry as well as the window be shown, so that no late configure or
    // paint event lands in the middle of a test.
    ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && main->shown(); }));
    host->layout();
  }
  /// Paints `damage` (window coordinates) into a recording DC of that size.
  void paintInto(vfx_test::RecordingDC& dc, const FXRect32& damage) { host->paint(dc, damage); }

  FX::FXMainWindow* main = nullptr;
  FXKContainerWindow* host = nullptr;
};

// The front element covers 0 to 50 and the box 20 to 120 both ways. The point (40, 40) lies in
// both and goes to the front one, which was added first. The edges are half open: (119, 119) still
// hits the box, while (120, 120) hits nothing and gives null rather than the root.
TEST_F(ElementTree, TheFrontChildIsHitAndContainersAreEntered) {
  auto* front = new Probe(host);
  front->setGeometry(0, 0, 50, 50);
  auto* box = new FXKContainer(host);
  box->setGeometry(20, 20, 100, 100);
  // The constructor puts an element into the window's root, so it takes a reparent to get it into
  // the box. Its geometry then counts from the box's corner: 40 within the box is 60 in the
  // window, which is why (65, 65) finds it.
  auto* inner = new Probe(box->getWindow());
  inner->reparent(box);
  inner->setGeometry(40, 40, 20, 20);
  struct Case {
    FXint x, y;
    FXKTerminal* expected;
  } cases[] = {{10, 10, front}, {40, 40, front}, {55, 32, box}, {65, 65, inner}, {80, 80, box},
               {119, 119, box}, {120, 120, nullptr}, {200, 10, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(host->getNodeAt(c.x, c.y), c.expected) << c.x << "," << c.y;
  // Asked directly, a container takes the point in its own coordinates: 65 in the window less the
  // box's 20 is 45.
  EXPECT_EQ(box->getNodeAt(45, 45), inner);
  FXKTerminal lone;
  EXPECT_EQ(lone.getNodeAt(0, 0), nullptr);
}

// The scroll position is zero or negative, and a content coordinate is the window coordinate minus
// the position. At -100 the window's y of 10 is content y 110, inside the element that spans 100
// to 120.
TEST_F(ElementTree, HitsAndPaintsThroughTheScrollPosition) {
  auto* near = new Probe(host);
  near->setGeometry(0, 100, 50, 20);
  auto* far = new Probe(host);
  far->setGeometry(0, 1000000, 50, 20);
  host->setContentSize(300, 1001000);
  showHost();
  host->setPosition(0, -100);
  EXPECT_EQ(host->getNodeAt(10, 10), near);
  vfx::FXPoint32 p{10, 10};
  host->windowToContent(p);
  EXPECT_EQ(p, (vfx::FXPoint32{10, 110}));
  // Far down, past anything FOX could carry.
  host->setPosition(0, -999990);
  // The content height of 1001000 leaves room to scroll this far. Had the position been limited to
  // something else, the numbers below would mean nothing, hence the assert.
  ASSERT_EQ(host->getYPosition(), -999990);
  EXPECT_EQ(host->getNodeAt(10, 15), far);
  // Showing the host may already have painted both elements, so the regions start afresh here.
  near->painted.reset();
  far->painted.reset();
  vfx_test::RecordingDC dc(nullptr, FXRect32(0, 0, 100, 100));
  paintInto(dc, FXRect32(0, 0, 100, 100));
  // Content y 1000000 at position -999990 comes out at window y 10.
  EXPECT_EQ(far->painted, FXRegion32(0, 10, 50, 20));
  EXPECT_TRUE(near->painted.empty());
  // What reached the DC was in window coordinates.
  for (const auto& c : dc.only("fillRectangle")) EXPECT_LE(c.deviceRect().bottom(), 100);
}

struct PaintCase {
  const char* name;
  std::vector<FXRect32> children;   // front first
  FXRect32 damage;
  std::vector<FXRegion32> painted;  // per child
  FXRegion32 background;
};

// googletest finds this overload by argument lookup and prints the case's name instead of the
// bytes of the struct.
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class PaintOverlap : public ElementTree, public testing::WithParamInterface<PaintCase> {};

TEST_P(PaintOverlap, EachPixelOnceFrontToBack) {
  const PaintCase& c = GetParam();
  std::vector<Probe*> probes;
  // Each new element goes behind the ones before it, so the table's order is the order from front
  // to back.
  for (const FXRect32& r : c.children) {
    probes.push_back(new Probe(host));
    probes.back()->setGeometry(r.x, r.y, r.w, r.h);
  }
  vfx_test::RecordingDC dc(nullptr, c.damage);
  paintInto(dc, c.damage);
  for (std::size_t i = 0; i < probes.size(); ++i) EXPECT_EQ(probes[i]->painted, c.painted[i]) << i;
  // The background's fills cover exactly what is left.
  FXRegion32 background;
  // The elements fill rectangles too, in other colours, so only fills in the host's back colour
  // count as background.
  for (const auto& call : dc.only("fillRectangle"))
    if (call.fg == host->getBackColor()) background += call.painted();
  EXPECT_EQ(background, c.background);
}

// In "three_deep" the second element spans x 10 to 40, but the front one has taken everything up
// to 30, so 30 to 40 is left to it. The third spans 20 to 50 and keeps 40 to 50, and the
// background gets the last 10 columns.
INSTANTIATE_TEST_SUITE_P(
    Table, PaintOverlap,
    testing::Values(
        PaintCase{"overlapping_pair",
                  {{0, 0, 50, 50}, {25, 25, 50, 50}},
                  {0, 0, 100, 100},
                  {FXRegion32(0, 0, 50, 50), FXRegion32(25, 25, 50, 50) - FXRegion32(0, 0, 50, 50)},
                  FXRegion32(0, 0, 100, 100) - FXRegion32(0, 0, 50, 50) - FXRegion32(25, 25, 50, 50)},
        PaintCase{"front_covers_the_damage",
                  {{0, 0, 100, 100}, {10, 10, 20, 20}},
                  {5, 5, 30, 30},
                  {FXRegion32(5, 5, 30, 30), FXRegion32()},
                  FXRegion32()},
        PaintCase{"damage_beside_everything",
                  {{0, 0, 10, 10}},
                  {50, 50, 20, 20},
                  {FXRegion32()},
                  FXRegion32(50, 50, 20, 20)},
        PaintCase{"three_deep",
                  {{0, 0, 30, 30}, {10, 0, 30, 30}, {20, 0, 30, 30}},
                  {0, 0, 60, 30},
                  {FXRegion32(0, 0, 30, 30), FXRegion32(30, 0, 10, 30), FXRegion32(40, 0, 10, 30)},
                  FXRegion32(50, 0, 10, 30)},
        PaintCase{"empty_and_negative_sizes_paint_nothing",
                  {{0, 0, 0, 10}, {0, 0, -5, 10}},
                  {0, 0, 10, 10},
                  {FXRegion32(), FXRegion32()},
                  FXRegion32(0, 0, 10, 10)}),
    [](const testing::TestParamInfo<PaintCase>& i) { return std::string(i.param.name); });

// The offsets add up: the box at (100, 50) and the child at (10, 10) within it give (110, 60) in
// the window. toWindow and fromWindow must undo each other.
TEST_F(ElementTree, AContainerPaintsItsChildrenInItsOwnCoordinates) {
  auto* box = new FXKContainer(host);
  box->setGeometry(100, 50, 60, 60);
  auto* inner = new Probe(host);
  inner->reparent(box);
  inner->setGeometry(10, 10, 20, 20);
  vfx_test::RecordingDC dc(nullptr, FXRect32(0, 0, 300, 200));
  paintInto(dc, FXRect32(0, 0, 300, 200));
  EXPECT_EQ(inner->painted, FXRegion32(110, 60, 20, 20));
  vfx::FXPoint32 p{0, 0};
  inner->toWindow(p);
  EXPECT_EQ(p, (vfx::FXPoint32{110, 60}));
  inner->fromWindow(p);
  EXPECT_EQ(p, (vfx::FXPoint32{0, 0}));
}

struct GeometryCase {
  const char* name;
  bool pending;       // the element's layout is pending before
  FXRect32 to;        // from (10, 10, 20, 20)
  int layouts;
};

void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class SetGeometry : public ElementTree, public testing::WithParamInterface<GeometryCase> {};

// The first setGeometry has to leave the element laid out with no request pending. The counter is
// reset after that and after needsLayout(), so it counts only what the second setGeometry causes.
TEST_P(SetGeometry, LaysOutOnlyWhenResizedOrPending) {
  const GeometryCase& c = GetParam();
  auto* e = new Probe(host);
  e->setGeometry(10, 10, 20, 20);
  ASSERT_FALSE(e->isLayoutPending());
  if (c.pending) e->needsLayout();
  e->layouts = 0;
  e->setGeometry(c.to.x, c.to.y, c.to.w, c.to.h);
  EXPECT_EQ(e->layouts, c.layouts);
  EXPECT_EQ(e->getRect(), c.to);
}

// In "far_away" the right edge would be INT_MAX + 10, past the range of a 32-bit int. The size is
// unchanged, so the move must still cause no layout and keep the rectangle exactly.
INSTANTIATE_TEST_SUITE_P(
    Table, SetGeometry,
    testing::Values(GeometryCase{"unchanged", false, {10, 10, 20, 20}, 0},
                    GeometryCase{"unchanged_but_pending", true, {10, 10, 20, 20}, 1},
                    GeometryCase{"moved", false, {30, 40, 20, 20}, 0},
                    GeometryCase{"moved_and_pending", true, {30, 40, 20, 20}, 1},
                    GeometryCase{"resized", false, {10, 10, 25, 20}, 1},
                    GeometryCase{"far_away", false, {INT_MAX - 10, 1000000, 20, 20}, 0}),
    [](const testing::TestParamInfo<GeometryCase>& i) { return std::string(i.param.name); });

TEST_F(ElementTree, MoveShiftsWithoutLayout) {
  auto* e = new Probe(host);
  e->setGeometry(10, 10, 20, 20);
  e->layouts = 0;
  e->move(5, -15);
  EXPECT_EQ(e->getRect(), FXRect32(15, -5, 20, 20));
  EXPECT_EQ(e->layouts, 0);
  auto* box = new FXKContainer(host);
  auto* child = new Probe(host);
  child->reparent(box);
  child->setGeometry(0, 0, 5, 5);
  // Scrolling a container adds the offset to its children's own positions, so the child goes from
  // y 0 to 100.
  box->scrollChildren(0, 100);
  EXPECT_EQ(child->getY(), 100);
}

TEST_F(ElementTree, LayoutRequestsClimbOnceToTheWindow) {
  auto* box = new FXKContainer(host);
  auto* child = new Probe(host);
  child->reparent(box);
  // Laying the child out clears its mark, so the one seen after needsLayout() comes from that
  // call.
  child->layout();
  EXPECT_FALSE(child->isLayoutPending());
  child->needsLayout();
  EXPECT_TRUE(child->isLayoutPending());
  EXPECT_TRUE(box->isLayoutPending());
  // The setting-changed message asks every child of the root again.
  child->layout();
  auto* top = new Probe(host);
  // This clears the mark of the new element, so a mark found after the message can only come from
  // the message.
  top->layout();
  host->handle(nullptr, FXSEL(vfx::SEL_SETTINGCHANGED, 0), nullptr);
  EXPECT_TRUE(top->isLayoutPending());
  EXPECT_TRUE(box->isLayoutPending());
}

// Neither of the first two elements has a window, and reparenting between them changes nothing: no
// parent is set and no child is listed.
TEST_F(ElementTree, ReparentingAndInsertion) {
  FXKTerminal lone;
  FXKContainer other;
  lone.reparent(&other);
  EXPECT_EQ(lone.getParent(), nullptr);
  EXPECT_TRUE(other.getChildren().empty());

  auto* a = new Probe(host);
  auto* b = new Probe(host);
  auto* c = new Probe(host, a);  // right after a
  const std::vector<FXKTerminal*> order{a, c, b};
  EXPECT_EQ(host->getRoot().getChildren(), order);
  // After an element that is not in the root: at the end, painted and
  // deleted like the others.
  auto* d = new Probe(host, &lone);
  EXPECT_EQ(host->getRoot().getChildren().back(), d);
  EXPECT_EQ(d->getParent(), &host->getRoot());
}

TEST_F(ElementTree, CreateAndDestroyFollowTheWindow) {
  auto* leaf = new Probe(host);
  auto* box = new FXKContainer(host);
  showHost();
  EXPECT_TRUE(leaf->isCreated());
  EXPECT_TRUE(box->isCreated());
  EXPECT_TRUE(host->getRoot().isCreated());
  main->destroy();
  EXPECT_FALSE(box->isCreated());
  EXPECT_FALSE(host->getRoot().isCreated());
  EXPECT_TRUE(leaf->isCreated());  // a plain element keeps its mark
}

// The hook deletes `behind` while the front element is being painted. The pointer dangles once the
// walk is over and the hook stays set, so this test must not paint the tree a second time.
TEST_F(ElementTree, AnElementDeletedWhileTheTreeIsPaintedOrHit) {
  auto* front = new Probe(host);
  front->setGeometry(0, 0, 50, 50);
  auto* behind = new Probe(host);
  behind->setGeometry(40, 40, 50, 50);
  auto* last = new Probe(host);
  last->setGeometry(80, 80, 50, 50);
  front->onPaint = [&] { FXKTerminal::deleteElement(behind); };
  vfx_test::RecordingDC dc(nullptr, FXRect32(0, 0, 200, 200));
  paintInto(dc, FXRect32(0, 0, 200, 200));
  // It left at once and was freed after the walk; the one after it painted.
  EXPECT_EQ(host->getRoot().getChildren().size(), 2u);
  // The deleted element covered 40 to 90 and would have taken the corner from 80 to 90 away from
  // this one. The full square shows that it was skipped.
  EXPECT_EQ(last->painted, FXRegion32(80, 80, 50, 50));
  // Outside a walk an element goes at once.
  FXKTerminal::deleteElement(last);
  EXPECT_EQ(host->getRoot().getChildren().size(), 1u);
  FXKTerminal::deleteElement(nullptr);
}

// The navigation search in the turned frame.
struct NavCase {
  const char* name;
  FXint direction;
  // Pass 0 takes only candidates that overlap the origin sideways, pass 1 only narrows the band,
  // and pass 2 also takes those without overlap.
  FXint pass;
  std::vector<FXRect32> candidates;
  int winner;  // index, or -1
};

void PrintTo(const NavCase& c, std::ostream* os) { *os << c.name; }

class Navigation : public ElementTree, public testing::WithParamInterface<NavCase> {};

// The search struct carries the best candidate so far from call to call, and navigationCandidate
// answers true when an element beats it. The last element to answer true is therefore the winner,
// and all calls must share one struct.
TEST_P(Navigation, TheNearestAndOnTiesTheFirstInTheTurnedFrame) {
  const NavCase& c = GetParam();
  auto* origin = new Probe(host);
  origin->setGeometry(100, 100, 20, 20);
  std::vector<Probe*> probes;
  for (const FXRect32& r : c.candidates) {
    probes.push_back(new Probe(host));
    probes.back()->setGeometry(r.x, r.y, r.w, r.h);
  }
  // The rectangle goes in with the element's own corner at (0, 0) and comes out in the frame of
  // the direction.
  FXRect32 o(0, 0, origin->getWidth(), origin->getHeight());
  origin->getNavigationRect(o, c.direction);
  FXKNavigationSearch s;
  s.originLeft = o.x, s.originRight = o.right(), s.originTop = o.y, s.originBottom = o.bottom();
  int best = -1;
  for (std::size_t i = 0; i < probes.size(); ++i)
    if (probes[i]->navigationCandidate(s, c.direction, c.pass)) best = static_cast<int>(i);
  EXPECT_EQ(best, c.winner);
}

// In "up_nearest" the gaps above the origin's top at 100 are 60 and 20, so the second wins. The
// tie cases put the expected winner last, so keeping the first one found would fail. In
// "the_nearest_pass_takes_it" the first is 70 away sideways and 60 up, the second 80 and 20, and
// the first wins although it is higher up.
INSTANTIATE_TEST_SUITE_P(
    Table, Navigation,
    testing::Values(
        NavCase{"up_nearest", FXKTerminal::NAV_UP, 0, {{100, 20, 20, 20}, {100, 60, 20, 20}}, 1},
        NavCase{"up_tie_the_leftmost", FXKTerminal::NAV_UP, 0, {{105, 60, 20, 20}, {95, 60, 20, 20}}, 1},
        NavCase{"down_tie_the_leftmost", FXKTerminal::NAV_DOWN, 0, {{110, 140, 20, 20}, {90, 140, 20, 20}}, 1},
        NavCase{"left_tie_the_topmost", FXKTerminal::NAV_LEFT, 0, {{60, 105, 20, 20}, {60, 95, 20, 20}}, 1},
        NavCase{"right_tie_the_topmost", FXKTerminal::NAV_RIGHT, 0, {{140, 110, 20, 20}, {140, 90, 20, 20}}, 1},
        NavCase{"behind_is_no_candidate", FXKTerminal::NAV_UP, 0, {{100, 140, 20, 20}}, -1},
        NavCase{"no_overlap_in_the_first_pass", FXKTerminal::NAV_UP, 0, {{10, 20, 20, 20}}, -1},
        NavCase{"the_nearest_pass_takes_it", FXKTerminal::NAV_UP, 2, {{10, 20, 20, 20}, {200, 60, 20, 20}}, 0},
        NavCase{"far_away_in_64_bits", FXKTerminal::NAV_UP, 2, {{INT_MAX - 20, -2000000000, 20, 20}}, 0},
        NavCase{"the_band_pass_chooses_nothing", FXKTerminal::NAV_UP, 1, {{100, 60, 20, 20}}, -1}),
    [](const testing::TestParamInfo<NavCase>& i) { return std::string(i.param.name); });

// The element to the left shares the origin's rows and ends at x 70, which becomes the band's left
// limit. Nothing stands to the right, so that limit stays at its maximum. The answer is false
// although the search struct has changed.
TEST_F(ElementTree, TheBandPassNarrowsTheSearch) {
  auto* origin = new Probe(host);
  origin->setGeometry(100, 100, 20, 20);
  auto* beside = new Probe(host);
  beside->setGeometry(50, 100, 20, 20);
  FXRect32 o(0, 0, 20, 20);
  origin->getNavigationRect(o, FXKTerminal::NAV_UP);
  FXKNavigationSearch s;
  s.originLeft = o.x, s.originRight = o.right(), s.originTop = o.y, s.originBottom = o.bottom();
  EXPECT_FALSE(beside->navigationCandidate(s, FXKTerminal::NAV_UP, FXKTerminal::PASS_BAND));
  EXPECT_EQ(s.bandLeft, 70);
  EXPECT_EQ(s.bandRight, INT32_MAX);
}

// Looked at: the placeholders, overlapping, each in its red face and green
// frame, the one behind showing only where the front one leaves room.
TEST_F(ElementTree, ScreenshotOfOverlappingPlaceholders) {
  const FXRect32 rects[] = {{20, 20, 120, 80}, {80, 60, 120, 80}, {160, 30, 100, 140}, {40, 120, 60, 60}};
  for (const FXRect32& r : rects) (new FXKTerminal(host))->setGeometry(r.x, r.y, r.w, r.h);
  showHost();
  // The repaint must have been handled before the picture is taken from the screen.
  host->update();
  ASSERT_TRUE(runUntil([&] { return !app().peekEvent(); }));
  const auto picture = vfx_test::grabPicture(host);
  ASSERT_TRUE(picture.grabbed);
  // The mask drops the alpha byte that FXRGB sets, so only the colours are compared.
  EXPECT_EQ(picture.at(30, 30), FXRGB(255, 0, 0) & 0xffffffu);
  EXPECT_EQ(picture.at(20, 20), FXRGB(0, 255, 0) & 0xffffffu);    // the front frame's corner
  // The first rectangle spans x 20 to 140, so 139 is its last column, which also lies inside the
  // second one.
  EXPECT_EQ(picture.at(139, 70), FXRGB(0, 255, 0) & 0xffffffu);   // its right edge over the one behind
  EXPECT_EQ(picture.at(5, 5), FXRGB(255, 255, 255) & 0xffffffu);  // the background
  ASSERT_TRUE(vfx::fxsavewindowpng(host, std::string(VELMORA_BINARY_DIR) + "/velmora-element-tree.png"));
}

}  // namespace
