// The firmware stand-ins: the APM BIOS in each of its behaviours, the reset
// vector, the keyboard BIOS, and the end of the run they can cause.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"

namespace {

using dos_sim::ApmBehaviour;

// Calls the simulated firmware the way a module would, through a register block, and checks the
// answer in the registers, the request counters and the reported run ends. A test installs one
// behaviour, makes its calls, then reads the counters and the list of ends that the handler from
// SetUp fills. Tests that loop over behaviours call SetUp again for each case, because counters
// and ends would otherwise add up.
class FirmwareTest : public ::testing::Test {
protected:
  // The handler holds this fixture's address, and gtest builds a new fixture for each test, so it
  // must be registered afresh. It only records the end and returns, which lets a test go on after
  // a power-off.
  void SetUp() override {
    dos_sim::resetMachine();
    ends.clear();
    dos_sim::setRunEndHandler([this](dos_sim::RunEnd end) { ends.push_back(end); });
  }

  // Registers not named by the caller start at zero; the answer is the block as the interrupt left
  // it.
  static __dpmi_regs apm(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0) {
    __dpmi_regs regs{};
    regs.x.ax = ax;
    regs.x.bx = bx;
    regs.x.cx = cx;
    __dpmi_simulate_real_mode_interrupt(0x15, &regs);
    return regs;
  }
  // BIOS calls report failure by setting the carry flag.
  static bool carry(const __dpmi_regs& regs) { return regs.x.flags & DPMI_FLAG_CARRY; }

  std::vector<dos_sim::RunEnd> ends;
};

TEST_F(FirmwareTest, ApmAnswersAsEachBehaviourSays) {
  struct Case {
    ApmBehaviour behaviour;
    bool checkFails;
    uint16_t version;
    bool connectFails;
    bool powerOffFails;
    unsigned requests;
    size_t runEnds;
  };
  // Returns accepts the request but ends nothing (1 request, 0 ends), while Refuses does not even
  // count it. NoConnect still takes the power-off, so that call does not depend on a successful
  // connect.
  const Case cases[] = {
      {ApmBehaviour::Absent, true, 0, true, true, 0, 0},
      {ApmBehaviour::Version10, false, 0x0100, false, false, 1, 0},
      {ApmBehaviour::NoConnect, false, 0x0102, true, false, 1, 0},
      {ApmBehaviour::Refuses, false, 0x0102, false, true, 0, 0},
      {ApmBehaviour::PowersOff, false, 0x0102, false, false, 1, 1},
      {ApmBehaviour::Returns, false, 0x0102, false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.behaviour));
    SetUp();
    dos_sim::installApmBios(c.behaviour);
    __dpmi_regs check = apm(0x5300);
    EXPECT_EQ(carry(check), c.checkFails);
    if (!c.checkFails) {
      // The APM signature: 'P' (0x50) in BH and 'M' (0x4D) in BL.
      EXPECT_EQ(check.x.bx, 0x504D);
      EXPECT_EQ(check.x.ax, c.version);
    }
    EXPECT_EQ(carry(apm(0x5301)), c.connectFails);
    EXPECT_EQ(carry(apm(0x5307, 0x0001, 0x0003)), c.powerOffFails);
    EXPECT_EQ(dos_sim::powerOffRequests(), c.requests);
    EXPECT_EQ(ends.size(), c.runEnds);
    if (c.runEnds) {
      EXPECT_EQ(ends[0], dos_sim::RunEnd::PowerOff);
    }
  }
}

TEST_F(FirmwareTest, ApmRefusesOtherPowerStatesAndDevices) {
  // This behaviour does accept a full power-off, so the refusals below can only come from the
  // arguments.
  dos_sim::installApmBios(ApmBehaviour::PowersOff);
  EXPECT_TRUE(carry(apm(0x5307, 0x0001, 0x0002)));  // suspend is not offered
  EXPECT_TRUE(carry(apm(0x5307, 0x0100, 0x0003)));  // nor a single device
  EXPECT_EQ(dos_sim::powerOffRequests(), 0u);
  EXPECT_TRUE(ends.empty());
}

TEST_F(FirmwareTest, ResetVectorEndsTheRunOrReturns) {
  struct Case {
    dos_sim::ResetBehaviour behaviour;
    size_t runEnds;
  };
  for (const Case& c : {Case{dos_sim::ResetBehaviour::Reboots, 1}, Case{dos_sim::ResetBehaviour::Returns, 0}}) {
    SetUp();
    dos_sim::installResetVector(c.behaviour);
    __dpmi_regs regs{};
    // F000:FFF0 is linear 0xFFFF0, 16 bytes below 1 MiB, where an x86 processor starts after a
    // reset.
    regs.x.cs = 0xF000;
    regs.x.ip = 0xFFF0;
    EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf(&regs), 0);
    EXPECT_EQ(dos_sim::resetRequests(), 1u);
    // Must stop the test on a mismatch, since ends[0] is read next.
    ASSERT_EQ(ends.size(), c.runEnds);
    if (c.runEnds) {
      EXPECT_EQ(ends[0], dos_sim::RunEnd::Reboot);
    }
  }
}

TEST_F(FirmwareTest, KeyboardAnswersFromItsQueueAndTracesNoKeys) {
  dos_sim::installKeyboardBios();
  __dpmi_regs poll{};
  poll.h.ah = 0x01;
  __dpmi_simulate_real_mode_interrupt(0x16, &poll);
  EXPECT_TRUE(poll.x.flags & DPMI_FLAG_ZERO);

  // Scan code 0x1E in the high byte, ASCII 0x61 in the low byte.
  dos_sim::queueKeystroke(0x1E61);  // 'a'
  poll = __dpmi_regs{};
  poll.h.ah = 0x01;
  __dpmi_simulate_real_mode_interrupt(0x16, &poll);
  EXPECT_FALSE(poll.x.flags & DPMI_FLAG_ZERO);
  EXPECT_EQ(poll.x.ax, 0x1E61);

  // A zeroed block means AH=00, which takes the key out of the queue; AH=01 above only looked at
  // it. The next poll therefore finds the queue empty.
  __dpmi_regs read{};
  __dpmi_simulate_real_mode_interrupt(0x16, &read);
  EXPECT_EQ(read.x.ax, 0x1E61);
  poll = __dpmi_regs{};
  poll.h.ah = 0x01;
  __dpmi_simulate_real_mode_interrupt(0x16, &poll);
  EXPECT_TRUE(poll.x.flags & DPMI_FLAG_ZERO);

  for (const auto& entry : dos_sim::trace()) {
    EXPECT_EQ(entry.detail.find("1E61"), std::string::npos) << entry.detail;
    EXPECT_EQ(entry.detail.find("->"), std::string::npos) << entry.detail;
  }
}

TEST_F(FirmwareTest, ARunEndShowsTheCallThatCausedIt) {
  dos_sim::installApmBios(ApmBehaviour::PowersOff);
  apm(0x5307, 0x0001, 0x0003);
  auto trace = dos_sim::trace();
  ASSERT_GE(trace.size(), 2u);
  // The interrupt is entered before its effect, so a reader of the trace sees the cause first.
  EXPECT_EQ(trace[0].call, "int 15h");
  EXPECT_NE(trace[0].detail.find("AX=5307"), std::string::npos);
  EXPECT_EQ(trace[1].call, "power off");
}

}  // namespace
