// The kernel command-line dialog over a block copy, edited with real keys:
// what the field starts with, what OK and Cancel leave in the copy, and the
// dialog filling the screen (screenshot linux_dialog.png).
#include "bootmenu/dialogs/linux_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/loader_block.h"
#include "tests/bootmenu/dialogs/dialog_input.h"

namespace {

using dialog_input::Later;

FX::FXMainWindow* owner() { return dialog_input::ownerWindow(); }

// Fills a block the way a loader would leave it, with the line cut to one byte less than the
// field. The value-initialised copy is all zeros, so the last byte stays NUL and even a line as
// long as the field ends inside it.
LoaderBlock blockWith(const std::string& line) {
  LoaderBlock copy{};
  copy.reserved = 0xBEEF;
  std::memcpy(copy.commandLine, line.data(), std::min(line.size(), sizeof copy.commandLine - 1));
  return copy;
}

// Runs the dialog as the menu does; `input` is played inside its loop.
FXuint runDialog(LoaderBlock* copy, const std::function<void(linux_dialog&)>& input, std::string* shown = nullptr) {
  linux_dialog dialog(owner(), copy);
  Later later;
  // The timer has to be armed before execute(), which does not return until the dialog is closed.
  // The lambda borrows the dialog, `input` and `shown` by reference; they live until then. `input`
  // must therefore end with a key that closes the dialog, or the test hangs.
  later.after(150, [&] {
    dialog_input::focus(&dialog);
    // Read before `input` types anything, so the caller gets the text the field starts with and
    // not the edited one.
    if (shown) *shown = vfx::FXWString(dialog.getField()->getText()).toUTF8();
    input(dialog);
  });
  return dialog.execute(vfx::PLACEMENT_MAXIMIZED);
}

class LinuxDialogTest : public testing::Test {
protected:
  void SetUp() override { ResetKernelCommandLineRunForTesting(); }
};

TEST_F(LinuxDialogTest, EditedAndAccepted) {
  struct Case {
    const char* what;
    const char* loaderLine;
    const char* keys;  // typed at the end of the line
    bool clear;        // the line is emptied first
    const char* shown;
    const char* line;
    // Expected to be 1 when the accepted line has no separate word quiet, and 0 when it has:
    // "quiet splash" gives 0, while "quietly" gives 1 because a mere prefix does not count.
    uint16_t quietMissing;
  } cases[] = {
      {"appended", "vga=791 ro  root=/dev/ram0", " single", false, "vga=791 ro  root=/dev/ram0",
       "vga=791 ro  root=/dev/ram0 single", 1},
      {"an empty line starts as quiet", "", " splash", false, "quiet", "quiet splash", 0},
      {"quiet removed", "quiet", "ro", true, "quiet", "ro", 1},
      {"quietly is not quiet", "", "ly", false, "quiet", "quietly", 1},
  };
  for (const Case& c : cases) {
    LoaderBlock copy = blockWith(c.loaderLine);
    std::string shown;
    const FXuint answer = runDialog(
        &copy,
        [&](linux_dialog& dialog) {
          if (c.clear) dialog.getField()->setText(FXString());
          // Typed characters go in at the cursor, so it is moved to the end first; otherwise "
          // single" could land inside the loader's line. After the clearing above, the end is
          // position 0.
          dialog.getField()->setCursorPos(dialog.getField()->getText().length());
          dialog_input::type(c.keys);
          if (std::string(c.what) == "appended") {
            vfx::fxsavewindowpng(&dialog, (std::string(VELMORA_BINARY_DIR) + "/linux_dialog.png").c_str());
          }
          dialog_input::key("Return");
        },
        &shown);
    EXPECT_EQ(answer, 1u) << c.what;
    EXPECT_EQ(shown, c.shown) << c.what;
    EXPECT_STREQ(copy.commandLine, c.line) << c.what;
    // An accepted line sets this flag even when the loader's block came without it, as here, where
    // blockWith leaves the flags at 0.
    EXPECT_EQ(copy.flags & LoaderFlagCommandLineSet, LoaderFlagCommandLineSet) << c.what;
    EXPECT_EQ(copy.quietMissing, c.quietMissing) << c.what;
  }
}

TEST_F(LinuxDialogTest, CancelLeavesTheCopyButTheQuietOfAnEmptyLine) {
  for (const char* line : {"root=/dev/ram0", ""}) {
    LoaderBlock copy = blockWith(line);
    const FXuint answer = runDialog(&copy, [](linux_dialog&) {
      dialog_input::type("xyz");
      dialog_input::key("Escape");
    });
    EXPECT_EQ(answer, 0u);
    // An empty line has been replaced by "quiet" in the copy even though the dialog was cancelled,
    // while the typed "xyz" reaches neither copy. The flag stays clear in both cases.
    EXPECT_STREQ(copy.commandLine, *line ? line : "quiet");
    EXPECT_EQ(copy.flags & LoaderFlagCommandLineSet, 0);
    EXPECT_EQ(copy.quietMissing, 0);
  }
}

TEST_F(LinuxDialogTest, ALineOfTheWholeFieldKeeps255Characters) {
  // 255 characters plus the NUL fill the field exactly, so the four typed letters have no room and
  // the stored length must stay 255.
  LoaderBlock copy = blockWith(std::string(255, 'a'));
  const FXuint answer = runDialog(&copy, [](linux_dialog& dialog) {
    dialog.getField()->setCursorPos(dialog.getField()->getText().length());
    dialog_input::type("bbbb");
    dialog_input::key("Return");
  });
  EXPECT_EQ(answer, 1u);
  EXPECT_EQ(std::strlen(copy.commandLine), 255u);
  EXPECT_EQ(copy.commandLine[255], '\0');
}

TEST_F(LinuxDialogTest, WithoutACopyTheFieldIsEmptyAndOkChangesNothing) {
  std::string shown = "?";
  // With a null copy there is nowhere to store the line; OK still answers 1. The initial "?" in
  // `shown` proves that the empty text was really read from the field.
  const FXuint answer = runDialog(nullptr, [](linux_dialog&) { dialog_input::key("Return"); }, &shown);
  EXPECT_EQ(answer, 1u);
  EXPECT_EQ(shown, "");
}

TEST_F(LinuxDialogTest, ItFillsTheScreen) {
  LoaderBlock copy = blockWith("root=/dev/ram0");
  FXint width = 0, height = 0;
  // The size is taken inside the modal loop, when execute() has already placed the dialog
  // maximized; before that it would not have its final size.
  runDialog(&copy, [&](linux_dialog& dialog) {
    width = dialog.getWidth();
    height = dialog.getHeight();
    dialog_input::key("Escape");
  });
  EXPECT_EQ(width, velmora_test::app().getRootWindow()->getWidth());
  EXPECT_EQ(height, velmora_test::app().getRootWindow()->getHeight());
}

}  // namespace
