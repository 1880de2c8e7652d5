// Carrying out a boot choice over a simulated loader: which questions are
// asked, what reaches the loader's block, and when the window closes.
#include "bootmenu/boot_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "bootmenu/bootwiz_test_hooks.h"
#include "tests/bootmenu/loader_machine.h"

namespace {

using testing_support::LoaderMachine;

// The window's side, as the case says.
struct FakeSite : BootChoiceSite {
  std::optional<std::string> item;  // no value: no current item
  std::u16string question;
  bool answerYes = true;
  bool gateAnswer = true;
  // Keeps the order of the calls as well as their number, so a gate asked before the question
  // would fail a case.
  std::vector<std::string> calls;

  // Without an item it returns false and leaves both output strings alone; an empty confirmation
  // means that there is no question to ask.
  bool currentItem(std::string& name, std::u16string& confirmation) override {
    if (!item) return false;
    name = *item;
    confirmation = question;
    return true;
  }
  bool confirm(const std::u16string&) override {
    calls.push_back("confirm");
    return answerYes;
  }
  bool passZoneGate() override {
    calls.push_back("gate");
    return gateAnswer;
  }
  void powerOff() override { calls.push_back("power off"); }
  void closeWindow() override { calls.push_back("close"); }
};

struct Case {
  const char* what;
  std::optional<std::string> item;
  const char16_t* question;
  bool yes;
  bool gate;
  uint8_t flags;
  bool withLoader;
  BootChoiceOutcome outcome;
  std::vector<std::string> calls;
  int chosen;  // -1: the block stays as the loader laid it
};

class BootChoiceTest : public testing::TestWithParam<Case> {
protected:
  // Each case is a test of its own, so this runs before every one of them.
  void SetUp() override { ResetKernelCommandLineRunForTesting(); }
};

TEST_P(BootChoiceTest, WhatHappensAndWhatTheLoaderGets) {
  const Case& c = GetParam();
  LoaderMachine machine(c.withLoader ? LoaderMachine::Dos::Loader : LoaderMachine::Dos::Silent);
  // The returned bytes are the block as laid; the check at the end starts from them.
  const std::vector<uint8_t> laid = machine.lay({"continue", "linux", "memtest"}, c.flags, "root=/dev/ram0");

  LoaderBlock copy{};
  LoaderEntryTable table;
  const uint32_t address = getLoaderBlock(copy);
  if (address) readLoaderEntries(table, copy);
  // Follows the menu's rule for a missing loader: address 0 goes with a null block and an empty
  // table, and the choice then ends in NoEntry without a single call to the site.
  LoaderBlock* block = address ? &copy : nullptr;

  FakeSite site;
  site.item = c.item;
  site.question = c.question;
  site.answerYes = c.yes;
  site.gateAnswer = c.gate;
  EXPECT_EQ(carryOutBootChoice(site, block, address, table), c.outcome) << c.what;
  // The whole list is compared, so an extra call fails too: a refused password must show "gate"
  // and no "close".
  EXPECT_EQ(site.calls, c.calls) << c.what;

  std::vector<uint8_t> expected = laid;
  // Just the index byte may differ from what was laid. For continue the index is 0, which byte 5
  // held already, so those cases are told apart by their outcome and calls and not by memory.
  if (c.chosen >= 0) expected[5] = static_cast<uint8_t>(c.chosen);
  EXPECT_EQ(LoaderMachine::blockInMemory(), expected) << c.what;
  EXPECT_TRUE(LoaderMachine::guardIntact());
}

using S = std::vector<std::string>;
// The question comes before the gate, and the window closes last. The continue cases set the gate
// to refuse, so they would fail if it were consulted. Shutdown skips the gate and the block: after
// a Yes it calls powerOff() and does not close the window. The index is the position in the laid
// table, so linux is 1 and memtest 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootChoiceTest,
    testing::Values(
        Case{"no current item", std::nullopt, u"", true, true, 0, true, BootChoiceOutcome::NoItem, S{}, -1},
        Case{"linux: the gate, then the block and the close", "linux", u"", true, true, 0, true,
             BootChoiceOutcome::Booted, S{"gate", "close"}, 1},
        Case{"continue never meets the gate", "continue", u"", true, false, 0, true, BootChoiceOutcome::Booted,
             S{"close"}, 0},
        Case{"continue in another case is still continue", "CONTINUE", u"", true, false, 0, true,
             BootChoiceOutcome::Booted, S{"close"}, 0},
        Case{"a refused password writes nothing", "linux", u"", true, false, 0, true, BootChoiceOutcome::Refused,
             S{"gate"}, -1},
        Case{"a question answered No ends it", "memtest", u"Sure?", false, true, 0, true,
             BootChoiceOutcome::NotConfirmed, S{"confirm"}, -1},
        Case{"a question answered Yes goes on", "memtest", u"Sure?", true, true, 0, true, BootChoiceOutcome::Booted,
             S{"confirm", "gate", "close"}, 2},
        Case{"an entry the loader lacks", "rescue", u"", true, true, 0, true, BootChoiceOutcome::NoEntry, S{}, -1},
        Case{"continue forbidden by the loader", "continue", u"", true, true, LoaderFlagNoContinue, true,
             BootChoiceOutcome::NoEntry, S{}, -1},
        Case{"shutdown powers off and writes nothing", "shutdown", u"Switch off?", true, true, 0, true,
             BootChoiceOutcome::PowerOff, S{"confirm", "power off"}, -1},
        Case{"shutdown answered No does not power off", "shutdown", u"Switch off?", false, true, 0, true,
             BootChoiceOutcome::NotConfirmed, S{"confirm"}, -1},
        Case{"no loader: nothing happens", "linux", u"", true, true, 0, false, BootChoiceOutcome::NoEntry, S{},
             -1}),
    [](const testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

}  // namespace
