// The shell's category view: named categories, entries by key and number,
// the refresh that fills elements again instead of rebuilding them,
// activation by a click, Return and a double click (once), hot tracking
// with the pointer, and the context menu from the window's verb panes;
// component cases through handle() and real X input through the server.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconListNavigation.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/images/FXKBuiltinImages.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/platform/fox/fox_test_focus.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using browser_test::drainChores;
using browser_test::RecordingTarget;
using velmora_test::app;
using vfx::FXint;

std::string keyOf(const void* data) {
  const auto* item = dynamic_cast<const FXKShellBrowserItem*>(static_cast<const FXKBrowserItem*>(data));
  return item ? item->getKey() + "#" + std::to_string(item->getNumber()) : "none";
}

// The shell browser as the view sees it: answers from tables by key, and
// has no tree to walk.
class ShellModel : public FXKBrowser {
public:
  explicit ShellModel(FX::FXApp* a) : FXKBrowser(a) {}
  vfx::FXWString getTitle(FXKBrowserItem* item) override { return vfx::FXWString(titles[key(item)].c_str()); }
  vfx::FXWString getHelp(FXKBrowserItem* item) override { return vfx::FXWString(("help of " + key(item)).c_str()); }
  bool getItemFlag(FXKBrowserItem* item) override { return flagged.count(key(item)) != 0; }
  static std::string key(const FXKBrowserItem* item) {
    const auto* shell = dynamic_cast<const FXKShellBrowserItem*>(item);
    return shell ? shell->getKey() : std::string();
  }
  std::map<std::string, std::string> titles;
  std::map<std::string, bool> flagged;
};

class FakeWindow : public FXKShellViewOwner {
public:
  explicit FakeWindow(ShellModel* m) : model(m) {}
  FXKBrowser* getShellBrowser() override { return model; }
  FX::FXMenuPane* getVerbMenu(const std::string& key) override {
    asked.push_back(key);
    return pane;
  }
  ShellModel* model;
  FX::FXMenuPane* pane = nullptr;
  std::vector<std::string> asked;
};

class ShellCategoryView : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = Processor::RefPtr<ShellModel>::Adopt(new ShellModel(&app()));
    model->titles = {{"agent", "<b>Bootable agent</b></br>Starts the agent"},
                     {"linux", "<b>Linux</b></br>Boots the kernel"},
                     {"off", "<b>Power off</b></br>Turns the machine off"}};
    window = std::make_unique<FakeWindow>(model.get());
    main = new FX::FXMainWindow(&app(), "shell", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 500, 360);
    view = new FXKShellCategoryView(main, window.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    target.defaultAnswer = 0;
    // The item is only lent for the message: its name is taken at once.
    target.onMessage = [this](const RecordingTarget::Message& m) {
      if (m.type == vfx::SEL_DOUBLECLICKED && m.id == 20072) activated.push_back(keyOf(m.data));
    };
    view->setTarget(&target);
    view->setSelector(20072);
    view->setFormattedCells(true);
    ViewStyleInfo info = view->getViewStyleInfo(VIEW_CATEGORY);
    info.cellsPerRow = 1;
    view->setViewStyleInfo(VIEW_CATEGORY, info);
    view->addViewStyle(VIEW_CATEGORY);
    highlight.reset(vfx::FXPNGImage::decode(&app(), categoryhighlight_res.data, categoryhighlight_res.size,
                                            FX::IMAGE_KEEP));
    view->setSecondImage(highlight.get());
  }
  void TearDown() override {
    if (main->id()) app().destroyWindow(main);
    delete main;
    window.reset();
    model.reset();
    drainChores();
  }
  /// Two categories with the boot menu's three entries.
  void fill() {
    boot = view->getGroup("Boot");
    tools = view->getGroup("Tools");
    view->addItem(boot, "agent", 1);
    view->addItem(boot, "linux", 2);
    view->addItem(tools, "off", 3);
  }
  void show() {
    main->create();
    main->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settleQueue(app());
    drainChores();
  }
  std::string currentElement() const {
    FXKBrowserItem* item = view->getElementData(view->getCurrentElement());
    return item ? keyOf(item) : "none";
  }
  std::vector<std::string> activations() const { return activated; }
  /// The middle of an element in the view's window coordinates.
  static vfx::FXPoint32 middleOf(const FXKTerminal* element) {
    const vfx::FXRect32 r = IconListNavigation::windowRect(element);
    return vfx::FXPoint32{r.x + r.w / 2, r.y + r.h / 2};
  }

  Processor::RefPtr<ShellModel> model;
  std::unique_ptr<FakeWindow> window;
  std::unique_ptr<FX::FXImage> highlight;
  FX::FXMainWindow* main = nullptr;
  FXKShellCategoryView* view = nullptr;
  FXKShellCategoryGroup* boot = nullptr;
  FXKShellCategoryGroup* tools = nullptr;
  RecordingTarget target;
  std::vector<std::string> activated;
};

TEST_F(ShellCategoryView, GroupsByNameByteForByte) {
  FXKShellCategoryGroup* a = view->getGroup("a");
  EXPECT_EQ(view->getGroup("a"), a);
  FXKShellCategoryGroup* upper = view->getGroup("A");
  EXPECT_NE(upper, a);
  FXKShellCategoryGroup* empty = view->getGroup("");
  FXKShellCategoryGroup* bytes = view->getGroup(std::string("\xff\0x", 3));
  EXPECT_NE(bytes, view->getGroup(std::string("\xff", 1)));
  EXPECT_EQ(view->findGroup(""), empty);
  EXPECT_EQ(view->findGroup("b"), nullptr);
  EXPECT_STREQ(a->getClassName(), "FXKIconGroup");
  EXPECT_EQ(a->getName(), "a");
}

TEST_F(ShellCategoryView, NewGroupsNeverRepeatAKey) {
  view->getGroup("one");
  FXKShellCategoryGroup* two = view->getGroup("two");
  view->addItem(two, "linux", 1);
  view->deleteEmptyGroups();   // "one" goes: the count would now be 1, two's key
  FXKShellCategoryGroup* three = view->getGroup("three");
  EXPECT_NE(three->getKey(), two->getKey());
  EXPECT_EQ(view->findGroupByKey(two->getKey()), two);
}

TEST_F(ShellCategoryView, EntriesAreFoundByKeyAndNumber) {
  fill();
  EXPECT_EQ(keyOf(view->findItem("linux", 2)->getItem()), "linux#2");
  EXPECT_EQ(view->findItem("linux", 3), nullptr);
  EXPECT_EQ(view->findItem("Linux", 2), nullptr);
  EXPECT_EQ(view->findItem(tools, "linux", 2), nullptr);
  EXPECT_NE(view->findItem(boot, "linux", 2), nullptr);
  EXPECT_EQ(view->findItem(nullptr, "linux", 2), nullptr);
  view->removeItem(tools, "linux", 2);   // not in that group: nothing happens
  view->removeItem(boot, "gone", 9);
  EXPECT_NE(view->findItem("linux", 2), nullptr);
}

TEST_F(ShellCategoryView, RemovingTheCurrentOrHotItemLeavesNothingPointingAtIt) {
  fill();
  FXKIconItem* linux = view->findItem("linux", 2);
  view->setCurrentElement(linux);
  view->setHotItem(linux);
  view->removeItem(boot, "linux", 2);
  EXPECT_EQ(view->getCurrentElement(), nullptr);
  EXPECT_EQ(view->getHotItem(), nullptr);
  EXPECT_EQ(view->findItem("linux", 2), nullptr);
  // The group of the current element goes with deleteEmptyGroups.
  FXKIconItem* off = view->findItem("off", 3);
  view->removeItem(tools, "off", 3);
  EXPECT_EQ(off == nullptr, false);
  view->setCurrentElement(tools);
  view->deleteEmptyGroups();
  EXPECT_EQ(view->getCurrentElement(), nullptr);
  EXPECT_EQ(view->findGroup("Tools"), nullptr);
  EXPECT_EQ(view->findGroup("Boot"), boot);
}

TEST_F(ShellCategoryView, RefreshFillsTheSameElementsAgain) {
  fill();
  show();
  std::vector<FXKBrowserViewItem*> before;
  for (auto it = view->begin(); !it.atEnd(); ++it) before.push_back(*it);
  model->titles["linux"] = "<b>Linux 6</b>";
  view->refresh(FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE);
  drainChores();
  std::vector<FXKBrowserViewItem*> after;
  for (auto it = view->begin(); !it.atEnd(); ++it) after.push_back(*it);
  EXPECT_EQ(before, after);
  EXPECT_EQ(FXKIconItem::getCellText(view->findItem("linux", 2), 0).toUTF8(), "<b>Linux 6</b>");

  // A plain icon list over the same model rebuilds from the model's tree,
  // which is empty: the override is what keeps the entries.
  auto* plain = new FXKIconList(main, model.get(), 0);
  plain->create();
  plain->refresh(FXKBrowser::REFRESH_ITEMS);
  drainChores();
  EXPECT_TRUE(plain->begin().atEnd());
  EXPECT_FALSE(view->begin().atEnd());
}

TEST_F(ShellCategoryView, AClickAndReturnActivateWithTheShellItem) {
  fill();
  show();
  FXKIconItem* linux = view->findItem("linux", 2);
  FXKShellBrowserItem probe("linux", 2);
  view->handle(view, FXSEL(vfx::SEL_COMMAND, FXKBrowserView::ID_ITEMCHOSEN), linux->getItem());
  drainChores();
  ASSERT_EQ(activations(), std::vector<std::string>{"linux#2"});
  EXPECT_TRUE(model->getCurrentItem()->isSame(&probe));
  FX::FXEvent event{};
  event.code = vfx::KEY_Return;
  EXPECT_EQ(view->handle(view, FXSEL(vfx::SEL_KEYPRESS, 0), &event), 1);
  EXPECT_EQ(activations(), (std::vector<std::string>{"linux#2", "linux#2"}));
}

TEST_F(ShellCategoryView, MotionSelectsItemsInTurnAndLeavingClearsTheCurrentElement) {
  fill();
  show();
  for (const char* key : {"agent", "linux", "off"}) {
    FXKIconItem* item = view->findItem(key, std::string(key) == "agent" ? 1 : std::string(key) == "linux" ? 2 : 3);
    const vfx::FXPoint32 p = middleOf(item);
    FX::FXEvent event{};
    event.win_x = p.x;
    event.win_y = p.y;
    EXPECT_EQ(view->handle(view, FXSEL(vfx::SEL_MOTION, 0), &event), 1);
    drainChores();
    EXPECT_EQ(view->getHotItem(), item) << key;
    EXPECT_EQ(ShellModel::key(model->getCurrentItem()), key);
    EXPECT_EQ(view->getDefaultCursor(), app().getDefaultCursor(vfx::DEF_HAND_CURSOR));
  }
  // The status line's help is the hot item's.
  RecordingTarget status;
  view->handle(&status, FXSEL(vfx::SEL_UPDATE, FXKBrowserView::ID_CURRENTHELP), nullptr);
  ASSERT_EQ(status.of(vfx::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE).size(), 1u);
  FX::FXEvent leave{};
  view->handle(view, FXSEL(vfx::SEL_LEAVE, 0), &leave);
  drainChores();
  EXPECT_EQ(view->getHotItem(), nullptr);
  EXPECT_EQ(view->getCurrentElement(), nullptr);
}

TEST_F(ShellCategoryView, AFlaggedItemKeepsTheArrow) {
  model->flagged["off"] = true;
  fill();
  show();
  const vfx::FXPoint32 p = middleOf(view->findItem("off", 3));
  FX::FXEvent event{};
  event.win_x = p.x;
  event.win_y = p.y;
  view->handle(view, FXSEL(vfx::SEL_MOTION, 0), &event);
  EXPECT_EQ(view->getDefaultCursor(), app().getDefaultCursor(vfx::DEF_ARROW_CURSOR));
}

TEST_F(ShellCategoryView, TheContextMenuIsTheWindowsVerbPane) {
  fill();
  show();
  FXKIconItem* linux = view->findItem("linux", 2);
  auto* pane = new FX::FXMenuPane(main);
  new FX::FXMenuCommand(pane, "Boot it");
  window->pane = pane;
  EXPECT_EQ(view->createMenuPane(linux->getItem()), pane);
  EXPECT_EQ(window->asked, std::vector<std::string>{"linux"});
  delete pane;
}

// --- Real input -------------------------------------------------------------------

class ShellCategoryViewInput : public ShellCategoryView {
protected:
  void SetUp() override {
    ShellCategoryView::SetUp();
    if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no XTest";
    fill();
    show();
    vfx_test::focusWindow(view);
  }
  void pointAt(const char* key, FXint number) {
    const vfx::FXPoint32 p = middleOf(view->findItem(key, number));
    vfx_test::moveTo(view, p.x, p.y);
    drainChores();
    vfx_test::settleQueue(app());
  }
};

TEST_F(ShellCategoryViewInput, APressActivatesAndADoubleClickOnlyOnce) {
  pointAt("linux", 2);
  vfx_test::clickButton(app());
  drainChores();
  EXPECT_EQ(activations(), std::vector<std::string>{"linux#2"});
  pointAt("agent", 1);
  // Two presses at once make FOX's double click.
  vfx_test::pressButton(app(), true);
  vfx_test::pressButton(app(), false);
  vfx_test::pressButton(app(), true);
  vfx_test::pressButton(app(), false);
  vfx_test::settleQueue(app());
  drainChores();
  EXPECT_EQ(activations(), (std::vector<std::string>{"linux#2", "agent#1"}));
}

TEST_F(ShellCategoryViewInput, UpDownMoveAndReturnActivates) {
  pointAt("agent", 1);
  ASSERT_EQ(ShellModel::key(model->getCurrentItem()), "agent");
  vfx_test::typeKey(app(), "Down");
  drainChores();
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "linux");
  vfx_test::typeKey(app(), "Down");
  drainChores();
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "off");
  vfx_test::typeKey(app(), "Up");
  drainChores();
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "linux");
  vfx_test::typeKey(app(), "Return");
  drainChores();
  EXPECT_EQ(activations(), std::vector<std::string>{"linux#2"});
  vfx::fxsavewindowpng(main, std::string(VELMORA_BINARY_DIR) + "/velmora-category-view.png");
}

TEST_F(ShellCategoryViewInput, DraggingAcrossItemsFollowsThePointer) {
  pointAt("agent", 1);
  vfx_test::pressButton(app(), true);
  vfx_test::settleQueue(app());
  drainChores();
  pointAt("off", 3);
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "off");
  vfx_test::pressButton(app(), false);
  vfx_test::settleQueue(app());
  drainChores();
  // Pressed on the agent: the press activated it, the release nothing more.
  EXPECT_EQ(activations(), std::vector<std::string>{"agent#1"});
}

TEST_F(ShellCategoryViewInput, LeavingTheWindowClearsTheCurrentElement) {
  pointAt("linux", 2);
  EXPECT_EQ(currentElement(), "linux#2");
  // Out of the window, to the screen beyond it.
  vfx_test::movePointer(app(), 700, 560);
  vfx_test::settleQueue(app());
  drainChores();
  vfx_test::settleQueue(app());
  EXPECT_EQ(view->getHotItem(), nullptr);
}

// The boot menu's countdown grabs the pointer for its window while the
// pointer rests over the list: the list hears a leave, but the current
// element stays, so the keys still move from it.
TEST_F(ShellCategoryViewInput, AGrabElsewhereKeepsTheCurrentElement) {
  pointAt("agent", 1);
  ASSERT_EQ(currentElement(), "agent#1");
  main->grab();
  vfx_test::settleQueue(app());
  drainChores();
  vfx_test::settleQueue(app());
  EXPECT_EQ(currentElement(), "agent#1");
  main->ungrab();
  vfx_test::settleQueue(app());
  EXPECT_EQ(currentElement(), "agent#1");
  vfx_test::typeKey(app(), "Down");
  drainChores();
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "linux");
}

// The pointer left (or a dialog came up over it): the current element is
// gone, the model's current item stays, and the keys go on from that item.
TEST_F(ShellCategoryViewInput, AfterALeaveTheKeysGoOnFromTheCurrentItem) {
  pointAt("linux", 2);
  vfx_test::movePointer(app(), 700, 560);
  vfx_test::settleQueue(app());
  drainChores();
  vfx_test::settleQueue(app());
  ASSERT_EQ(currentElement(), "none");
  ASSERT_EQ(ShellModel::key(model->getCurrentItem()), "linux");
  vfx_test::typeKey(app(), "Down");
  drainChores();
  EXPECT_EQ(ShellModel::key(model->getCurrentItem()), "off");
  EXPECT_EQ(currentElement(), "off#3");

  // A leave, then the focus back: the current item is shown, not the first.
  pointAt("linux", 2);
  vfx_test::movePointer(app(), 700, 560);
  vfx_test::settleQueue(app());
  drainChores();
  view->handle(view, FXSEL(vfx::SEL_FOCUSIN, 0), nullptr);
  EXPECT_EQ(currentElement(), "linux#2");
  vfx_test::typeKey(app(), "Return");
  drainChores();
  EXPECT_EQ(activations(), std::vector<std::string>{"linux#2"});
}

TEST_F(ShellCategoryViewInput, TheBootMenusLookWithACollapsedGroup) {
  boot->setText("Boot choices");
  tools->setText("Tools");
  tools->setExpandState(1, true);   // the animation runs to its end
  pointAt("linux", 2);
  vfx_test::settleQueue(app());
  EXPECT_EQ(tools->getExpandState(), 1);
  vfx::fxsavewindowpng(main, std::string(VELMORA_BINARY_DIR) + "/velmora-category-collapsed.png");
  // The collapsed group's entry is not under the pointer any more: the
  // linux entry stays the hot one.
  EXPECT_EQ(view->getHotItem(), view->findItem("linux", 2));
}

}  // namespace
