// The boot menu's own machine actions: the warm reboot and the keyboard poll.
#include "bootmenu/machine_actions.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/dos/control/pc_control.h"

namespace {

TEST(MachineActions, WarmRebootSetsTheFlagAndJumpsToTheResetEntry) {
  dos_sim::resetMachine();
  __dpmi_regs seen;
  std::memset(&seen, 0xCC, sizeof seen);
  dos_sim::setFarCallHandler(0xF000, 0xFFF0, [&](__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
    seen = regs;
    EXPECT_TRUE(stack.empty());
    // The flag is set before the jump.
    uint8_t flag[2] = {};
    dos_sim::readMemory(0x472, flag, 2);
    EXPECT_EQ(flag[0] | flag[1] << 8, 0x1234);
  });

  warmReboot();  // the handler returns, as firmware that ignores the jump

  __dpmi_regs expected{};
  expected.x.cs = 0xF000;
  expected.x.ip = 0xFFF0;
  EXPECT_EQ(std::memcmp(&seen, &expected, sizeof seen), 0);
}

TEST(MachineActions, ARebootHonouredByTheFirmwareEndsTheRun) {
  dos_sim::resetMachine();
  int ends = 0;
  dos_sim::setRunEndHandler([&](dos_sim::RunEnd end) {
    EXPECT_EQ(end, dos_sim::RunEnd::Reboot);
    ++ends;
  });
  dos_sim::installResetVector(dos_sim::ResetBehaviour::Reboots);
  warmReboot();
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(dos_sim::resetRequests(), 1u);
}

TEST(MachineActions, CheckKeystrokePollsTheKeyboardOnceAndLeavesTheKey) {
  dos_sim::resetMachine();
  std::vector<__dpmi_regs> calls;
  dos_sim::addInterruptHandler(0x16, [&](__dpmi_regs& regs) {
    calls.push_back(regs);
    return false;
  });
  dos_sim::installKeyboardBios();
  dos_sim::queueKeystroke(0x1C0D);
  checkKeystroke();
  ASSERT_EQ(calls.size(), 1u);
  __dpmi_regs expected{};
  expected.h.ah = 0x01;
  EXPECT_EQ(std::memcmp(&calls[0], &expected, sizeof expected), 0);

  // The key is still waiting afterwards.
  __dpmi_regs read{};
  __dpmi_simulate_real_mode_interrupt(0x16, &read);
  EXPECT_EQ(read.x.ax, 0x1C0D);
}

}  // namespace
