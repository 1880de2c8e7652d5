// The icon list's keys as a user types them: X key events through the
// server to the focused list, in the details style.
#include <gtest/gtest.h>

#include <string>

#include "browser_views/icon_list/FXKIconList.h"
#include "tests/browser_views/model/browser_test_kit.h"
#include "tests/platform/fox/fox_test_focus.h"

namespace {

using browser_test::drainChores;
using browser_test::makeModel;
using browser_test::pathOf;
using browser_test::TreeModel;
using velmora_test::app;

class IconListRealKeys : public testing::Test {
protected:
  void SetUp() override {
    // A skipped SetUp returns here, but TearDown still runs, which is why it must cope with a null
    // main.
    if (!vfx_test::hasTestInput(app())) GTEST_SKIP() << "no XTest";
    drainChores();
    model = makeModel<TreeModel>();
    model->children[""] = {"a", "b", "c", "d", "e"};
    main = new FX::FXMainWindow(&app(), "real keys", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
    list = new FXKIconList(main, model.get(), vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    list->addViewStyle(VIEW_DETAILS);
    main->create();
    main->show();
    list->refresh(FXKBrowser::REFRESH_ITEMS);
    drainChores();
    // The focus is given after the items have arrived, because taking it makes the first item
    // current.
    vfx_test::focusWindow(list);
  }
  void TearDown() override {
    // The id is nonzero only once create() has made the server's window.
    if (main && main->id()) app().destroyWindow(main);
    delete main;
    model.reset();
    drainChores();
  }
  void type(const char* key) {
    // A fatal check leaves only this helper, so the calling test goes on after a failed key.
    ASSERT_TRUE(vfx_test::typeKey(app(), key)) << key;
    drainChores();
    vfx_test::settleQueue(app());
  }
  std::string current() const {
    FXKBrowserItem* item = model->getCurrentItem();
    return item ? pathOf(item) : "none";
  }

  Processor::RefPtr<TreeModel> model;
  FX::FXMainWindow* main = nullptr;
  FXKIconList* list = nullptr;
};

TEST_F(IconListRealKeys, ArrowsHomeEndAndPagesMoveTheCurrentItem) {
  // Without the focus the typed keys would go to another window and the steps would prove nothing.
  ASSERT_TRUE(list->hasFocus());
  struct Step {
    const char* key;
    const char* expected;
  };
  // Taking the focus made the first item the current element, so Down
  // goes to the second.
  const Step steps[] = {{"Down", "b"}, {"Down", "c"}, {"End", "e"},   {"Up", "d"},       {"Home", "a"},
                        {"KP_Down", "b"}, {"Next", "e"}, {"Prior", "a"}, {"KP_End", "e"}, {"Down", "e"}};
  // Each step starts where the one before ended. Five rows fit on one page, so Next goes from b to
  // e and Prior back to a; the last Down stays on e.
  for (const Step& s : steps) {
    type(s.key);
    EXPECT_EQ(current(), s.expected) << s.key;
  }
}

TEST_F(IconListRealKeys, TypedLettersKeepTheSelection) {
  type("End");
  // Letters that match an item's name, one that matches none, and the space key all leave e
  // current.
  for (const char* key : {"a", "b", "x", "space"}) {
    type(key);
    EXPECT_EQ(current(), "e") << key;
  }
}

}  // namespace
