// The icon list's key handling, driven through handle() with the exact
// event: the key table per style with the keypad twins, the rename keys,
// the target's first turn, consumed releases and the modifier masks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconList.h"
#include "tests/browser_views/icon_list/icon_list_kit.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::RecordingTarget;
using browser_test::TreeModel;
using velmora_test::app;

// A model whose items may be made unselectable, with a properties handler
// that can be asked.
class KeyModel : public TreeModel {
public:
  using TreeModel::TreeModel;
  // The blocked path is compared at each call, so a test can change it halfway, even to the item
  // that is current.
  bool canSelect(FXKBrowserItem* item) override { return pathOf(item) != blocked; }
  std::string blocked;
};

// Keeps the questions and the executed commands in separate records, so a test can tell a command
// that was asked about and refused from one that ran.
class Handler : public FXKPropertiesHandler {
public:
  bool isCommandAvailable(vfx::FXuint id) override {
    asked.push_back(id);
    return available;
  }
  long handle(FX::FXObject*, FX::FXSelector sel, void*) override {
    // Only commands are recorded, though every message is answered as handled.
    if (FXSELTYPE(sel) == vfx::SEL_COMMAND) ran.push_back(FXSELID(sel));
    return 1;
  }
  bool available = true;
  std::vector<vfx::FXuint> asked, ran;
};

class IconListKeys : public icon_list_test::ListWindowTest<KeyModel> {
protected:
  void SetUp() override {
    ListWindowTest::SetUp();
    model->children[""] = {"a", "b", "c", "d"};
    openWindow("keys", 300, 200);
    // With 0 as its answer the target declines each key, and the list goes on to handle it. With 1
    // the list would do nothing itself.
    target.defaultAnswer = 0;
    list->setTarget(&target);
    list->setSelector(20072);
    list->addViewStyle(VIEW_DETAILS);
    main->create();
    list->refresh(FXKBrowser::REFRESH_ITEMS);
    drainChores();
  }
  // Returns what the list answered for the key. The chores are run before returning, so that the
  // list has caught up with the model when a test looks at the current item.
  long press(vfx::FXuint key, vfx::FXuint state = 0) {
    FX::FXEvent event{};
    event.type = vfx::SEL_KEYPRESS;
    event.code = key;
    event.state = state;
    const long handled = list->handle(list, FXSEL(vfx::SEL_KEYPRESS, 0), &event);
    drainChores();
    return handled;
  }
  long release(vfx::FXuint key) {
    FX::FXEvent event{};
    event.type = vfx::SEL_KEYRELEASE;
    event.code = key;
    return list->handle(list, FXSEL(vfx::SEL_KEYRELEASE, 0), &event);
  }
  // This is the model's current item, while shownCurrent() reads the element the list has marked.
  // The two are kept separately, so the tests of moving check both.
  std::string current() const {
    FXKBrowserItem* item = model->getCurrentItem();
    return item ? pathOf(item) : "none";
  }
  std::string shownCurrent() const {
    FXKBrowserItem* item = list->getElementData(list->getCurrentElement());
    return item ? pathOf(item) : "none";
  }
  // Goes through the model and not through a key, so a starting point does not depend on the key
  // handling under test.
  void choose(const std::string& path) {
    browser_test::PathItem item = model->item(path);
    model->selectItem(&item, 0, 0, true);
    drainChores();
  }

  RecordingTarget target;
};

TEST_F(IconListKeys, DetailsMovesTheCurrentItemByListOrder) {
  struct Step {
    vfx::FXuint key;
    const char* expected;
  };
  // Each step starts where the one before ended, the first with nothing current. At the ends the
  // item stays but the key still counts as handled: Down on d gives d, Up on a gives a. All four
  // rows fit on one page, so Page Down goes from a straight to d and Page Up back to a.
  const Step steps[] = {
      {vfx::KEY_End, "d"},     {vfx::KEY_Up, "c"},          {vfx::KEY_KP_Up, "b"},      {vfx::KEY_Home, "a"},
      {vfx::KEY_Down, "b"},    {vfx::KEY_KP_Down, "c"},     {vfx::KEY_KP_End, "d"},     {vfx::KEY_Down, "d"},
      {vfx::KEY_KP_Home, "a"}, {vfx::KEY_Up, "a"},          {vfx::KEY_Page_Down, "d"},  {vfx::KEY_KP_Page_Up, "a"},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(press(s.key), 1) << std::hex << s.key;
    EXPECT_EQ(current(), s.expected) << std::hex << s.key;
    EXPECT_EQ(shownCurrent(), s.expected) << std::hex << s.key;
  }
}

TEST_F(IconListKeys, AnUnselectableItemIsSteppedOver) {
  model->blocked = "b";
  choose("a");
  press(vfx::KEY_Down);
  EXPECT_EQ(current(), "c");
  press(vfx::KEY_Up);
  EXPECT_EQ(current(), "a");
  // a is blocked while it is current. End moves away to d, and Home then stops at b, the first
  // item that can be selected.
  model->blocked = "a";
  press(vfx::KEY_End);
  press(vfx::KEY_Home);
  EXPECT_EQ(current(), "b");
}

TEST_F(IconListKeys, ReturnActivatesTheCurrentItemOnly) {
  EXPECT_EQ(press(vfx::KEY_Return), 0);   // nothing current
  choose("c");
  EXPECT_EQ(press(vfx::KEY_KP_Enter), 1);
  EXPECT_EQ(press(vfx::KEY_Return), 1);
  // The activation reaches the target as a double click under the list's selector, once for each
  // of the two keys; the press with nothing current sent none.
  const auto activated = target.of(vfx::SEL_DOUBLECLICKED, 20072);
  ASSERT_EQ(activated.size(), 2u);
  EXPECT_EQ(pathOf(activated[0].data), "c");
  // c is still the current item, but as it can no longer be selected, Return does not activate it
  // and reports the key as not handled.
  model->blocked = "c";
  EXPECT_EQ(press(vfx::KEY_Return), 0);
}

TEST_F(IconListKeys, TheTargetGetsTheKeyFirst) {
  choose("a");
  // An answer of 1 uses the key up: press() reports it as handled although the current item has
  // not moved.
  target.answer(vfx::SEL_KEYPRESS, 20072, 1);
  EXPECT_EQ(press(vfx::KEY_Down), 1);
  EXPECT_EQ(current(), "a");
  target.answer(vfx::SEL_KEYPRESS, 20072, 0);
  press(vfx::KEY_Down);
  EXPECT_EQ(current(), "b");
}

// The letters matter most here: no item is searched for by its first letter, so pressing "a" while
// b is current does not jump to a.
TEST_F(IconListKeys, LettersAndOtherKeysAreNotHandledAndKeepTheSelection) {
  choose("b");
  for (vfx::FXuint key : {vfx::KEY_a, vfx::KEY_z, vfx::KEY_F5, vfx::KEY_Escape, vfx::KEY_Tab}) {
    EXPECT_EQ(press(key), 0) << key;
    EXPECT_EQ(current(), "b");
  }
}

TEST_F(IconListKeys, DeleteAndInsertAskThePropertiesHandler) {
  EXPECT_EQ(press(vfx::KEY_Delete), 0);   // no handler
  auto* handler = new Handler;
  model->setPropertiesHandler(handler);
  EXPECT_EQ(press(vfx::KEY_Delete), 1);
  EXPECT_EQ(press(vfx::KEY_KP_Insert), 1);
  handler->available = false;
  EXPECT_EQ(press(vfx::KEY_Insert), 0);
  // The first Delete came before there was a handler and is not recorded. The other three keys
  // were each asked about, 66 for Delete and 67 for both Insert keys; the last was refused and so
  // is missing from the commands that ran.
  EXPECT_EQ(handler->asked, (std::vector<vfx::FXuint>{66, 67, 67}));
  EXPECT_EQ(handler->ran, (std::vector<vfx::FXuint>{66, 67}));
}

TEST_F(IconListKeys, SpaceSelectsInDetailsOnlyWithoutAlt) {
  choose("b");
  // With the checked list active, the effect of Space can be told apart from the selection that
  // choose() has just made.
  model->setActiveList(FXKBrowser::LIST_CHECKED);
  EXPECT_EQ(press(vfx::KEY_space), 1);   // checks b
  browser_test::PathItem b = model->item("b");
  EXPECT_EQ(model->isInList(FXKBrowser::LIST_CHECKED, &b), 1);
  EXPECT_EQ(press(vfx::KEY_space, vfx::ALTMASK), 0);
  EXPECT_EQ(model->isInList(FXKBrowser::LIST_CHECKED, &b), 1);
  list->addViewStyle(VIEW_ICONS);
  // The same key without a modifier is left unhandled once the list shows icons.
  list->setViewStyle(VIEW_ICONS, false);
  EXPECT_EQ(press(vfx::KEY_space), 0);
}

TEST_F(IconListKeys, ReleasesOfTheMovingKeysAreConsumed) {
  struct Case {
    vfx::FXuint key;
    long consumed;
  };
  // Home, End and Return are handled when pressed, yet their releases are passed on. Only Space,
  // the arrows and the page keys, with their keypad twins, are used up in both directions.
  const Case cases[] = {{vfx::KEY_space, 1},   {vfx::KEY_Left, 1},     {vfx::KEY_KP_Right, 1}, {vfx::KEY_Up, 1},
                        {vfx::KEY_KP_Down, 1}, {vfx::KEY_Page_Up, 1},  {vfx::KEY_KP_Page_Down, 1},
                        {vfx::KEY_Home, 0},    {vfx::KEY_End, 0},      {vfx::KEY_Return, 0},   {vfx::KEY_a, 0}};
  for (const Case& c : cases) EXPECT_EQ(release(c.key), c.consumed) << std::hex << c.key;
}

TEST_F(IconListKeys, AnEmptyListHandlesHomeAndChangesNothing) {
  model->children[""] = {};
  list->refresh(FXKBrowser::REFRESH_ITEMS);
  drainChores();
  // Home, End and Down count as handled even with nothing to move to, whereas Page Down does not.
  // In none of these cases does an item become current.
  EXPECT_EQ(press(vfx::KEY_Home), 1);
  EXPECT_EQ(press(vfx::KEY_End), 1);
  EXPECT_EQ(press(vfx::KEY_Down), 1);
  EXPECT_EQ(press(vfx::KEY_Page_Down), 0);
  EXPECT_EQ(current(), "none");
}

TEST_F(IconListKeys, ADisabledListHandlesNoKey) {
  // The list has four items and Down would normally choose one, so the unchanged state comes from
  // the disabling alone.
  list->disable();
  EXPECT_EQ(press(vfx::KEY_Down), 0);
  EXPECT_EQ(current(), "none");
}

TEST(IconListKeyMasks, TheModifierMasksAreFoxsOwn) {
  // Space's exception is the Alt key, and extending a selection is Shift or
  // Control: the masks must not be swapped or inverted anywhere.
  EXPECT_NE(vfx::ALTMASK, 0u);
  // The masks share no bit, so testing the event's state against one of them cannot be answered by
  // another key. A mask of 0 would never match at all.
  EXPECT_EQ(vfx::ALTMASK & (vfx::SHIFTMASK | vfx::CONTROLMASK), 0u);
  EXPECT_EQ(vfx::SHIFTMASK & vfx::CONTROLMASK, 0u);
}

}  // namespace
