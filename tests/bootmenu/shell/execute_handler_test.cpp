// The execute handler in a shell window over a simulated loader: reached
// through the verb "execute", it carries out the window's current item,
// writes the block and closes the window (which ends its modal loop), or
// leaves everything as it was. The message boxes are a recording stand-in;
// the medium has no zone password, so no dialog asks.
#include "bootmenu/shell/execute_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/dialogs/bootmenu_message_boxes.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/ItemProperties.h"
#include "platform/osfiles/control/medium_control.h"
#include "processor/verbs/verb_control.h"
#include "tests/bootmenu/loader_machine.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/fox_supp/shell/shell_test_layout.h"

namespace {

namespace fs = std::filesystem;
using testing_support::LoaderMachine;
using velmora_test::app;

// Counts only calls of enable(true), so a test can tell that doUpdate switched its control on; the
// other notifications are swallowed.
struct RecordingControl : Processor::VerbControl {
  int enables = 0;
  void enable(bool on) override { enables += on ? 1 : 0; }
  void check(bool) override {}
  void setThirdState(bool) override {}
  void show(bool) override {}
};

class ExecuteHandlerTest : public testing::Test {
protected:
  // The handler receives the addresses of copy and table, so both are filled before it is made and
  // must outlive its use. The loader's block has to be laid first, because getLoaderBlock and then
  // readLoaderEntries work from it.
  void SetUp() override {
    ResetKernelCommandLineRunForTesting();
    medium = fs::path(testing::TempDir()) / ("execute_handler_medium_" + std::to_string(getpid()));
    fs::create_directories(medium);
    OSFilesControl::SetMediumRoot(medium.string());
    // The runner captures this fixture, so TearDown has to take it out again. It reads answerYes
    // when the question comes, which lets a test change the answer after SetUp.
    BootmenuMessageBoxes::setRunner([this](const BootmenuMessageBoxes::Request& request) {
      questions.push_back(request.text.toUTF8());
      return answerYes ? BootmenuMessageBoxes::Answer::Yes : BootmenuMessageBoxes::Answer::Other;
    });
    laid = machine.lay({"continue", "linux"}, 0, "root=/dev/ram0");
    address = getLoaderBlock(copy);
    readLoaderEntries(table, copy);

    shell = std::make_unique<FXKShellWindow>(&app(), "Menu", nullptr, nullptr, SHELL_ALLPARTS, 0, 0, 400, 300);
    shell->addLayout("", new shell_test::TestLayout);
    // Items 0 and 1 carry the names of the two loader entries laid above, at the same indexes.
    // "shutdown" has no loader entry and is the one item with a question.
    for (const char* name : {"continue", "linux", "shutdown"}) {
      ItemProperties* item = shell->createItem("boot", shell->nextItemNumber());
      item->setNarrow("name", name);
      if (std::string(name) == "shutdown") item->set("messagebox_confirmation", vfx::FXWString(u"Switch off?"));
      shell->addItem(nullptr, item);
      items.push_back(item);
    }
    handler = new execute_handler(shell.get(), &copy, address, &table);
    shell->setVerbHandler("execute", handler);
    shell->create();
    shell->show(vfx::PLACEMENT_SCREEN);
  }
  void TearDown() override {
    BootmenuMessageBoxes::setRunner(nullptr);
    // The medium root is changed before the directory behind it is removed at the end.
    OSFilesControl::SetMediumRoot("");
    shell->destroy();
    shell.reset();
    fs::remove_all(medium);
  }

  LoaderMachine machine;
  // The block's bytes as first laid, the baseline for showing that a run wrote nothing.
  std::vector<uint8_t> laid;
  LoaderBlock copy{};
  LoaderEntryTable table;
  uint32_t address = 0;
  fs::path medium;
  std::unique_ptr<FXKShellWindow> shell;
  std::vector<ItemProperties*> items;
  execute_handler* handler = nullptr;
  std::vector<std::string> questions;
  bool answerYes = true;
};

TEST_F(ExecuteHandlerTest, TheVerbRunsTheCurrentItemWritesTheBlockAndClosesTheWindow) {
  shell->selectItem(items[1]);
  EXPECT_FALSE(shell->executeVerb("execute")) << "the handler answers 0 in every case";
  std::vector<uint8_t> expected = laid;
  // Byte 5 is the one byte that may differ: "linux" is the second entry laid, so it becomes 1.
  // Comparing the whole vector also catches a write anywhere else in the block.
  expected[5] = 1;
  EXPECT_EQ(LoaderMachine::blockInMemory(), expected);
  EXPECT_FALSE(shell->shown());
}

TEST_F(ExecuteHandlerTest, TheCloseEndsTheWindowsModalLoop) {
  shell->selectItem(items[0]);
  // Run from inside the loop, as the countdown does.
  velmora_test::Recorder recorder;
  // The chore is posted before the loop starts, so the handler runs from inside it. If the handler
  // left the window shown, runModalWhileShown would not return.
  recorder.inspect = [&](void*) { handler->doExecute(nullptr); };
  app().postChore(&recorder, velmora_test::Recorder::ID_FIRST, nullptr, 0, false);
  app().runModalWhileShown(shell.get());
  EXPECT_FALSE(shell->shown());
  EXPECT_EQ(LoaderMachine::blockInMemory()[5], 0);
}

TEST_F(ExecuteHandlerTest, AQuestionAnsweredOtherwiseThanYesChangesNothing) {
  dos_sim::installApmBios(dos_sim::ApmBehaviour::Refuses);
  shell->selectItem(items[2]);
  // Makes the runner answer Other. The checks below then show that the refusal comes before any
  // power request, any write and the close.
  answerYes = false;
  handler->doExecute(nullptr);
  EXPECT_EQ(questions, std::vector<std::string>{"Switch off?"});
  EXPECT_EQ(dos_sim::powerOffRequests(), 0u);
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
  EXPECT_TRUE(shell->shown());
}

TEST_F(ExecuteHandlerTest, ShutdownAnsweredYesAsksForPowerAndWritesNothing) {
  // With this behaviour the power request comes back and the machine stays on, so the test can go
  // on to look at the block and the window.
  dos_sim::installApmBios(dos_sim::ApmBehaviour::Returns);
  shell->selectItem(items[2]);
  handler->doExecute(nullptr);
  EXPECT_EQ(dos_sim::powerOffRequests(), 1u);
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
  EXPECT_TRUE(shell->shown()) << "the menu stays when the machine stays on";
}

TEST_F(ExecuteHandlerTest, WithoutACurrentItemNothingHappens) {
  // Clears the current item explicitly, so the test does not depend on what SetUp left selected.
  shell->selectItem(nullptr);
  handler->doExecute(nullptr);
  EXPECT_EQ(LoaderMachine::blockInMemory(), laid);
  EXPECT_TRUE(shell->shown());
}

TEST_F(ExecuteHandlerTest, EveryControlOfTheVerbIsEnabled) {
  RecordingControl control;
  EXPECT_EQ(handler->doUpdate(&control, nullptr), 1);
  EXPECT_EQ(control.enables, 1);
  // A missing control has to be tolerated, and the answer is still 1.
  EXPECT_EQ(handler->doUpdate(nullptr, nullptr), 1);
}

}  // namespace
