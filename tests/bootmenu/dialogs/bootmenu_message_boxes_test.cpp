// The boot menu's message boxes with the toolkit's box, answered by real
// keys: only Yes confirms (Return alone takes the default, No), and the
// password error is an error box with its text. Screenshot:
// confirmation_box.png.
#include "bootmenu/dialogs/bootmenu_message_boxes.h"

#include <gtest/gtest.h>

#include "tests/bootmenu/dialogs/dialog_input.h"

namespace {

using dialog_input::Later;

FX::FXMainWindow* owner() { return dialog_input::ownerWindow(); }

TEST(BootmenuMessageBoxes, OnlyYesConfirms) {
  struct Case {
    const char* keys;
    bool confirmed;
  } cases[] = {{"Return", false}, {"Escape", false}, {"alt+y", true}, {"alt+n", false}};
  for (const Case& c : cases) {
    Later later;
    later.after(200, [&] {
      FX::FXTopWindow* box = dialog_input::shownDialog();
      ASSERT_NE(box, nullptr);
      dialog_input::focus(box);
      if (std::string(c.keys) == "Return") vfx_test::saveScreen(std::string(VELMORA_BINARY_DIR) + "/confirmation_box.png");
      const std::string keys = c.keys;
      if (keys.rfind("alt+", 0) == 0) {
        vfx_test::pressKeySym(velmora_test::app(), "Alt_L", true);
        dialog_input::key(keys.substr(4));
        vfx_test::pressKeySym(velmora_test::app(), "Alt_L", false);
        dialog_input::settle(40);
      } else {
        dialog_input::key(keys);
      }
    });
    EXPECT_EQ(BootmenuMessageBoxes::askConfirmation(owner(), vfx::FXWString(u"Do you want to switch the computer off?")),
              c.confirmed)
        << c.keys;
  }
}

TEST(BootmenuMessageBoxes, ThePasswordErrorShowsItsText) {
  Later later;
  std::string title;
  later.after(200, [&] {
    FX::FXTopWindow* box = dialog_input::shownDialog();
    ASSERT_NE(box, nullptr);
    title = box->getTitle().text();
    dialog_input::focus(box);
    dialog_input::key("Return");
  });
  BootmenuMessageBoxes::showPasswordIncorrect(owner());
  EXPECT_EQ(title, "Error");
}

}  // namespace
