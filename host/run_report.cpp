/*
 * Turns a finished run into one JSON document and writes it out. Some values come from the
 * caller's layout and result; the rest are asked of the simulated PC, whose memory and counters
 * must therefore still hold the run's final state. Whether the hand-off block can be read back
 * decides how much is told about the module's choice. Writing is a separate step that works on any
 * JSON value.
 */
#include "host/run_report.h"

#include <cstdio>
#include <cstring>

#include "platform/dos/control/pc_control.h"

namespace host {

namespace {

using nlohmann::json;

std::string hex(const uint8_t* bytes, size_t length) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < length; ++i) {
    text += digits[bytes[i] >> 4];
    text += digits[bytes[i] & 15];
  }
  return text;
}

const char* causeName(EndCause cause) {
  switch (cause) {
    case EndCause::Returned: return "returned";
    case EndCause::PowerOff: return "power_off";
    case EndCause::Reboot: return "reboot";
    case EndCause::Exception: return "exception";
    case EndCause::TimedOut: return "timed_out";
  }
  return "unknown";
}

// The block is seven header bytes followed by a 256-byte command line, so it must hold at least
// 263 bytes. Words are little-endian and the shift binds before the `|`: bytes 10 90 give 0x9010.
// A line that fills the field has no NUL; strnlen then stops at 256 and the line is marked
// unterminated.
json describeBlock(const std::vector<uint8_t>& block) {
  const char* line = reinterpret_cast<const char*>(block.data() + 7);
  size_t length = strnlen(line, 256);
  return json{{"bytes", hex(block.data(), block.size())},
              {"reserved", block[0] | block[1] << 8},
              {"table_segment", block[2] | block[3] << 8},
              {"entry_count", block[4]},
              {"chosen_entry", block[5]},
              {"flags", block[6]},
              {"command_line", std::string(line, length)},
              {"command_line_terminated", length < 256}};
}

// The index is a byte taken from the block and may lie past the table; that gives an empty name,
// not an error.
std::string entryName(const Scenario& scenario, size_t index) {
  if (index >= scenario.entries.size()) return {};
  std::string name = scenario.entries[index];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

}  // namespace

json buildReport(const std::string& scenarioPath, const std::string& modulePath,
                 const Scenario& scenario, const LoaderLayout& layout, const RunResult& result) {
  json report;
  report["scenario"] = scenarioPath;
  report["module"] = modulePath;
  report["end_cause"] = causeName(result.cause);
  // Null unless the module returned, so an answer of 0 stays distinct from no answer.
  report["module_result"] = result.cause == EndCause::Returned ? json(result.moduleResult) : json();
  if (result.cause == EndCause::Exception) report["exception"] = result.exception;

  report["loader"] = {{"present", layout.present},
                      {"block_address", layout.blockAddress},
                      {"table_address", layout.tableAddress},
                      {"block_in_memory", layout.blockInMemory},
                      {"table_in_memory", layout.tableInMemory}};

  // Without a readable block both descriptions are null, the earlier one too, and the write count
  // is 0.
  std::optional<std::vector<uint8_t>> after = readBlock(layout);
  const uint64_t writes = after ? dos_sim::watchedWrites() : 0;
  report["block_before"] = after ? describeBlock(layout.blockBefore) : json();
  report["block_after"] = after ? describeBlock(*after) : json();
  report["block_writes"] = writes;
  report["bytes_after_block_intact"] = guardIntact(layout);
  // Byte 5 counts as a choice only once the block was written to; otherwise a starting value of 0
  // would be reported as entry 0. Flags and command line are still given from an untouched block.
  if (after && writes > 0) {
    const uint8_t index = (*after)[5];
    report["chosen"] = {{"index", index}, {"entry", entryName(scenario, index)}};
    report["flags"] = (*after)[6];
    report["command_line"] = describeBlock(*after)["command_line"];
  } else {
    report["chosen"] = json();
    report["flags"] = after ? json((*after)[6]) : json();
    report["command_line"] = after ? describeBlock(*after)["command_line"] : json();
  }

  uint8_t warmBoot[2] = {0, 0};
  dos_sim::readMemory(0x472, warmBoot, sizeof warmBoot);
  report["power_off_requests"] = dos_sim::powerOffRequests();
  report["reset_requests"] = dos_sim::resetRequests();
  report["warm_boot_flag"] = warmBoot[0] | warmBoot[1] << 8;

  dos_sim::DosMemoryInUse inUse = dos_sim::dosMemoryInUse();
  report["dos_memory_in_use"] = {{"blocks", inUse.blocks}, {"paragraphs", inUse.paragraphs}};
  dos_sim::MemoryCounters counters = dos_sim::memoryCounters();
  report["memory"] = {{"reads", counters.reads}, {"writes", counters.writes}, {"faults", counters.faults}};

  // Starts as an array so that an empty trace prints as [] and not as null.
  json trace = json::array();
  for (const dos_sim::TraceEntry& entry : dos_sim::trace())
    trace.push_back({{"call", entry.call}, {"detail", entry.detail}, {"fault", entry.fault}});
  report["trace"] = std::move(trace);
  report["trace_dropped"] = dos_sim::traceDropped();
  return report;
}

bool writeReport(const json& report, const std::string& path) {
  // Command lines are 8-bit text of any code page: bytes that are not UTF-8
  // are replaced rather than failing the whole report.
  const std::string text = report.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  if (path.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0;
  }
  // No C++ stream: its locale set-up would be the largest thing the run
  // does after the module's first frame.
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  // fclose comes first in the condition, so the file is closed even after a short write, and an
  // error in flushing the last buffer counts as failure.
  return std::fclose(out) == 0 && written;
}

}  // namespace host
