// Dispatch of simulated real-mode interrupts and far calls to the handlers a
// host installs, and the trace of every call.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"

namespace {

// Checks the register block's layout and the two ways into real mode. An interrupt is offered to
// the handlers of its number in turn, while a far call goes to the one handler set for its segment
// and offset, together with the stack words. Answers come back in the caller's own block; bad
// arguments give -1 and count as faults. The fixture resets the machine before each of its tests,
// so fault counts and trace positions start from nothing.
class RealModeCallsTest : public ::testing::Test {
protected:
  void SetUp() override { dos_sim::resetMachine(); }
};

TEST(RegisterBlock, HasTheExtenderLayout) {
  EXPECT_EQ(sizeof(__dpmi_regs), 50u);
  __dpmi_regs regs{};
  // The d, x and h views share the same bytes, low byte first: of 0x11223344, bx sees 0x3344, bl
  // 0x44 and bh 0x33.
  regs.d.ebx = 0x11223344;
  EXPECT_EQ(regs.x.bx, 0x3344);
  EXPECT_EQ(regs.h.bl, 0x44);
  EXPECT_EQ(regs.h.bh, 0x33);
  regs.x.ax = 0x3306;
  EXPECT_EQ(regs.h.ah, 0x33);
  EXPECT_EQ(regs.h.al, 0x06);
  EXPECT_EQ(offsetof(__dpmi_regs, d.eax), 28u);
  EXPECT_EQ(offsetof(__dpmi_regs, x.flags), 32u);
  EXPECT_EQ(offsetof(__dpmi_regs, x.es), 34u);
  EXPECT_EQ(offsetof(__dpmi_regs, x.ip), 42u);
  EXPECT_EQ(offsetof(__dpmi_regs, x.cs), 44u);
  // The last field ends at 48 + 2 = 50, the size checked above, so the block has no padding at its
  // end.
  EXPECT_EQ(offsetof(__dpmi_regs, x.ss), 48u);
}

TEST_F(RealModeCallsTest, HandlersAreAskedInOrderUntilOneAnswers) {
  int asked = 0;
  dos_sim::addInterruptHandler(0x21, [&](__dpmi_regs& regs) {
    ++asked;
    regs.x.cx = 0xDEAD;  // a handler that declines must leave no trace
    return false;
  });
  dos_sim::addInterruptHandler(0x21, [&](__dpmi_regs& regs) {
    ++asked;
    if (regs.x.ax != 0x3306) return false;
    regs.x.bx = 0x6303;
    return true;
  });

  __dpmi_regs regs{};
  regs.x.ax = 0x3306;
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(0x21, &regs), 0);
  EXPECT_EQ(regs.x.bx, 0x6303);
  // The first handler wrote 0xDEAD here before declining; zero shows that its change was dropped.
  EXPECT_EQ(regs.x.cx, 0);
  EXPECT_EQ(asked, 2);

  // Nothing answers: the registers come back unchanged.
  __dpmi_regs other{};
  // Another AX value makes the second handler decline as well.
  other.x.ax = 0x4C00;
  other.x.dx = 0x1234;
  __dpmi_regs before = other;
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(0x21, &other), 0);
  EXPECT_EQ(std::memcmp(&other, &before, sizeof other), 0);
  // No handler is installed for this number, yet the call succeeds: an unanswered interrupt is not
  // an error.
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(0x2F, &other), 0);

  auto trace = dos_sim::trace();
  // One entry for each call, however many handlers were asked.
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0].call, "int 21h");
  EXPECT_NE(trace[0].detail.find("BX=6303"), std::string::npos);
  EXPECT_NE(trace[1].detail.find("not answered"), std::string::npos);
  EXPECT_EQ(trace[2].call, "int 2Fh");
}

TEST_F(RealModeCallsTest, BadInterruptArgumentsAreFaults) {
  __dpmi_regs regs{};
  // Interrupt numbers run from 0 to 0xFF, so this is the first one past the range.
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(0x100, &regs), -1);
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(-1, &regs), -1);
  EXPECT_EQ(__dpmi_simulate_real_mode_interrupt(0x21, nullptr), -1);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 3u);
}

TEST_F(RealModeCallsTest, FarCallsReachTheHandlerOfTheirAddressWithTheStack) {
  std::vector<uint16_t> seen;
  dos_sim::setFarCallHandler(0x9E00, 0x0100, [&](__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
    seen = stack;
    regs.x.ax = 0;
  });

  __dpmi_regs regs{};
  regs.x.cs = 0x9E00;
  regs.x.ip = 0x0100;
  // Starts nonzero so that the 0 read afterwards must have come from the handler.
  regs.x.ax = 0xFFFF;
  const uint16_t words[3] = {0x0071, 0x0000, 0x1000};
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(&regs, 3, words), 0);
  EXPECT_EQ(regs.x.ax, 0);
  EXPECT_EQ(seen, (std::vector<uint16_t>{0x0071, 0x0000, 0x1000}));

  // The form without a stack must pass an empty list, replacing the three words still held in
  // seen.
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf(&regs), 0);
  EXPECT_TRUE(seen.empty());

  // Elsewhere there is no code to call.
  regs.x.ip = 0x0102;
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf(&regs), -1);
  // The address that worked above now fails like any other, which makes the second fault.
  dos_sim::clearFarCallHandler(0x9E00, 0x0100);
  regs.x.ip = 0x0100;
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf(&regs), -1);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 2u);
}

TEST_F(RealModeCallsTest, BadStackArgumentsAreRefusedBeforeAnyCall) {
  bool called = false;
  dos_sim::setFarCallHandler(0x9E00, 0, [&](__dpmi_regs&, const std::vector<uint16_t>&) { called = true; });
  __dpmi_regs regs{};
  // CS and the zero IP name the installed handler, so the refusals come from the arguments and not
  // from a missing target.
  regs.x.cs = 0x9E00;
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(&regs, -1, nullptr), -1);
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(&regs, 2, nullptr), -1);
  // The pointer is not null, so only the count can be refused. It has to happen before any word is
  // read, as the block behind the pointer holds just 50 bytes.
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(&regs, 0x10000, &regs), -1);
  EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(nullptr, 0, nullptr), -1);
  EXPECT_FALSE(called);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 4u);
}

TEST_F(RealModeCallsTest, TheTraceStopsGrowingAtItsLimit) {
  __dpmi_regs regs{};
  for (int i = 0; i < 20010; ++i) __dpmi_simulate_real_mode_interrupt(0x2F, &regs);
  EXPECT_EQ(dos_sim::trace().size(), 20000u);
  // Calls past the limit are counted instead of stored: 20010 - 20000 = 10.
  EXPECT_EQ(dos_sim::traceDropped(), 10u);
}

}  // namespace
