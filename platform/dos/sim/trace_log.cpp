/*
 * Stores trace entries up to a fixed limit, counts the ones past it, and formats register values
 * as hex for the trace text.
 */
#include "platform/dos/sim/trace_log.h"

#include <cstdio>

namespace dos_sim {

void TraceLog::add(std::string call, std::string detail, bool fault) {
  if (entries_.size() >= Limit) {
    ++dropped_;
    return;
  }
  entries_.push_back(TraceEntry{std::move(call), std::move(detail), fault});
}

void TraceLog::clear() {
  entries_.clear();
  dropped_ = 0;
}

std::string hexValue(uint64_t value, int digits) {
  char text[32];
  // The digit count is a minimum width: 7 with 4 digits gives "0007", while 0x12345 is still
  // printed whole.
  std::snprintf(text, sizeof text, "%0*llX", digits, static_cast<unsigned long long>(value));
  return text;
}

std::string describeRegisters(const __dpmi_regs& regs) {
  return "AX=" + hexValue(regs.x.ax, 4) + " BX=" + hexValue(regs.x.bx, 4) +
         " CX=" + hexValue(regs.x.cx, 4) + " DX=" + hexValue(regs.x.dx, 4) +
         " ES=" + hexValue(regs.x.es, 4) + " DI=" + hexValue(regs.x.di, 4) +
         " FL=" + hexValue(regs.x.flags, 4);
}

}  // namespace dos_sim
