// The menu window in this process over a simulated loader and a copy of the
// sample medium: what its start-up leaves (items, default, countdown,
// layout, the reboot key), the countdown's timer and grab in the real loop,
// keys and pointer stopping it, F11, the language list, and destroy with a
// pending timer.
#include "bootmenu/shell/bootmenu_shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/language_choice.h"
#include "bootmenu/pxe_client_test_hooks.h"
#include "bootmenu/shell/BootmenuLayout.h"
#include "fox_supp/shell/ItemProperties.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/bootmenu/dialogs/dialog_input.h"
#include "tests/bootmenu/loader_machine.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoaderMachine;
using velmora_test::app;

void replaceIn(const fs::path& file, const std::string& pattern, const std::string& with) {
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << std::regex_replace(text.str(), std::regex(pattern), with);
}

class BootmenuShellTest : public testing::Test {
protected:
  void SetUp() override {
    dos_sim::resetMachine();
    ForgetPxeClientForTesting();
    ForgetBootwizConfigForTesting();
    ResetKernelCommandLineRunForTesting();
    medium = fs::path(testing::TempDir()) / ("bootmenu_shell_medium_" + std::to_string(getpid()));
    fs::remove_all(medium);
    fs::copy(VELMORA_SOURCE_DIR "/examples/medium", medium, fs::copy_options::recursive);
    OSFilesControl::SetMediumRoot(medium.string());
  }
  void TearDown() override {
    if (shell) {
      shell->destroy();
      delete shell;
    }
    OSFilesControl::SetMediumRoot("");
    fs::remove_all(medium);
  }

  // The loader of the sample runs, then the window, made and on the screen.
  void start(std::vector<std::string> entries = {"continue", "linux", "memtest"}, bool withLoader = true) {
    machine = std::make_unique<LoaderMachine>(withLoader ? LoaderMachine::Dos::Loader : LoaderMachine::Dos::Silent);
    laid = machine->lay(entries, 0, "root=/dev/ram0");
    shell = new bootmenu_shell(&app());
    shell->create();
    shell->show(vfx::PLACEMENT_DEFAULT);
    dialog_input::settle(100);
  }

  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const ItemProperties* item : shell->getItems()) out.push_back(item->getNarrow("name"));
    return out;
  }

  fs::path medium;
  std::unique_ptr<LoaderMachine> machine;
  std::vector<uint8_t> laid;
  bootmenu_shell* shell = nullptr;
};

TEST_F(BootmenuShellTest, StartUpLeavesTheOfferedItemsTheDefaultAndItsCountdown) {
  start();
  EXPECT_EQ(names(), (std::vector<std::string>{"continue", "linux", "memtest", "shutdown"}));
  ASSERT_NE(shell->getDefaultItem(), nullptr);
  EXPECT_EQ(shell->getDefaultItem()->getNarrow("name"), "continue");
  EXPECT_EQ(shell->getCurrentItem(), shell->getDefaultItem());
  EXPECT_TRUE(shell->isCountdownRunning()) << "the start-up chore has started it";
  EXPECT_EQ(shell->getCountdown().savedHelp(), u"Starts the system installed on this computer.");
  EXPECT_NE(dynamic_cast<BootmenuLayout*>(shell->getCurrentLayout()), nullptr);
  EXPECT_EQ(shell->getCurrentLayoutName(), "");
  EXPECT_EQ(shell->getWidth(), 800);
  EXPECT_EQ(shell->getHeight(), 600);
  EXPECT_EQ(shell->getMinimalWidth(), 640);
  EXPECT_EQ(shell->getMinimalHeight(), 480);
  ASSERT_NE(shell->getAccelTable(), nullptr);
  EXPECT_EQ(shell->getAccelTable()->targetOfAccel(vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete)),
            shell);
}

TEST_F(BootmenuShellTest, WhileCountingTheHelpShowsTheSecondsLeft) {
  start();
  const std::u16string counting = shell->getDefaultItem()->get("help").toU16String();
  EXPECT_NE(counting.find(u"10 seconds"), std::u16string::npos) << vfx::FXWString(counting).toUTF8();
  EXPECT_TRUE(shell->grabbed()) << "the window holds the pointer grab";
}

TEST_F(BootmenuShellTest, AKeyStopsTheCountdownForGoodAndRestoresTheHelp) {
  start();
  dialog_input::focus(shell);
  dialog_input::key("Shift_L");
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(shell->getDefaultItem()->get("help"), vfx::FXWString(u"Starts the system installed on this computer."));
  EXPECT_FALSE(shell->grabbed());
  dialog_input::settle(1200);
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid) << "nothing ran";
}

TEST_F(BootmenuShellTest, AOnePixelMoveStopsTheCountdown) {
  start();
  FXint x = 0, y = 0;
  vfx_test::windowCentre(shell, x, y);
  vfx_test::movePointer(app(), x, y);
  dialog_input::settle(80);
  if (shell->isCountdownRunning()) {
    vfx_test::movePointer(app(), x + 1, y);
    dialog_input::settle(80);
  }
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
}

TEST_F(BootmenuShellTest, TheCountdownRunsOutAndContinueStarts) {
  replaceIn(medium / "bootmenu.xml", "timeout=\"10\"", "timeout=\"1\"");
  start();
  ASSERT_TRUE(shell->isCountdownRunning());
  ASSERT_TRUE(velmora_test::runUntil([&] { return !shell->shown(); }, 4000000));
  std::vector<uint8_t> expected = laid;
  expected[5] = 0;
  EXPECT_EQ(LoaderMachine::blockInMemory(), expected);
  EXPECT_FALSE(shell->grabbed()) << "the grab went before the item ran";
  EXPECT_EQ(shell->getDefaultItem()->get("help"), vfx::FXWString(u"Starts the system installed on this computer."));
}

TEST_F(BootmenuShellTest, F11StopsTheCountdownAndOpensTheCommandLineDialog) {
  start();
  dialog_input::Later later;
  std::string shownLine;
  later.after(300, [&] {
    FX::FXTopWindow* dialog = dialog_input::shownDialog();
    ASSERT_NE(dialog, nullptr);
    shownLine = dialog->getTitle().text();
    dialog_input::focus(dialog);
    dialog_input::key("Escape");
  });
  dialog_input::focus(shell);
  vfx_test::pressKeySym(app(), "F11", true);
  dialog_input::settle(60);
  vfx_test::pressKeySym(app(), "F11", false);
  dialog_input::settle(60);
  EXPECT_EQ(shownLine, "Bootmenu");
  EXPECT_FALSE(shell->isCountdownRunning());
  EXPECT_STREQ(shell->getBlockCopy()->commandLine, "root=/dev/ram0");
}

TEST_F(BootmenuShellTest, TheRebootKeyRestartsTheMachineAtOnce) {
  start();
  dos_sim::installResetVector(dos_sim::ResetBehaviour::Returns);
  dialog_input::focus(shell);
  FX::FXApp& a = app();
  vfx_test::pressKeySym(a, "Control_L", true);
  vfx_test::pressKeySym(a, "Alt_L", true);
  vfx_test::pressKeySym(a, "Delete", true);
  vfx_test::pressKeySym(a, "Delete", false);
  vfx_test::pressKeySym(a, "Alt_L", false);
  vfx_test::pressKeySym(a, "Control_L", false);
  dialog_input::settle(100);
  EXPECT_EQ(dos_sim::resetRequests(), 1u);
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid) << "nothing written";
}

TEST_F(BootmenuShellTest, TheFooterListsTheLanguagesAndAPickKeepsItsCode) {
  start();
  auto* layout = dynamic_cast<BootmenuLayout*>(shell->getCurrentLayout());
  ASSERT_NE(layout, nullptr);
  vfx::FXComboBox* list = layout->getLanguageList();
  ASSERT_NE(list, nullptr);
  const std::vector<LanguageChoice> languages = languageDisplayNames();
  ASSERT_EQ(list->getNumItems(), static_cast<FXint>(languages.size()));
  EXPECT_EQ(languages.size(), 25u);
  for (size_t i = 0; i < languages.size(); ++i)
    EXPECT_EQ(vfx::FXWString(list->getItem(static_cast<FXint>(i))), vfx::FXWString(languages[i].name)) << i;
  EXPECT_EQ(vfx::FXWString(list->getText()), vfx::FXWString(u"English US")) << "the interface language's name";

  // A pick by the wheel over the list, as a hand would.
  FXint x = 0, y = 0;
  vfx_test::windowCentre(list, x, y);
  vfx_test::movePointer(app(), x, y);
  dialog_input::settle(60);
  vfx_test::movePointer(app(), x + 1, y);  // stops the countdown, grab gone
  dialog_input::settle(60);
  size_t french = 0;
  while (french < languages.size() && languages[french].code != "fr") ++french;
  for (size_t i = 0; i < french; ++i) {
    vfx_test::pressButton(app(), true, 5);
    vfx_test::pressButton(app(), false, 5);
    dialog_input::settle(40);
  }
  EXPECT_EQ(getChosenLanguageCode(), "fr");
  EXPECT_EQ(vfx::FXWString(getChosenLanguage()), vfx::FXWString(u"Français"));
}

TEST_F(BootmenuShellTest, WithoutALoaderEveryItemStaysAndNothingCounts) {
  start({}, false);
  EXPECT_EQ(names(), (std::vector<std::string>{"continue", "linux", "memtest", "rescue", "shutdown"}));
  EXPECT_EQ(shell->getBlockCopy(), nullptr);
  EXPECT_EQ(shell->getDefaultItem(), nullptr);
  EXPECT_FALSE(shell->isCountdownRunning());
  ASSERT_NE(shell->getCurrentItem(), nullptr);
  EXPECT_EQ(shell->getCurrentItem()->getNarrow("name"), "continue");
}

TEST_F(BootmenuShellTest, DestroyRemovesAPendingTimer) {
  start();
  ASSERT_TRUE(shell->isCountdownRunning());
  shell->destroy();
  EXPECT_FALSE(shell->isCountdownRunning());
  dialog_input::settle(1200);  // no tick reaches the window
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
}

}  // namespace
