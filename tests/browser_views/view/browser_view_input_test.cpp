// The browser view's input: presses, clicks and double clicks as FOX fills
// their events, the right release and the context menu, focusing, the
// neighbours in display order and on the screen, the help texts, and a
// target that deletes the view when an item is chosen. The last cases drive
// the view with real X input: a double click, the status line and a tip.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "browser_views/view/FXKBrowserView.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::RecordingTarget;
using browser_test::TreeModel;
using velmora_test::app;
using velmora_test::runUntil;

// Steps the loop until `done` holds or `seconds` have passed: what the X
// server sends back takes its time on a busy machine.
bool waitFor(const std::function<bool()>& done, double seconds = 10) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    runUntil(done, 200);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A model with help texts, whose item "locked" may not be selected.
class HelpModel : public TreeModel {
public:
  using TreeModel::TreeModel;
  vfx::FXWString getHelp(FXKBrowserItem* item) override { return vfx::FXWString(("help of " + pathOf(item)).c_str()); }
  vfx::FXWString getSecondHelp(FXKBrowserItem* item) override {
    return vfx::FXWString(("tip of " + pathOf(item)).c_str());
  }
  bool canSelect(FXKBrowserItem* item) override { return pathOf(item) != "locked" && TreeModel::canSelect(item); }
};

// A view that records the model's notices and what it paints.
class InputView : public FXKBrowserView {
public:
  using FXKBrowserView::FXKBrowserView;
  long handle(FX::FXObject* sender, FX::FXSelector sel, void* ptr) override {
    if (FXSELID(sel) == FXKDocument::ID_VIEW &&
        (FXSELTYPE(sel) == vfx::SEL_SELECTED || FXSELTYPE(sel) == vfx::SEL_DESELECTED))
      notices.push_back((FXSELTYPE(sel) == vfx::SEL_SELECTED ? "+" : "-") + pathOf(ptr));
    return FXKBrowserView::handle(sender, sel, ptr);
  }
  void paint(vfx::FXDrawContext& dc, const vfx::FXRect32& rect) override {
    painted.push_back(rect);
    FXKBrowserView::paint(dc, rect);
  }
  std::vector<std::string> notices;
  std::vector<vfx::FXRect32> painted;
};

class BrowserViewInput : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<HelpModel>();
    model->children[""] = {"a", "b", "c", "locked"};
    main = new FX::FXMainWindow(&app(), "input", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 150);
    view = new InputView(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    view->setTarget(&target);
    view->setSelector(20072);
    // The item a message carries lives only while it is handled.
    target.onMessage = [this](const RecordingTarget::Message& m) {
      if (m.id == 20072 && (m.type == vfx::SEL_CLICKED || m.type == vfx::SEL_DOUBLECLICKED)) got.push_back({m.type, pathOf(m.data)});
    };
    main->create();
    view->refresh(FXKBrowser::REFRESH_ITEMS);
    rows();
  }
  void TearDown() override {
    if (main) {
      if (main->id()) app().destroyWindow(main);
      delete main;
    }
    model.reset();
    drainChores();
  }
  // Lays the items out as rows of 20 pixels, 100 wide, in one group.
  void rows() {
    FXKTerminal* group = view->getRoot().getChildren().front();
    group->setGeometry(0, 0, 100, 20 * 4);
    vfx::FXint y = 0;
    for (auto it = view->begin(); !it.atEnd(); ++it, y += 20) (*it)->setGeometry(0, y, 100, 20);
  }
  FXKBrowserViewItem* element(const std::string& path) {
    const PathItem item = model->item(path);
    auto it = view->findItem(&item);
    return it.atEnd() ? nullptr : *it;
  }
  FX::FXEvent press(vfx::FXint x, vfx::FXint y, vfx::FXint clicks = 1, vfx::FXuint state = 0) const {
    FX::FXEvent e{};
    e.type = vfx::SEL_LEFTBUTTONPRESS;
    e.code = FX::LEFTBUTTON;
    e.win_x = x;
    e.win_y = y;
    e.click_count = clicks;
    e.state = state;
    return e;
  }
  std::vector<std::string> selection() const {
    std::vector<std::string> out;
    for (FXKBrowserItem* i : model->copyList(FXKBrowser::LIST_SELECTION)) {
      out.push_back(pathOf(i));
      delete i;
    }
    return out;
  }
  std::vector<std::string> targetGot(vfx::FXuint type) const {
    std::vector<std::string> out;
    for (const auto& m : got)
      if (m.first == type) out.push_back(m.second);
    return out;
  }
  void select(const std::string& path) {
    PathItem item = model->item(path);
    model->updateItemList(FXKBrowser::LIST_SELECTION, &item, true, false);
  }

  using PathItem = browser_test::PathItem;
  Processor::RefPtr<HelpModel> model;
  FX::FXMainWindow* main = nullptr;
  InputView* view = nullptr;
  RecordingTarget target;
  std::string tipText;
  std::vector<std::pair<vfx::FXuint, std::string>> got;
};

TEST_F(BrowserViewInput, ADoubleClickSelectsThenClicksThenDoubleClicks) {
  FX::FXEvent first = press(10, 25, 1);
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &first), 1);
  EXPECT_EQ(selection(), (std::vector<std::string>{"b"}));
  EXPECT_EQ(pathOf(model->getCurrentItem()), "b");
  EXPECT_EQ(targetGot(vfx::SEL_CLICKED), (std::vector<std::string>{"b"}));
  EXPECT_TRUE(targetGot(vfx::SEL_DOUBLECLICKED).empty());
  FX::FXEvent second = press(10, 25, 2);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &second);
  EXPECT_EQ(targetGot(vfx::SEL_CLICKED), (std::vector<std::string>{"b"}));
  EXPECT_EQ(targetGot(vfx::SEL_DOUBLECLICKED), (std::vector<std::string>{"b"}));
  // A third press of the same series counts as a single click.
  FX::FXEvent third = press(10, 25, 3);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &third);
  EXPECT_EQ(targetGot(vfx::SEL_CLICKED).size(), 2u);
  EXPECT_EQ(targetGot(vfx::SEL_DOUBLECLICKED).size(), 1u);
  EXPECT_EQ(view->getPressEvent().click_count, 3);
}

TEST_F(BrowserViewInput, APressOnEmptySpaceTakesTheCurrentItemOutOfTheSelection) {
  FX::FXEvent on = press(10, 5);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &on);
  view->focusItem(model->getCurrentItem());
  ASSERT_EQ(selection(), (std::vector<std::string>{"a"}));
  view->notices.clear();
  FX::FXEvent off = press(150, 120);
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &off), 1);
  EXPECT_TRUE(selection().empty());
  EXPECT_EQ(view->notices, (std::vector<std::string>{"-a"}));
  EXPECT_EQ(targetGot(vfx::SEL_CLICKED).size(), 1u);
}

TEST_F(BrowserViewInput, PressesDoNothingOnADisabledOrBrowseOnlyView) {
  view->disable();
  FX::FXEvent e = press(10, 5);
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e), 1);
  EXPECT_TRUE(selection().empty());
  view->enable();
  auto* browseOnly = new InputView(main, model.get(), FXKBrowserView::VIEW_NOSELECT);
  browseOnly->setTarget(&target);
  browseOnly->create();
  EXPECT_EQ(browseOnly->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e), 1);
  EXPECT_TRUE(selection().empty());
  EXPECT_TRUE(target.messages.empty());
}

TEST_F(BrowserViewInput, EventsOnAViewNotOnTheScreenDoNothing) {
  auto* offscreen = new InputView(main, model.get());
  offscreen->setTarget(&target);
  FX::FXEvent e = press(10, 5);
  EXPECT_EQ(offscreen->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e), 0);
  e.type = vfx::SEL_RIGHTBUTTONRELEASE;
  EXPECT_EQ(offscreen->handle(nullptr, FXSEL(vfx::SEL_RIGHTBUTTONRELEASE, 0), &e), 0);
  EXPECT_EQ(offscreen->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_POPUPMENU), nullptr), 0);
  EXPECT_TRUE(selection().empty());
  EXPECT_TRUE(got.empty());
}

TEST_F(BrowserViewInput, ClicksToggleChecksWhenTheModelSaysSo) {
  model->setMode(FXKBrowser::MODE_SELECT | FXKBrowser::MODE_CLICKCHECK);
  target.answer(vfx::SEL_CLICKED, 20072, 0);
  FX::FXEvent e = press(10, 45);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e);
  PathItem c = model->item("c");
  EXPECT_EQ(model->getCheckState(&c), 1);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e);
  EXPECT_EQ(model->getCheckState(&c), 0);
  // A target that handles the click keeps the check as it is.
  target.answer(vfx::SEL_CLICKED, 20072, 1);
  view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e);
  EXPECT_EQ(model->getCheckState(&c), 0);
  // The group toggle needs a group item; the default group has none.
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_TOGGLEGROUPCHECK),
                         view->getRoot().getChildren().front()),
            0);
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_GROUPCHOSEN),
                         view->getRoot().getChildren().front()),
            0);
}

TEST_F(BrowserViewInput, TheRightReleaseSelectsAndAsksForTheMenu) {
  struct Case {
    const char* name;
    vfx::FXuint mode;
    std::vector<std::string> selectedBefore;
    vfx::FXint y;   // the row released on
    std::vector<std::string> selectedAfter;
    std::vector<std::string> notices;
  };
  const Case cases[] = {
      // An unselected item replaces the selection without a notice of the
      // old one; the item itself is announced.
      {"unselected", FXKBrowser::MODE_SELECT, {"a", "c"}, 25, {"b"}, {"+b"}},
      // A selected item in the plain mode: selectSingle drops the others
      // silently and announces the item again.
      {"selected, mode 2", FXKBrowser::MODE_SELECT, {"a", "b"}, 25, {"b"}, {"+b"}},
      // With toggling and extending the others stay.
      {"selected, mode 4|8", FXKBrowser::MODE_TOGGLE | FXKBrowser::MODE_EXTENDED, {"a", "b"}, 25, {"a", "b"}, {}},
      // An item that may not be selected only becomes current in the view.
      {"locked", FXKBrowser::MODE_SELECT, {"a"}, 65, {"a"}, {}},
      // Empty space: the selection stays.
      {"empty space", FXKBrowser::MODE_SELECT, {"a"}, 120, {"a"}, {}},
  };
  main->show(vfx::PLACEMENT_DEFAULT);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model->setMode(c.mode);
    model->clearList(FXKBrowser::LIST_SELECTION, false);
    for (const std::string& p : c.selectedBefore) select(p);
    runUntil([] { return !app().peekEvent(); }, 2000);
    view->notices.clear();
    view->painted.clear();
    FX::FXEvent e = press(10, c.y);
    e.type = vfx::SEL_RIGHTBUTTONRELEASE;
    e.code = FX::RIGHTBUTTON;
    // The base model's menu is empty: no pane, and the model's pop-up
    // answers false.
    EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_RIGHTBUTTONRELEASE, 0), &e), 0);
    EXPECT_EQ(selection(), c.selectedAfter);
    EXPECT_EQ(view->notices, c.notices);
    if (c.y == 65) EXPECT_EQ(view->getCurrentElement(), element("locked"));
    if (c.y < 80 && c.mode == FXKBrowser::MODE_SELECT && c.y != 65) {
      // The silently dropped highlights are painted again.
      waitFor([&] { return !view->painted.empty() && !app().peekEvent(); });
      bool covered = false;
      for (const vfx::FXRect32& r : view->painted) covered |= r.y <= 0 && r.y + r.h >= 60;
      EXPECT_TRUE(covered);
    }
  }
}

TEST_F(BrowserViewInput, TheContextMenuFromTheKeyboardUsesTheCurrentItem) {
  view->focusItem(&*std::unique_ptr<FXKBrowserItem>(new PathItem("b")));
  EXPECT_EQ(view->createMenuPane(nullptr), nullptr);
  EXPECT_EQ(view->handle(nullptr, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_POPUPMENU), nullptr), 0);
}

TEST_F(BrowserViewInput, FocusingItemsAndGroups) {
  // Focusing an element chooses its item through the model.
  view->focusElement(element("c"), 0, 0);
  EXPECT_EQ(pathOf(model->getCurrentItem()), "c");
  EXPECT_EQ(selection(), (std::vector<std::string>{"c"}));
  EXPECT_TRUE(view->getUpdateFlags() & FXKBrowserView::UPDATE_FOLLOWCURRENT);
  // The view follows at the model's refresh.
  view->refresh(FXKBrowser::REFRESH_CURRENT);
  EXPECT_EQ(view->getCurrentElement(), element("c"));
  // A group without a group item becomes current itself.
  FXKTerminal* group = view->getRoot().getChildren().front();
  view->focusElement(group, 0, 0);
  EXPECT_EQ(view->getCurrentElement(), group);
  EXPECT_EQ(view->getCurrentGroup(), group);
  // Focus in with no current element takes the first item.
  view->setCurrentElement(nullptr);
  view->handle(nullptr, FXSEL(vfx::SEL_FOCUSIN, 0), nullptr);
  EXPECT_EQ(view->getCurrentElement(), element("a"));
}

TEST_F(BrowserViewInput, NeighboursInDisplayOrder) {
  struct Case {
    const char* current;   // "" for none
    const char* previous;  // "" for the end
    const char* next;
  };
  const Case cases[] = {
      {"", "c", "a"}, {"a", "a", "b"}, {"b", "a", "c"}, {"c", "b", ""}, {"locked", "c", ""},
  };
  for (const Case& c : cases) {
    view->setCurrentElement(*c.current ? element(c.current) : nullptr);
    auto prev = view->previousSelectable();
    auto next = view->nextSelectable();
    EXPECT_EQ(prev.atEnd() ? "" : pathOf((*prev)->getItem()), c.previous) << c.current;
    EXPECT_EQ(next.atEnd() ? "" : pathOf((*next)->getItem()), c.next) << c.current;
  }
  // The walk back does not test the first element; the walk forward skips
  // what may not be selected.
  model->children[""] = {"locked", "a", "locked2"};
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  rows();
  view->setCurrentElement(element("a"));
  EXPECT_EQ(pathOf((*view->previousSelectable())->getItem()), "locked");
  // A group as the current element: back from the end, forward nowhere.
  view->setCurrentElement(view->getRoot().getChildren().front());
  EXPECT_EQ(pathOf((*view->previousSelectable())->getItem()), "locked2");
  EXPECT_TRUE(view->nextSelectable().atEnd());
}

TEST_F(BrowserViewInput, DirectionsOnAGrid) {
  // Three columns of 50 x 20: a b c / d e f / g h (h wider, under e and f).
  model->children[""] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  view->getRoot().getChildren().front()->setGeometry(0, 0, 150, 60);
  int i = 0;
  for (auto it = view->begin(); !it.atEnd(); ++it, ++i)
    (*it)->setGeometry(50 * (i % 3), 20 * (i / 3), i == 7 ? 100 : 50, 20);
  struct Case {
    const char* from;
    vfx::FXint direction;
    const char* to;
  };
  const Case cases[] = {
      {"e", FXKTerminal::NAV_UP, "b"},    {"e", FXKTerminal::NAV_DOWN, "h"},  {"e", FXKTerminal::NAV_LEFT, "d"},
      {"e", FXKTerminal::NAV_RIGHT, "f"}, {"a", FXKTerminal::NAV_UP, ""},     {"c", FXKTerminal::NAV_RIGHT, ""},
      {"f", FXKTerminal::NAV_DOWN, "h"},  {"h", FXKTerminal::NAV_UP, "e"},    {"d", FXKTerminal::NAV_DOWN, "g"},
  };
  for (const Case& c : cases) {
    view->setCurrentElement(element(c.from));
    auto to = view->navigate(c.direction);
    EXPECT_EQ(to.atEnd() ? "" : pathOf((*to)->getItem()), c.to) << c.from << " " << c.direction;
  }
  view->setCurrentElement(nullptr);
  EXPECT_EQ(pathOf((*view->navigate(FXKTerminal::NAV_DOWN))->getItem()), "a");
  model->children[""] = {};
  view->refresh(FXKBrowser::REFRESH_ITEMS);
  EXPECT_TRUE(view->navigate(FXKTerminal::NAV_DOWN).atEnd());
}

TEST_F(BrowserViewInput, EnsureVisibleInBothDirections) {
  main->resize(200, 150);
  main->layout();
  view->getRoot().getChildren().front()->setGeometry(0, 0, 400, 400);
  FXKBrowserViewItem* b = element("b");
  b->setGeometry(250, 160, 40, 20);   // 90 right of and 30 below the viewport's edges
  view->setContentSize(400, 400);
  view->layout();
  const vfx::FXint viewW = view->getViewportWidth(), viewH = view->getViewportHeight();
  view->ensureVisible(b);
  EXPECT_EQ(view->getXPosition(), viewW - 290);
  EXPECT_EQ(view->getYPosition(), viewH - 180);
  // Larger than the viewport: the left and top edges show.
  b->setGeometry(10, 10, 300, 300);
  view->ensureVisible(b);
  EXPECT_EQ(view->getXPosition(), -10);
  EXPECT_EQ(view->getYPosition(), -10);
}

TEST_F(BrowserViewInput, HelpTextsForStatusLinesAndTips) {
  // The text travels as (SEL_COMMAND, ID_SETSTRINGVALUE) with a string
  // that lives while it is handled.
  RecordingTarget tip;
  tip.onMessage = [&](const RecordingTarget::Message& m) {
    if (m.type == vfx::SEL_COMMAND && m.id == FX::FXWindow::ID_SETSTRINGVALUE)
      tipText = static_cast<FX::FXString*>(m.data)->text();
  };
  view->focusElement(element("b"), 0, 0);
  // The current item's help comes from the model.
  EXPECT_EQ(view->handle(&tip, FXSEL(vfx::SEL_UPDATE, FXKBrowserView::ID_CURRENTHELP), nullptr), 1);
  EXPECT_EQ(tipText, "help of b");
  // The second help of the item at a point.
  FX::FXEvent at = press(10, 45);
  EXPECT_EQ(view->handle(&tip, FXSEL(vfx::SEL_UPDATE, FXKBrowserView::ID_HELPATPOINT), &at), 1);
  EXPECT_EQ(tipText, "tip of c");
  FX::FXEvent nowhere = press(150, 120);
  EXPECT_EQ(view->handle(&tip, FXSEL(vfx::SEL_UPDATE, FXKBrowserView::ID_HELPATPOINT), &nowhere), 0);
  EXPECT_EQ(view->handle(&tip, FXSEL(vfx::SEL_UPDATE, FXKBrowserView::ID_HELPATPOINT), nullptr), 0);
}

// A shell that closes on the chosen entry: it deletes the view's window.
class ClosingTarget : public FX::FXObject {
public:
  long handle(FX::FXObject*, FX::FXSelector sel, void*) override {
    if (FXSELTYPE(sel) == closeOn && window) {
      FX::FXWindow* w = window;
      window = nullptr;
      velmora_test::app().destroyWindow(w);
      delete w;
      ++closed;
    }
    return 1;
  }
  FX::FXWindow* window = nullptr;
  vfx::FXuint closeOn = vfx::SEL_DOUBLECLICKED;
  int closed = 0;
};

TEST_F(BrowserViewInput, ATargetMayDeleteTheViewWhenAnItemIsChosen) {
  for (vfx::FXuint type : {vfx::FXuint(vfx::SEL_DOUBLECLICKED), vfx::FXuint(vfx::SEL_CLICKED)}) {
    if (!main) {
      main = new FX::FXMainWindow(&app(), "input", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 150);
      view = new InputView(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
      main->create();
      view->refresh(FXKBrowser::REFRESH_ITEMS);
      rows();
    }
    ClosingTarget closing;
    closing.window = main;
    closing.closeOn = type;
    view->setTarget(&closing);
    FX::FXEvent e = press(10, 25, type == vfx::SEL_DOUBLECLICKED ? 2 : 1);
    view->handle(nullptr, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &e);
    EXPECT_EQ(closing.closed, 1);
    main = nullptr;
    view = nullptr;
  }
}

}  // namespace

namespace {

// Real input through the X server: the view shown in a window with a
// status line, the pointer moved and the buttons pressed as a user would.
class BrowserViewRealInput : public BrowserViewInput {
protected:
  void SetUp() override {
    BrowserViewInput::SetUp();
    if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no test extension";
    status = new FX::FXStatusLine(main);
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && main->shown(); }));
    main->layout();
    rows();
    view->update();
    settle();
  }
  void settle() { runUntil([] { return !app().peekEvent(); }, 2000); }
  void pointAt(vfx::FXint x, vfx::FXint y) {
    FXint sx = 0, sy = 0;
    view->translateCoordinatesTo(sx, sy, app().getRootWindow(), x, y);
    vfx_test::movePointer(app(), sx, sy);
    settle();
  }
  void click() {
    vfx_test::pressButton(app(), true);
    vfx_test::pressButton(app(), false);
  }
  FX::FXStatusLine* status = nullptr;
};

TEST_F(BrowserViewRealInput, ARealDoubleClickReachesTheTarget) {
  pointAt(20, 25);
  click();
  click();
  ASSERT_TRUE(waitFor([&] { return !targetGot(vfx::SEL_DOUBLECLICKED).empty(); }));
  EXPECT_EQ(targetGot(vfx::SEL_DOUBLECLICKED), (std::vector<std::string>{"b"}));
  EXPECT_EQ(targetGot(vfx::SEL_CLICKED), (std::vector<std::string>{"b"}));
  EXPECT_EQ(selection(), (std::vector<std::string>{"b"}));
}

TEST_F(BrowserViewRealInput, TheStatusLineShowsTheCurrentItemsHelp) {
  pointAt(20, 45);
  click();
  ASSERT_TRUE(waitFor([&] { return status->getText() == "help of c"; })) << status->getText().text();
}

TEST_F(BrowserViewRealInput, ATipShowsTheSecondHelpOfTheItemUnderThePointer) {
  auto* tip = new FX::FXToolTip(&app());
  tip->create();
  pointAt(30, 65);
  pointAt(31, 66);
  EXPECT_TRUE(waitFor([&] { return tip->shown() && tip->getText() == "tip of locked"; }))
      << tip->getText().text();
  delete tip;
}

}  // namespace
