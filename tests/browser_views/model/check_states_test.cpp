// Selection modes and check states over a tree of items.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::PathItem;
using browser_test::TreeModel;

// One row of the table below: a is already selected, then b is selected with this mode, key and
// modifiers. Key 0 stands for a click, as in the row named toggle_by_click_adds.
struct SelectCase {
  const char* name;
  vfx::FXuint mode;
  vfx::FXuint key;
  vfx::FXuint modifiers;
  bool aStays;   // A was selected before B is selected
  bool bAfter;
};

// GoogleTest finds this by argument lookup and prints the row's name in place of the struct's raw
// bytes.
void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

// The table registers as Table/SelectionModes, so the plain TEST cases below can use the same
// suite name without sharing this fixture class.
class SelectionModes : public testing::TestWithParam<SelectCase> {};

TEST_P(SelectionModes, SelectingBWithASelected) {
  const SelectCase& c = GetParam();
  auto model = makeModel();
  PathItem a("a"), b("b");
  model->updateItemList(FXKBrowser::LIST_SELECTION, &a, true, false);
  model->setMode(c.mode);
  // The answer is true, and b becomes current, even in the rows where b ends up unselected, so the
  // result does not tell whether the item was selected.
  EXPECT_TRUE(model->selectItem(&b, c.key, c.modifiers, true));
  EXPECT_EQ(model->isSelected(&a), c.aStays);
  EXPECT_EQ(model->isSelected(&b), c.bAfter);
  EXPECT_TRUE(model->getCurrentItem()->isSame(&b));
  // There is no fixture to clean up here: the model goes first and takes its queued refresh along,
  // then the queue is emptied for the next test.
  model.reset();
  drainChores();
}

// In the extended rows the modifier decides whether a stays, and MODE_SELECT whether b is added.
// Shift with MODE_EXTENDED alone keeps a without adding b; control with MODE_SELECT as well gives
// both; no modifier with MODE_SELECT leaves b only. The row names become parts of test names, so
// they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, SelectionModes,
    testing::Values(SelectCase{"default_replaces", FXKBrowser::MODE_SELECT, 0, 0, false, true},
                    SelectCase{"toggle_by_click_adds", FXKBrowser::MODE_TOGGLE, 0, 0, true, true},
                    SelectCase{"toggle_by_space_adds", FXKBrowser::MODE_TOGGLE, 0x20, 0, true, true},
                    SelectCase{"toggle_by_another_key_only_moves", FXKBrowser::MODE_TOGGLE, 'x', 0, true, false},
                    SelectCase{"extended_alone_drops", FXKBrowser::MODE_EXTENDED, 0, 0, false, false},
                    SelectCase{"extended_with_shift_keeps", FXKBrowser::MODE_EXTENDED, 0, vfx::SHIFTMASK, true, false},
                    SelectCase{"extended_with_control_keeps", FXKBrowser::MODE_EXTENDED | FXKBrowser::MODE_SELECT, 0,
                               vfx::CONTROLMASK, true, true},
                    SelectCase{"extended_select_alone_replaces", FXKBrowser::MODE_EXTENDED | FXKBrowser::MODE_SELECT,
                               0, 0, false, true},
                    SelectCase{"single_check_drops", FXKBrowser::MODE_SINGLECHECK, 0, 0, false, false}),
    [](const testing::TestParamInfo<SelectCase>& i) { return std::string(i.param.name); });

TEST(SelectionModes, ToggleTwiceSelectsThenDeselects) {
  auto model = makeModel();
  model->setMode(FXKBrowser::MODE_TOGGLE);
  PathItem a("a");
  model->selectItem(&a, 0x20, 0, true);
  EXPECT_TRUE(model->isSelected(&a));
  model->selectItem(&a, 0x20, 0, true);
  EXPECT_FALSE(model->isSelected(&a));
  model.reset();
  drainChores();
}

TEST(SelectionModes, AnUnselectableItemIsRefused) {
  auto model = makeModel();
  PathItem a("a");
  model->setSelectable(&a, false, false);
  EXPECT_FALSE(model->selectItem(&a, 0, 0, true));
  EXPECT_FALSE(model->selectSingle(&a, true));
  EXPECT_FALSE(model->setCheck(&a, 0, true, 1));
  // The refusals come before the current item is moved, which is why it is still null here.
  EXPECT_EQ(model->getCurrentItem(), nullptr);
  EXPECT_FALSE(model->selectItem(nullptr, 0, 0, true));
  model.reset();
  drainChores();
}

TEST(SelectionModes, ClickingChecksWhenTheChecksAreActive) {
  auto model = makeModel();
  PathItem a("a");
  model->setActiveList(FXKBrowser::LIST_CHECKED);
  EXPECT_TRUE(model->clickItem(&a, 0, 0, true));
  EXPECT_EQ(model->getCheckState(&a), 1);
  EXPECT_FALSE(model->isSelected(&a));
  EXPECT_TRUE(model->clickItem(&a, 0, 0, true));
  EXPECT_EQ(model->getCheckState(&a), 0);
  model.reset();
  drainChores();
}

TEST(SelectionModes, SelectSingleClearsSilentlyUnlessModesKeepOthers) {
  struct Case {
    vfx::FXuint mode;
    bool aStays;
  } cases[] = {{FXKBrowser::MODE_SELECT, false}, {FXKBrowser::MODE_TOGGLE, true}, {FXKBrowser::MODE_EXTENDED, true}};
  for (const Case& c : cases) {
    auto model = makeModel();
    browser_test::RecordingTarget view;
    browser_test::attach(*model, view);
    PathItem a("a"), b("b");
    model->updateItemList(FXKBrowser::LIST_SELECTION, &a, true, false);
    model->setMode(c.mode);
    EXPECT_TRUE(model->selectSingle(&b, true));
    EXPECT_EQ(model->isSelected(&a), c.aStays) << c.mode;
    EXPECT_TRUE(model->isSelected(&b));
    EXPECT_TRUE(view.of(vfx::SEL_DESELECTED).empty()) << c.mode;  // the clear is silent
    EXPECT_EQ(view.of(vfx::SEL_SELECTED).size(), 1u);
    // Releases the model while the view is still alive; at scope exit the view, declared later,
    // would be destroyed first.
    model.reset();
    drainChores();
  }
}

class TreeChecks : public testing::Test {
protected:
  void SetUp() override {
    model = makeModel<TreeModel>();
    model->children[""] = {"p", "r"};
    model->children["p"] = {"p/q", "p/s"};
    model->children["p/q"] = {"p/q/x"};
  }
  void TearDown() override {
    model.reset();
    drainChores();
  }
  // A fresh item per call is enough, since items are matched by path and not by address.
  vfx::FXint state(const char* path) {
    PathItem i = model->item(path);
    return model->getCheckState(&i);
  }
  // The last argument of setCheck is the state wanted, 0 or 1; a partly checked 2 passed in ends
  // as 1.
  void check(const char* path, vfx::FXint s) {
    PathItem i = model->item(path);
    model->setCheck(&i, 0, true, s);
  }
  Processor::RefPtr<TreeModel> model;
};

TEST_F(TreeChecks, WithoutSubtreesOnlyTheItemItselfCounts) {
  check("p/q", 1);
  check("p", 1);
  EXPECT_EQ(state("p"), 1);
  EXPECT_EQ(state("p/q"), 1);
  EXPECT_EQ(state("p/s"), 0);
  check("p", 0);
  EXPECT_EQ(state("p/q"), 1);  // descendants untouched
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_EXCLUDED), 0);
}

TEST_F(TreeChecks, ACheckedParentCoversItsSubtree) {
  model->setMode(FXKBrowser::MODE_SELECT | FXKBrowser::MODE_TREECHECK);
  check("p/q", 1);
  check("p/s", 0);
  check("p", 1);
  // Its descendants left both lists.
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_CHECKED), 1);
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_EXCLUDED), 0);
  EXPECT_EQ(state("p"), 1);
  EXPECT_EQ(state("p/q/x"), 1);
  EXPECT_EQ(state("r"), 0);
  // Unchecking a child excludes it: the parent is partly checked.
  check("p/q", 0);
  EXPECT_EQ(state("p/q"), 0);
  EXPECT_EQ(state("p/q/x"), 0);
  EXPECT_EQ(state("p"), 2);
  EXPECT_EQ(state("p/s"), 1);
  PathItem p = model->item("p");
  // The list query has three answers as well: p has its own entry but gives 2 while p/q is
  // excluded, so a nonzero answer does not mean fully checked.
  EXPECT_EQ(model->isInList(FXKBrowser::LIST_CHECKED, &p), 2);
  // Checking the child again removes its exclusion; the parent covers it.
  check("p/q", 1);
  EXPECT_EQ(state("p"), 1);
  EXPECT_EQ(model->getListSize(FXKBrowser::LIST_CHECKED), 1);
  // Toggling a partly checked item checks it.
  check("p/q/x", 0);
  EXPECT_EQ(state("p"), 2);
  check("p", 2);
  EXPECT_EQ(state("p"), 1);
}

// Here p has no entry of its own: its 2 is worked out from the checked p/q below it, while p/q/x
// gets its 1 from p/q above.
TEST_F(TreeChecks, APartlyCheckedParentOfACheckedChild) {
  model->setMode(FXKBrowser::MODE_SELECT | FXKBrowser::MODE_TREECHECK);
  check("p/q", 1);
  EXPECT_EQ(state("p"), 2);
  EXPECT_EQ(state("p/q/x"), 1);
  EXPECT_EQ(state("p/s"), 0);
}

TEST_F(TreeChecks, SingleCheckUnchecksTheOthers) {
  model->setMode(FXKBrowser::MODE_SINGLECHECK);
  check("p", 1);
  check("r", 1);
  EXPECT_EQ(state("p"), 0);
  EXPECT_EQ(state("r"), 1);
  EXPECT_NE(model->getPendingFlags() & FXKBrowser::REFRESH_CHECK, 0u);
}

// The walk ends at the parent p/q and not at x itself. For z no child leads on, so the start item
// comes back, even though PathItem's compare calls an empty path unrelated to z. The caller owns
// the result, hence the unique_ptr.
TEST_F(TreeChecks, TheDeepestNodeOnTheWay) {
  PathItem root = model->item(""), x = model->item("p/q/x"), elsewhere("z");
  std::unique_ptr<FXKBrowserItem> found(model->findAncestor(&root, &x));
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(static_cast<PathItem*>(found.get())->path(), "p/q");
  std::unique_ptr<FXKBrowserItem> none(model->findAncestor(&root, &elsewhere));
  EXPECT_EQ(static_cast<PathItem*>(none.get())->path(), "");
  EXPECT_EQ(model->findAncestor(nullptr, &x), nullptr);
}

}  // namespace
