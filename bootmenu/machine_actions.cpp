/*
 * Reaches the BIOS from protected mode by having the DPMI host run real-mode code with a zeroed
 * register set.
 */
#include "bootmenu/machine_actions.h"

#include "platform/dos/dpmi.h"
#include "platform/dos/far_pointer.h"

namespace {
constexpr unsigned long WarmBootFlagAddress = 0x472;  // BIOS data area 0040:0072
constexpr uint16_t WarmBootFlag = 0x1234;
}  // namespace

void warmReboot() {
  _farpokew(_go32_info_block.selector_for_linear_memory, WarmBootFlagAddress, WarmBootFlag);
  __dpmi_regs regs{};
  // F000:FFF0 is linear 0xFFFF0. The flag must already be stored, since the firmware reads it
  // after this jump.
  regs.x.cs = 0xF000;
  regs.x.ip = 0xFFF0;
  __dpmi_simulate_real_mode_procedure_retf(&regs);
}

void checkKeystroke() {
  __dpmi_regs regs{};
  regs.h.ah = 0x01;
  __dpmi_simulate_real_mode_interrupt(0x16, &regs);
}

