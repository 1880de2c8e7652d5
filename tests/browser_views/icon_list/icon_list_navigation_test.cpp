// Where the icon list's keys lead: the key table with the keypad twins, the
// details style's Up and Down with and without group captions as stops, and
// the page keys by their aim, over a browser view whose elements are placed
// by hand.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconListNavigation.h"
#include "tests/browser_views/model/browser_test_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::TreeModel;
using velmora_test::app;
namespace nav = IconListNavigation;

TEST(IconListKeys, TheTableTreatsKeypadTwinsAlike) {
  struct Case {
    vfx::FXuint key;
    IconListKey expected;
    // Kept apart from the key because the two answers differ: Delete, Insert, Return, Home and End
    // are known keys, yet their release is not consumed, while Space, the arrows and the page keys
    // consume theirs.
    bool releaseConsumed;
  };
  const Case cases[] = {
      {vfx::KEY_Delete, IconListKey::Delete, false},   {vfx::KEY_KP_Delete, IconListKey::Delete, false},
      {vfx::KEY_Insert, IconListKey::Insert, false},   {vfx::KEY_KP_Insert, IconListKey::Insert, false},
      {vfx::KEY_Return, IconListKey::Return, false},   {vfx::KEY_KP_Enter, IconListKey::Return, false},
      {vfx::KEY_space, IconListKey::Space, true},      {vfx::KEY_Home, IconListKey::Home, false},
      {vfx::KEY_KP_Home, IconListKey::Home, false},    {vfx::KEY_End, IconListKey::End, false},
      {vfx::KEY_KP_End, IconListKey::End, false},      {vfx::KEY_Left, IconListKey::Left, true},
      {vfx::KEY_KP_Left, IconListKey::Left, true},     {vfx::KEY_Right, IconListKey::Right, true},
      {vfx::KEY_KP_Right, IconListKey::Right, true},   {vfx::KEY_Up, IconListKey::Up, true},
      {vfx::KEY_KP_Up, IconListKey::Up, true},         {vfx::KEY_Down, IconListKey::Down, true},
      {vfx::KEY_KP_Down, IconListKey::Down, true},     {vfx::KEY_Page_Up, IconListKey::PageUp, true},
      {vfx::KEY_KP_Page_Up, IconListKey::PageUp, true}, {vfx::KEY_Page_Down, IconListKey::PageDown, true},
      {vfx::KEY_KP_Page_Down, IconListKey::PageDown, true}, {vfx::KEY_a, IconListKey::None, false},
      {vfx::KEY_Tab, IconListKey::None, false},        {vfx::KEY_Escape, IconListKey::None, false},
      {vfx::KEY_F1, IconListKey::None, false},         {0, IconListKey::None, false},
  };
  for (const Case& c : cases) {
    // The key code is printed in hex, the form in which X key symbols are usually listed.
    EXPECT_EQ(iconListKeyOf(c.key), c.expected) << std::hex << c.key;
    EXPECT_EQ(isConsumedKeyRelease(c.key), c.releaseConsumed) << std::hex << c.key;
  }
}

// A model whose items may be made unselectable by path.
class PickyModel : public TreeModel {
public:
  using TreeModel::TreeModel;
  // The set is consulted on each call, so a test can block or free items between steps without
  // refreshing the view.
  bool canSelect(FXKBrowserItem* item) override { return !blocked.count(pathOf(item)); }
  std::set<std::string> blocked;
};

// Groups by the first letter of the path.
class LetterView : public FXKBrowserView {
public:
  using FXKBrowserView::FXKBrowserView;
  bool usesSingleGroup() override { return false; }
  // The key is the character code of the first letter, so "b2" falls into group 98. The path must
  // not be empty.
  vfx::FXint getGroupKey(FXKBrowserItem* item) override { return pathOf(item)[0]; }
  bool isSorted() override { return false; }
};

// Groups a, b, c (100 pixels apart, a caption of 20 pixels), each item 20
// pixels high below the caption.
class IconListNavigationTest : public testing::Test {
protected:
  void SetUp() override {
    drainChores();
    model = makeModel<PickyModel>();
    model->children[""] = {"a1", "a2", "a3", "b1", "b2", "c1"};
    main = new FX::FXMainWindow(&app(), "nav", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 200, 100);
    view = new LetterView(main, model.get());
    browser_test::attach(*model, *view);
    view->refresh(FXKBrowser::REFRESH_ALL);
    const auto& groups = view->getRoot().getChildren();
    // The loop below and the expected names depend on exactly three groups; a fatal check ends the
    // setup before wrong geometry is assigned.
    ASSERT_EQ(groups.size(), 3u);
    for (std::size_t g = 0; g < groups.size(); ++g) {
      // The cast holds because this view does not use a single group, so the root's children are
      // groups and not items.
      auto* group = static_cast<FXKBrowserViewGroup*>(groups[g]);
      // Positions are set by hand, so the expected targets do not depend on fonts or on a layout
      // pass.
      group->setGeometry(0, static_cast<vfx::FXint>(g) * 100, 200, 100);
      const auto& items = group->getChildren();
      // Item positions are relative to their group, and the first 20 pixels belong to the caption.
      // For b2, the second item of the second group, the window top is 100 + 20 + 20 = 140.
      for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->setGeometry(0, 20 + static_cast<vfx::FXint>(i) * 20, 200, 20);
    }
  }
  void TearDown() override {
    // The view, a child of main, was built on the model's raw pointer, so it is deleted before the
    // model's reference is dropped.
    delete main;
    model.reset();
    drainChores();
  }
  FXKBrowserViewGroup* group(char letter) const { return view->findGroupByKey(letter); }
  // A name of one letter means a group's caption and a longer one an item's path, so paths in this
  // fixture need at least two characters.
  FXKTerminal* element(const std::string& name) const {
    if (name.size() == 1) return group(name[0]);
    const browser_test::PathItem item = model->item(name);
    auto it = view->findItem(&item);
    // An item the view does not hold gives null, which name() turns into "none".
    return it.atEnd() ? nullptr : *it;
  }
  std::string name(FXKTerminal* e) const {
    if (!e) return "none";
    // Groups must be sorted out first, because the cast after this line takes whatever is left to
    // be an item. The key is turned back into its letter, 98 into "b".
    if (auto* g = dynamic_cast<FXKBrowserViewGroup*>(e)) return std::string(1, static_cast<char>(g->getKey()));
    return pathOf(static_cast<FXKBrowserViewItem*>(e)->getItem());
  }

  Processor::RefPtr<PickyModel> model;
  FX::FXMainWindow* main = nullptr;
  LetterView* view = nullptr;
};

TEST_F(IconListNavigationTest, FirstAndLastSelectable) {
  EXPECT_EQ(name(nav::firstSelectable(*view)), "a1");
  EXPECT_EQ(name(nav::lastSelectable(*view)), "c1");
  // With both ends blocked the search moves inward. From c1 it crosses into the group before,
  // since c holds no other item.
  model->blocked = {"a1", "c1"};
  EXPECT_EQ(name(nav::firstSelectable(*view)), "a2");
  EXPECT_EQ(name(nav::lastSelectable(*view)), "b2");
  // With nothing selectable the answer is null, not the nearest blocked item.
  model->blocked = {"a1", "a2", "a3", "b1", "b2", "c1"};
  EXPECT_EQ(name(nav::firstSelectable(*view)), "none");
  EXPECT_EQ(name(nav::lastSelectable(*view)), "none");
}

TEST_F(IconListNavigationTest, DetailsUpAndDown) {
  struct Case {
    const char* from;   // "" no current element
    bool down;
    bool stops;
    const char* blocked;   // one blocked item, or ""
    const char* expected;
  };
  // Without stops a step passes from a3 straight to b1, and at either end it gives none instead of
  // wrapping round. Without a current element the search begins at the end it moves away from:
  // with stops, Down gives caption a, but Up gives c1, because the last stop is an item. A blocked
  // item is stepped over, even across groups: a2 goes down to b1 when a3 is blocked.
  const Case cases[] = {
      {"a1", true, false, "", "a2"},  {"a3", true, false, "", "b1"},  {"c1", true, false, "", "none"},
      {"a1", false, false, "", "none"}, {"b1", false, false, "", "a3"}, {"", true, false, "", "a1"},
      {"", false, false, "", "c1"},   {"a2", true, false, "a3", "b1"}, {"b1", false, false, "a3", "a2"},
      // Captions as stops: a group's caption stands above its items.
      {"a3", true, true, "", "b"},    {"b", true, true, "", "b1"},    {"b1", false, true, "", "b"},
      {"b", false, true, "", "a3"},   {"a1", false, true, "", "a"},   {"a", false, true, "", "none"},
      {"", true, true, "", "a"},      {"", false, true, "", "c1"},    {"b2", true, true, "", "c"},
      {"c", true, true, "", "c1"},    {"c1", true, true, "", "none"}, {"b", true, true, "b1", "b2"},
  };
  for (const Case& c : cases) {
    // Blocking is set anew for each row, so the rows do not depend on their order.
    model->blocked.clear();
    if (*c.blocked) model->blocked.insert(c.blocked);
    // An empty name stands for no current element, which is passed as null.
    view->setCurrentElement(*c.from ? element(c.from) : nullptr);
    EXPECT_EQ(name(nav::detailsStep(*view, c.down, c.stops)), c.expected)
        << c.from << (c.down ? " down" : " up") << (c.stops ? " stops" : "") << " " << c.blocked;
  }
}

TEST_F(IconListNavigationTest, ACaptionIsAStopOnlyWhenItsItemMaySelect) {
  // A caption without a model item counts as a stop, while a null element is answered with false.
  EXPECT_TRUE(nav::isCaptionStop(*view, group('a')));   // no model item
  EXPECT_FALSE(nav::isCaptionStop(*view, nullptr));
}

TEST_F(IconListNavigationTest, PageKeysByTheirAim) {
  // Window tops: a1 20, a2 40, a3 60, b1 120, b2 140, c1 220.
  struct Case {
    const char* from;
    bool down;
    vfx::FXint page;
    const char* blocked;
    const char* expected;
    bool edge;
  };
  // Down looks for the first selectable item whose bottom reaches the start's top plus the page.
  // Up looks for one whose top, less 20 pixels, is at or above the start's top minus the page.
  // From c1 with page 160 the aim is 220 - 160 = 60: b1 gives 120 - 20 = 100 and is passed, a3
  // gives 40 and is taken. From caption b, whose top is 100, page 30 aims at 70 and also ends at
  // a3. When no item reaches the aim, the last selectable one passed is the answer.
  const Case cases[] = {
      {"a1", true, 60, "", "a3", false},   // a3's bottom 80 reaches 20 + 60
      {"a1", true, 100, "", "b1", false},  // b1's bottom 140 reaches 120
      {"a1", true, 1000, "", "c1", false}, // the items end: the last one passed
      {"c1", true, 60, "", "none", true},  // the last item: scroll to the bottom
      {"a1", true, 60, "a3", "b1", false}, // a blocked item is stepped over
      {"b2", true, 1000, "c1", "none", false},
      {"c1", false, 100, "", "b2", false}, // b2: 140 - 20 <= 220 - 100
      {"c1", false, 160, "", "a3", false}, // a3: 60 - 20 <= 60
      {"b1", false, 1000, "", "a1", false}, // the walk reaches the first item
      {"b1", false, 1000, "a1", "a2", false},
      {"a1", false, 60, "", "none", true}, // the first item: scroll to the top
      {"b", true, 20, "", "b1", false},    // from a caption: its first item
      {"b", false, 30, "", "a3", false},
  };
  for (const Case& c : cases) {
    model->blocked.clear();
    if (*c.blocked) model->blocked.insert(c.blocked);
    view->setCurrentElement(element(c.from));
    const PageTarget t = nav::pageStep(*view, c.down, c.page);
    EXPECT_EQ(name(t.item), c.expected) << c.from << (c.down ? " down " : " up ") << c.page << " " << c.blocked;
    // The edge flag is checked apart from the item because "none" has two meanings. From c1 itself
    // the view scrolls to the bottom, but from b2 with c1 blocked there is an item below, so the
    // flag stays false.
    EXPECT_EQ(t.scrollToEdge, c.edge) << c.from << (c.down ? " down " : " up ") << c.page;
  }
  // Without a current element a page key has no starting point and, unlike Up and Down, does not
  // fall back to the first or last item.
  view->setCurrentElement(nullptr);
  EXPECT_EQ(nav::pageStep(*view, true, 60).item, nullptr);
  EXPECT_FALSE(nav::pageStep(*view, true, 60).scrollToEdge);
}

TEST_F(IconListNavigationTest, AnEmptyViewFindsNothing) {
  model->children[""] = {};
  // The groups made in SetUp go away only when the view reads the model again.
  view->refresh(FXKBrowser::REFRESH_ALL);
  EXPECT_EQ(nav::firstSelectable(*view), nullptr);
  // Both calls start without a current element, so they search for a first and a last stop in a
  // view that has neither.
  EXPECT_EQ(nav::detailsStep(*view, true, true), nullptr);
  EXPECT_EQ(nav::detailsStep(*view, false, false), nullptr);
  EXPECT_EQ(nav::pageStep(*view, true, 10).item, nullptr);
}

}  // namespace
