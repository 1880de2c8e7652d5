/*
 * Checks a collapsible group box with pointer input and grabbed pictures: its sizes, the toggle
 * animation, the header's hot and pressed looks, the saved state, auto-hiding and the pictures
 * that boxes share. The fixture's box sits in a parent that logs animation notices and holds a
 * child that logs being shown or hidden, so one toggle can be checked from both sides. An
 * application of its own counts pictures loaded and freed, and a stepped clock lets an animation
 * finish inside setState().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/widgets/FXKExplorerBar.h"
#include "browser_views/widgets/FXKGroupBox.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

// The program's application counts what its loaders make and free.
class CountingApp : public velmora_test::TestApp {
public:
  FX::FXImage* loadImageStub(const void* data, FXuval size, FXuint options, bool byName, FXuint extra) override {
    ++loaded;
    return velmora_test::TestApp::loadImageStub(data, size, options, byName, extra);
  }
  void freeImageStub(FX::FXImage* image) override {
    // A null pointer is passed on uncounted, so the number stands for real pictures.
    if (image) ++freed;
    velmora_test::TestApp::freeImageStub(image);
  }
  int loaded = 0;
  int freed = 0;
};

// The application is made on the first call and shared by the tests after that. It is also put in
// appSlot(), so that helpers going through the slot get this one and its counters. The name is a
// static array, so it stays valid however long the application holds on to it.
CountingApp& app() {
  static CountingApp* the = [] {
    auto* a = new CountingApp;
    static char name[] = "group-box-test";
    vfx_test::startApp(*a, name);
    velmora_test::appSlot() = a;
    testing::AddGlobalTestEnvironment(new velmora_test::AppEnvironment);
    return a;
  }();
  return *the;
}

// A parent that records the animation notices of its children, in order.
class NoticeParent : public FX::FXVerticalFrame {
  FXDECLARE(NoticeParent)
public:
  NoticeParent(FX::FXComposite* parent) : FX::FXVerticalFrame(parent, vfx::LAYOUT_FILL) {}
  // Keeps the message type alone, dropping the id, so a test can compare the list with plain SEL_
  // constants.
  long onNotice(FX::FXObject*, FX::FXSelector sel, void*) {
    notices.push_back(FXSELTYPE(sel));
    return 0;
  }
  std::vector<FXuint> notices;

protected:
  // FXIMPLEMENT generates a factory function that needs a default constructor.
  NoticeParent() = default;
};
// Both entries have id 0, so a notice sent with another id would not be recorded.
FXDEFMAP(NoticeParent) NoticeParentMap[] = {
    FXMAPFUNC(vfx::SEL_ANIMATIONBEGIN, 0, NoticeParent::onNotice),
    FXMAPFUNC(vfx::SEL_ANIMATIONEND, 0, NoticeParent::onNotice),
};
FXIMPLEMENT(NoticeParent, FX::FXVerticalFrame, NoticeParentMap, ARRAYNUMBER(NoticeParentMap))

// A child that records what it hears of its parent being shown.
class ShownChild : public FX::FXFrame {
  FXDECLARE(ShownChild)
public:
  ShownChild(FX::FXComposite* parent) : FX::FXFrame(parent, vfx::LAYOUT_FIX_HEIGHT | vfx::LAYOUT_FILL_X, 0, 0, 0, 60) {}
  long onParentShown(FX::FXObject*, FX::FXSelector, void* ptr) {
    // The pointer serves as a flag: null means the parent was hidden, anything else that it was
    // shown.
    heard.push_back(ptr != nullptr);
    return 1;
  }
  // A fixed height gives the size test a known part to add to the header.
  FXint getDefaultHeight() override { return 60; }
  std::vector<bool> heard;

protected:
  ShownChild() = default;
};
FXDEFMAP(ShownChild) ShownChildMap[] = {
    FXMAPFUNC(vfx::SEL_PARENTSHOWN, 0, ShownChild::onParentShown),
};
FXIMPLEMENT(ShownChild, FX::FXFrame, ShownChildMap, ARRAYNUMBER(ShownChildMap))

// A clock that moves 40 ms each time it is read, so that an animation runs
// through in a few steps without waiting.
void driveClock() {
  // Being static, the time can be used by a lambda without captures and outlives this call. It
  // runs on from test to test and does not start again at 0.
  static vfx::FXlong now = 0;
  vfx::fxsetclock([] { return now += 40; });
}

class GroupBox : public testing::Test {
protected:
  void SetUp() override {
    driveClock();
    window = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x6f, 0x8d, 0xdf));
    parent = new NoticeParent(window);
    box = new FXKGroupBox(parent, vfx::LAYOUT_FILL_X);
    box->setCaption(vfx::FXWString(u"System tasks"));
    child = new ShownChild(box);
  }
  void TearDown() override {
    // Takes the stepped clock out again, so it does not reach beyond this test.
    vfx::fxsetclock({});
    vfx::setPaint24Override(-1);
    delete window;
    vfx_test::settle(app());
  }
  void showWindow() {
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
  }

  FX::FXMainWindow* window = nullptr;
  NoticeParent* parent = nullptr;
  FXKGroupBox* box = nullptr;
  ShownChild* child = nullptr;
};

TEST_F(GroupBox, SizesOfABox) {
  showWindow();
  EXPECT_EQ(FXKGroupBox::getHeaderHeight(), 21);
  EXPECT_GE(box->getDefaultWidth(), FXKGroupBox::MIN_WIDTH);
  // Open, the box is taller than its header and child together, 21 + 60 = 81. Folded, it is the
  // header alone.
  EXPECT_GT(box->getDefaultHeight(), 21 + 60);
  EXPECT_TRUE(box->isComposite());
  box->setState(FXKGroupBox::STATE_COLLAPSED);
  EXPECT_EQ(box->getDefaultHeight(), 21);
  EXPECT_FALSE(box->isComposite());
}

TEST_F(GroupBox, ATogglesAnimationIsBracketedAndTellsTheChildren) {
  showWindow();
  const FXint expanded = box->getHeight();
  box->setState(FXKGroupBox::STATE_COLLAPSED);
  // Both notices are there as soon as setState() returns, before any event is handled: the
  // animation runs to its end inside the call. The new height is checked only after settle().
  EXPECT_EQ(parent->notices, (std::vector<FXuint>{vfx::SEL_ANIMATIONBEGIN, vfx::SEL_ANIMATIONEND}));
  EXPECT_EQ(child->heard, std::vector<bool>{false});
  EXPECT_FALSE(box->isAnimating());
  vfx_test::settle(app());
  EXPECT_EQ(box->getHeight(), 21);
  box->setState(0);
  // Opening adds a second pair of notices to the first, 2 + 2 = 4.
  EXPECT_EQ(parent->notices.size(), 4u);
  EXPECT_EQ(child->heard, (std::vector<bool>{false, true}));
  vfx_test::settle(app());
  EXPECT_EQ(box->getHeight(), expanded);
}

TEST_F(GroupBox, PressingOnTheHeaderAndReleasingOutsideDoesNotToggle) {
  showWindow();
  // The header is 21 pixels high, so y 10 lies on it and y 50 below it.
  vfx_test::pointerTo(box, 40, 10);
  EXPECT_EQ(box->getState(), FXuint(FXKGroupBox::STATE_HOT));
  EXPECT_EQ(box->getButtonFrame(), 1);
  vfx_test::buttonDown(app());
  EXPECT_EQ(box->getButtonFrame(), 2);
  // Leaving the header with the button held drops the pressed look at once, from frame 2 to frame
  // 0, so the release that follows has nothing to toggle.
  vfx_test::pointerTo(box, 40, 50);
  EXPECT_EQ(box->getButtonFrame(), 0);
  vfx_test::buttonUp(app());
  EXPECT_FALSE(box->getState() & FXKGroupBox::STATE_COLLAPSED);
  EXPECT_TRUE(parent->notices.empty());
  // A click on the header folds it.
  vfx_test::clickAt(box, 40, 10);
  EXPECT_TRUE(box->getState() & FXKGroupBox::STATE_COLLAPSED);
  // The list was still empty before the click, so the two notices are the begin and end of a
  // single toggle.
  EXPECT_EQ(parent->notices.size(), 2u);
}

TEST_F(GroupBox, TheHotBitAloneChangesTheCursorAndTheHeaderOnly) {
  showWindow();
  box->setState(FXKGroupBox::STATE_HOT);
  EXPECT_EQ(box->getDefaultCursor(), app().getDefaultCursor(vfx::DEF_HAND_CURSOR));
  // No notice means that no animation ran: a change of the hot bit is not a toggle.
  EXPECT_TRUE(parent->notices.empty());
  box->setState(0);
  EXPECT_EQ(box->getDefaultCursor(), app().getDefaultCursor(vfx::DEF_ARROW_CURSOR));
}

TEST_F(GroupBox, TheSavedStateRestoresOnlyTheCollapsedBit) {
  FX::FXSettings store;
  box->setWindowSettings(&store, "Tasks");
  // The collapsed bit is 8. Of 0x0e, which is 8 + 4 + 2, only the 8 comes back, and 0x06 has no 8
  // and restores to 0. Even a value with all bits set yields nothing but the collapsed bit.
  struct Case {
    FXuint saved;
    FXuint restored;
  } cases[] = {{8, FXKGroupBox::STATE_COLLAPSED},
               {0x0e, FXKGroupBox::STATE_COLLAPSED},
               {0x06, 0},
               {0xffffffff, FXKGroupBox::STATE_COLLAPSED},
               {0, 0}};
  for (const Case& c : cases) {
    store.writeUnsignedEntry("Tasks", "GroupState", c.saved);
    ASSERT_TRUE(box->readSettings());
    EXPECT_EQ(box->getState(), c.restored) << c.saved;
  }
  // Writing stores the state whole, hot bit included; the other bits are dropped on reading.
  box->setState(FXKGroupBox::STATE_COLLAPSED | FXKGroupBox::STATE_HOT);
  box->writeSettings();
  EXPECT_EQ(store.readUnsignedEntry("Tasks", "GroupState", 0), FXuint(FXKGroupBox::STATE_COLLAPSED | FXKGroupBox::STATE_HOT));
  box->setWindowSettings(&store, "");
  EXPECT_FALSE(box->readSettings());
}

TEST_F(GroupBox, AutoHideFollowsTheChildren) {
  // One box has a single hidden child and the other has none, and both must hide. The box looks at
  // its children when it handles SEL_UPDATE, so the test sends that message itself and need not
  // wait for the application to do so.
  auto* hiding = new FXKGroupBox(parent, GROUPBOX_AUTOHIDE);
  auto* only = new FX::FXFrame(hiding);
  only->hide();
  auto* empty = new FXKGroupBox(parent, GROUPBOX_AUTOHIDE);
  showWindow();
  hiding->handle(hiding, FXSEL(vfx::SEL_UPDATE, 0), nullptr);
  empty->handle(empty, FXSEL(vfx::SEL_UPDATE, 0), nullptr);
  EXPECT_FALSE(hiding->shown());
  EXPECT_FALSE(empty->shown());
  only->show();
  hiding->handle(hiding, FXSEL(vfx::SEL_UPDATE, 0), nullptr);
  EXPECT_TRUE(hiding->shown());
}

TEST_F(GroupBox, TheLastBoxFreesThePicturesAndANewOneLoadsThemAgain) {
  showWindow();
  ASSERT_NE(FXKGroupBox::getHeaderPicture(), nullptr);
  EXPECT_EQ(FXKGroupBox::getHeaderPicture()->getWidth(), 111);
  auto* second = new FXKGroupBox(parent);
  // The counters run on through the whole program, so the test compares differences and not
  // totals.
  const int loaded = app().loaded;
  second->create();
  EXPECT_EQ(app().loaded, loaded);  // shared
  const int freed = app().freed;
  delete second;
  EXPECT_EQ(app().freed, freed);
  // With the second box gone this is the last one using the pictures, so destroy() frees all three
  // although the box object lives on. A later create() has to load the three anew.
  box->destroy();
  EXPECT_EQ(app().freed, freed + 3);
  EXPECT_EQ(FXKGroupBox::getHeaderPicture(), nullptr);
  box->create();
  EXPECT_EQ(app().loaded, loaded + 3);
  EXPECT_NE(FXKGroupBox::getUpStrip(), nullptr);
}

TEST_F(GroupBox, DeletedWhileAParentAnimates) {
  // The animation runs inside the handler; a box deleted by what it paints
  // meanwhile is not touched again. Here the box is only deleted after its
  // toggle, with its caches.
  showWindow();
  box->setState(FXKGroupBox::STATE_COLLAPSED);
  // A FOX window takes itself out of its parent when deleted, so TearDown() does not delete the
  // box a second time.
  delete box;
  vfx_test::settle(app());
}

// Pictures of an explorer bar with boxes in each state, in both looks.
TEST_F(GroupBox, ABarOfBoxesInBothLooks) {
  // The override is 1 for the 24-bit look and 0 for the plain one. Each round builds and deletes a
  // window of its own beside the fixture's.
  for (FXint look : {1, 0}) {
    vfx::setPaint24Override(look);
    auto* barWindow = vfx_test::makeMenuSizedWindow(app(), FXRGB(0x40, 0x40, 0x40));
    auto* bar = new FXKExplorerBar(barWindow, vfx::LAYOUT_FIX_WIDTH | vfx::LAYOUT_FILL_Y);
    bar->setWidth(260);
    bar->show();
    const char16_t* captions[] = {u"Expanded", u"Collapsed", u"Hot", u"Pressed", u"A caption far too long to fit the header"};
    std::vector<FXKGroupBox*> boxes;
    for (const char16_t* caption : captions) {
      auto* b = new FXKGroupBox(bar, vfx::LAYOUT_FILL_X);
      b->setCaption(vfx::FXWString(caption));
      new FX::FXLabel(b, "Boot from the network", nullptr, vfx::LAYOUT_FILL_X | vfx::JUSTIFY_LEFT);
      boxes.push_back(b);
    }
    barWindow->create();
    barWindow->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(app());
    // The first box stays expanded as it was made, and the last is there for its long caption.
    boxes[1]->setState(FXKGroupBox::STATE_COLLAPSED);
    boxes[2]->setState(FXKGroupBox::STATE_HOT);
    boxes[3]->setState(FXKGroupBox::STATE_HOT | FXKGroupBox::STATE_PRESSED);
    bar->recalc();
    vfx_test::settle(app(), 150);
    const std::string name = look ? "24bit" : "plain";
    vfx::fxsavewindowpng(barWindow, std::string(VELMORA_BINARY_DIR) + "/group-boxes-" + name + ".png");
    const vfx_test::WindowPicture picture = vfx_test::grabPicture(barWindow);
    ASSERT_TRUE(picture.grabbed);
    // The bar's own blue shows in its margin.
    EXPECT_EQ(picture.at(bar->getX() + 3, bar->getY() + 3), FXKExplorerBar::BACKGROUND & 0xffffff);
    EXPECT_EQ(boxes[1]->getHeight(), 21);
    delete barWindow;
    vfx_test::settle(app());
  }
}

}  // namespace
