// The true DOS version and the APM power off, against the simulated PC's
// DOS and APM BIOS in each of their behaviours.
#include "core/common/dos_services.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/control/pc_control.h"

namespace {

// Each case registers one INT 21h handler that records the request and then either answers with BL
// and BH or declines by returning false. The major number lands in the high byte of the result: 7
// in BL and 10 in BH give 0x070A. When nobody answers, the expected version is 0.
TEST(GetTrueDosVersion, AnswersBlAsMajorAndBhAsMinor) {
  struct Case {
    const char* what;
    bool answered;
    uint8_t major, minor;
    uint16_t expected;
  };
  const Case cases[] = {
      {"the boot loader", true, 3, 99, Common::LoaderDosVersion},
      {"DOS 7.10", true, 7, 10, 0x070A},
      {"nothing answers", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dos_sim::resetMachine();
    std::vector<__dpmi_regs> asked;
    dos_sim::addInterruptHandler(0x21, [&](__dpmi_regs& regs) {
      asked.push_back(regs);
      if (!c.answered) return false;
      regs.h.bl = c.major;
      regs.h.bh = c.minor;
      return true;
    });
    EXPECT_EQ(Common::GetTrueDosVersion(), c.expected);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].x.ax, 0x3306);
    // BX goes in as zero, so a call that changes no register cannot pass a stale value off as a
    // version.
    EXPECT_EQ(asked[0].x.bx, 0);
    EXPECT_EQ(asked[0].x.flags, 0);
    // With SS and SP both zero the DPMI host supplies the real mode stack; any other values would
    // be taken as a stack address.
    EXPECT_EQ(asked[0].x.ss, 0);
    EXPECT_EQ(asked[0].x.sp, 0);
  }
  // Pins the constant to the boot loader case above: 3 is 0x03 and 99 is 0x63.
  EXPECT_EQ(Common::LoaderDosVersion, 0x0363);
}

class PowerOffMachineTest : public ::testing::Test {
protected:
  void SetUp() override {
    dos_sim::resetMachine();
    // The handlers go in after resetMachine so that they belong to the fresh machine. This one
    // returns, so a simulated power off is only counted and PowerOffMachine runs on.
    dos_sim::setRunEndHandler([this](dos_sim::RunEnd) { ++runEnds; });
    // Sees every INT 15h call first and leaves it to the BIOS.
    dos_sim::addInterruptHandler(0x15, [this](__dpmi_regs& regs) {
      calls.push_back(regs);
      return false;
    });
  }

  std::vector<uint16_t> functions() const {
    std::vector<uint16_t> ax;
    for (const __dpmi_regs& regs : calls) ax.push_back(regs.x.ax);
    return ax;
  }

  // The registers as the caller sent them: the copy is taken before the BIOS can change AX or BX.
  std::vector<__dpmi_regs> calls;
  int runEnds = 0;
};

TEST_F(PowerOffMachineTest, FollowsTheApmSequenceAsFarAsTheBiosAllows) {
  using dos_sim::ApmBehaviour;
  struct Case {
    ApmBehaviour behaviour;
    std::vector<uint16_t> functions;
    int runEnds;
  };
  // The APM calls in order: installation check, real mode connect, driver version, set power
  // state, disconnect. A failed check or connect ends the sequence with nothing to disconnect,
  // while a refused power off must still reach 5304h.
  const std::vector<uint16_t> whole = {0x5300, 0x5301, 0x530E, 0x5307, 0x5304};
  const Case cases[] = {
      {ApmBehaviour::Absent, {0x5300}, 0},
      {ApmBehaviour::Version10, {0x5300}, 0},
      {ApmBehaviour::NoConnect, {0x5300, 0x5301}, 0},
      {ApmBehaviour::Refuses, whole, 0},
      {ApmBehaviour::Returns, whole, 0},
      // The machine goes off at 5307h; the test's run end returns, so the
      // disconnect that follows is what a machine that stayed on would see.
      {ApmBehaviour::PowersOff, whole, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    // SetUp runs again by hand for every case and clears neither the calls nor the count, so both
    // are emptied here; otherwise one case's calls would show up in the next.
    calls.clear();
    runEnds = 0;
    SetUp();
    // Has to follow SetUp, which resets the machine.
    dos_sim::installApmBios(c.behaviour);
    EXPECT_EQ(Common::PowerOffMachine(), 0);
    EXPECT_EQ(functions(), c.functions);
    EXPECT_EQ(runEnds, c.runEnds);
  }
}

TEST_F(PowerOffMachineTest, PassesTheRegistersEachStepNeeds) {
  dos_sim::installApmBios(dos_sim::ApmBehaviour::Returns);
  Common::PowerOffMachine();
  ASSERT_EQ(calls.size(), 5u);
  for (const __dpmi_regs& regs : calls) {
    EXPECT_EQ(regs.x.flags, 0);
    EXPECT_EQ(regs.x.ss, 0);
    EXPECT_EQ(regs.x.sp, 0);
  }
  // Device 0 addresses the APM BIOS itself in the installation check.
  EXPECT_EQ(calls[0].x.bx, 0);
  EXPECT_EQ(calls[2].x.cx, 0x0102);  // the version the check reported
  EXPECT_EQ(calls[3].x.bx, 0x0001);  // all devices
  EXPECT_EQ(calls[3].x.cx, 0x0003);  // off
  EXPECT_EQ(dos_sim::powerOffRequests(), 1u);
}

TEST_F(PowerOffMachineTest, UsesOnlyAGenuineApmOfVersionOnePointOneOrLater) {
  struct Case {
    const char* what;
    bool carry;
    uint16_t signature;
    uint16_t version;
    bool goesOn;
  };
  // The version holds the major number in its high byte, so 0x0101 is 1.1 and the first one
  // accepted. The signature is "PM" with P in BH, and 0x4D50 has the two letters swapped.
  const Case cases[] = {
      {"version 1.0", false, 0x504D, 0x0100, false},
      {"version 1.1", false, 0x504D, 0x0101, true},
      {"version 1.2", false, 0x504D, 0x0102, true},
      {"a wrong signature", false, 0x4D50, 0x0102, false},
      {"carry set", true, 0x504D, 0x0102, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    calls.clear();
    // The fixture's handler still records each call before this one takes it. Answering true with
    // the carry left clear makes every later step succeed, so only the reply to 5300h decides how
    // far the sequence goes.
    dos_sim::addInterruptHandler(0x15, [&c](__dpmi_regs& regs) {
      if (regs.x.ax == 0x5300) {
        regs.x.bx = c.signature;
        regs.x.ax = c.version;
        if (c.carry) regs.x.flags |= DPMI_FLAG_CARRY;
      }
      return true;
    });
    EXPECT_EQ(Common::PowerOffMachine(), 0);
    EXPECT_EQ(calls.size() > 1, c.goesOn);
    if (c.goesOn) {
      ASSERT_EQ(calls.size(), 5u);
      EXPECT_EQ(calls[2].x.cx, c.version);
    }
  }
}

}  // namespace
