// The record of every real-mode call, allocation and refused access the
// module made, kept for the host's report.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dos/control/pc_control.h"

namespace dos_sim {

class TraceLog {
public:
  // A module stuck in a loop must not eat the host's memory: past this many
  // entries only the count of dropped ones grows.
  static constexpr size_t Limit = 20000;

  void add(std::string call, std::string detail, bool fault);
  const std::vector<TraceEntry>& entries() const { return entries_; }
  size_t dropped() const { return dropped_; }
  void clear();

private:
  std::vector<TraceEntry> entries_;
  size_t dropped_ = 0;
};

// "AX=3306 BX=0000 ..." for the registers a trace line shows.
std::string describeRegisters(const __dpmi_regs& regs);
std::string hexValue(uint64_t value, int digits);

}  // namespace dos_sim
