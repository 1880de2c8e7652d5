// The firmware stand-ins a host installs: the APM BIOS (INT 15h AH=53h), the
// keyboard BIOS (INT 16h) and the processor's reset entry at F000:FFF0.
#include "platform/dos/control/pc_control.h"
#include "platform/dos/sim/machine.h"

namespace dos_sim {

namespace {

constexpr uint16_t ApmSignature = 0x504D;  // "PM"
constexpr uint16_t ApmVersion = 0x0102;
// APM error codes returned in AH with the carry set.
constexpr uint8_t ApmNotPresent = 0x86;
constexpr uint8_t ApmConnectFailed = 0x02;
constexpr uint8_t ApmCannotEnterState = 0x60;
constexpr uint8_t ApmBadParameter = 0x0A;

void fail(__dpmi_regs& regs, uint8_t code) {
  regs.h.ah = code;
  regs.x.flags |= DPMI_FLAG_CARRY;
}

void succeed(__dpmi_regs& regs) { regs.x.flags &= ~DPMI_FLAG_CARRY; }

bool answerApm(ApmBehaviour behaviour, __dpmi_regs& regs) {
  if (regs.h.ah != 0x53) return false;
  if (behaviour == ApmBehaviour::Absent) {
    fail(regs, ApmNotPresent);
    return true;
  }
  switch (regs.h.al) {
    case 0x00:  // installation check
      succeed(regs);
      regs.x.ax = behaviour == ApmBehaviour::Version10 ? 0x0100 : ApmVersion;
      regs.x.bx = ApmSignature;
      regs.x.cx = 0x0003;
      return true;
    case 0x01:  // connect the real-mode interface
      if (behaviour == ApmBehaviour::NoConnect) {
        fail(regs, ApmConnectFailed);
      } else {
        succeed(regs);
      }
      return true;
    case 0x0E:  // driver version
      succeed(regs);
      regs.x.ax = regs.x.cx < ApmVersion ? regs.x.cx : ApmVersion;
      return true;
    case 0x07:  // set power state
      if (regs.x.bx != 0x0001 || regs.x.cx != 0x0003) {
        fail(regs, ApmBadParameter);
        return true;
      }
      if (behaviour == ApmBehaviour::Refuses) {
        fail(regs, ApmCannotEnterState);
        return true;
      }
      Machine::instance().notePowerOffRequest();
      if (behaviour == ApmBehaviour::PowersOff) Machine::instance().endRun(RunEnd::PowerOff);
      succeed(regs);
      return true;
    case 0x04:  // disconnect
      succeed(regs);
      return true;
    default:
      fail(regs, ApmBadParameter);
      return true;
  }
}

bool answerKeyboard(__dpmi_regs& regs) {
  switch (regs.h.ah) {
    case 0x00: {  // wait for a key; with none queued the answer is 0
      regs.x.ax = Machine::instance().peekKey(true).value_or(0);
      return true;
    }
    case 0x01: {  // is a key waiting: ZF clear and the key in AX when so
      std::optional<uint16_t> key = Machine::instance().peekKey(false);
      if (key) {
        regs.x.ax = *key;
        regs.x.flags &= ~DPMI_FLAG_ZERO;
      } else {
        regs.x.flags |= DPMI_FLAG_ZERO;
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

void installApmBios(ApmBehaviour behaviour) {
  addInterruptHandler(0x15, [behaviour](__dpmi_regs& regs) { return answerApm(behaviour, regs); });
}

void installKeyboardBios() { addInterruptHandler(0x16, answerKeyboard); }

void installResetVector(ResetBehaviour behaviour) {
  setFarCallHandler(0xF000, 0xFFF0, [behaviour](__dpmi_regs&, const std::vector<uint16_t>&) {
    Machine::instance().noteResetRequest();
    if (behaviour == ResetBehaviour::Reboots) Machine::instance().endRun(RunEnd::Reboot);
  });
}

}  // namespace dos_sim
