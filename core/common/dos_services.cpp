#include "core/common/dos_services.h"

#include "platform/dos/dpmi.h"

namespace Common {

namespace {

constexpr uint16_t ApmSignature = 0x504D;  // "PM"
constexpr uint16_t ApmOldestUsableVersion = 0x0101;
constexpr int ApmInterrupt = 0x15;

// Flags, SS and SP stay 0 so that the extender supplies the real-mode stack;
// the call uses no register but AX and BX (and CX where given).
__dpmi_regs apmCall(uint16_t ax, uint16_t bx, uint16_t cx = 0) {
  __dpmi_regs regs{};
  regs.x.ax = ax;
  regs.x.bx = bx;
  regs.x.cx = cx;
  __dpmi_simulate_real_mode_interrupt(ApmInterrupt, &regs);
  return regs;
}

bool carry(const __dpmi_regs& regs) { return (regs.x.flags & DPMI_FLAG_CARRY) != 0; }

}  // namespace

uint16_t GetTrueDosVersion() {
  __dpmi_regs regs{};
  regs.x.ax = 0x3306;
  regs.x.bx = 0;
  __dpmi_simulate_real_mode_interrupt(0x21, &regs);
  // BL holds the major and BH the minor version.
  return static_cast<uint16_t>(regs.h.bl << 8 | regs.h.bh);
}

int PowerOffMachine() {
  __dpmi_regs check = apmCall(0x5300, 0);
  if (carry(check) || check.x.bx != ApmSignature || check.x.ax < ApmOldestUsableVersion) return 0;
  const uint16_t version = check.x.ax;

  if (carry(apmCall(0x5301, 0))) return 0;
  apmCall(0x530E, 0, version);
  apmCall(0x5307, 0x0001, 0x0003);
  // Still running: the request was refused or ignored.
  apmCall(0x5304, 0);
  return 0;
}

}  // namespace Common
