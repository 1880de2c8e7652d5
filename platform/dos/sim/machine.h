// The one simulated PC of the process: conventional memory, the DOS block
// allocator, the real-mode call handlers, the trace and the counters. The
// runtime facade and the host's control functions both work on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/sim/conventional_memory.h"
#include "platform/dos/sim/paragraph_allocator.h"
#include "platform/dos/sim/trace_log.h"

namespace dos_sim {

// The selector the linear-memory descriptor gets.
constexpr uint16_t LinearMemorySelector = 0x00A7;

class Machine {
public:
  static Machine& instance();

  void reset();

  // The module's accesses: bounds-checked, counted, refused ones reported
  // loudly and traced. `call` names the runtime function for the trace.
  bool moduleRead(const char* call, uint64_t address, void* out, size_t length);
  bool moduleWrite(const char* call, uint64_t address, const void* data, size_t length);
  // Far pointers: the selector's base and limit decide the linear range.
  bool farRead(const char* call, uint16_t selector, uint64_t offset, void* out, size_t length);
  bool farWrite(const char* call, uint16_t selector, uint64_t offset, const void* data,
                size_t length);

  int allocate(int paragraphs, int* selectorOrMax);
  int release(int selector);

  int interrupt(int vector, __dpmi_regs* regs);
  int farCall(const char* call, __dpmi_regs* regs, int stackWords, const void* stackData);

  // Host side.
  bool hostRead(uint32_t address, void* out, size_t length);
  bool hostWrite(uint32_t address, const void* data, size_t length);
  DosMemoryInUse dosMemoryInUse();
  std::vector<TraceEntry> traceEntries();
  size_t traceDropped();
  MemoryCounters counters();
  void watch(uint32_t address, size_t length);
  uint64_t watchedWrites();
  void addHandler(int vector, InterruptHandler handler);
  void setFarHandler(uint16_t segment, uint16_t offset, FarCallHandler handler);
  void clearFarHandler(uint16_t segment, uint16_t offset);
  void addTrace(const std::string& call, const std::string& detail, bool fault);
  void setRunEndHandler(RunEndHandler handler);
  // Calls the run-end handler; returns when it returns.
  void endRun(RunEnd end);

  void notePowerOffRequest();
  void noteResetRequest();
  unsigned powerOffRequests();
  unsigned resetRequests();
  void queueKey(uint16_t key);
  // The next key, removed from the queue when `take` is set.
  std::optional<uint16_t> peekKey(bool take);

  void setArguments(const std::vector<std::string>& arguments);
  long clockTicks();
  void freezeClock(long ticks);
  void advanceClock(long ticks);
  void runClock();

private:
  Machine();
  void fault(const std::string& call, const std::string& detail);
  std::optional<uint64_t> resolve(uint16_t selector, uint64_t offset, size_t length);
  void countWrite(uint64_t address, size_t length);
  void finishInterrupt(const std::string& call, const std::string& detail);

  std::mutex mutex_;
  ConventionalMemory memory_;
  ParagraphAllocator allocator_;
  TraceLog trace_;
  MemoryCounters counters_;
  uint64_t watchStart_ = 0;
  uint64_t watchLength_ = 0;
  uint64_t watchedWrites_ = 0;
  std::map<int, std::vector<InterruptHandler>> interruptHandlers_;
  std::map<uint32_t, FarCallHandler> farHandlers_;
  RunEndHandler runEnd_;
  unsigned powerOffRequests_ = 0;
  unsigned resetRequests_ = 0;
  std::deque<uint16_t> keys_;
  std::vector<std::string> arguments_;
  std::vector<char*> argumentPointers_;
  std::chrono::steady_clock::time_point clockStart_;
  std::optional<long> frozenTicks_;
  // The interrupt being answered, so that a run that ends inside its handler
  // still shows the call that ended it.
  std::optional<TraceEntry> interruptInFlight_;
};

}  // namespace dos_sim
