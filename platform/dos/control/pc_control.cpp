#include "platform/dos/control/pc_control.h"

#include "platform/dos/sim/machine.h"

namespace dos_sim {

void resetMachine() { Machine::instance().reset(); }
uint16_t linearSelector() { return LinearMemorySelector; }

bool readMemory(uint32_t address, void* out, size_t length) {
  return Machine::instance().hostRead(address, out, length);
}

bool writeMemory(uint32_t address, const void* data, size_t length) {
  return Machine::instance().hostWrite(address, data, length);
}

DosMemoryInUse dosMemoryInUse() { return Machine::instance().dosMemoryInUse(); }
std::vector<TraceEntry> trace() { return Machine::instance().traceEntries(); }
size_t traceDropped() { return Machine::instance().traceDropped(); }
MemoryCounters memoryCounters() { return Machine::instance().counters(); }
void watchRegion(uint32_t address, size_t length) { Machine::instance().watch(address, length); }
uint64_t watchedWrites() { return Machine::instance().watchedWrites(); }

// Adds behind the handlers already there: with two on vector 0x15, the second is asked only when
// the first returns false.
void addInterruptHandler(int vector, InterruptHandler handler) {
  Machine::instance().addHandler(vector, std::move(handler));
}

// Unlike interrupt handlers, there is one per CS:IP pair, and setting it again replaces the
// earlier one.
void setFarCallHandler(uint16_t segment, uint16_t offset, FarCallHandler handler) {
  Machine::instance().setFarHandler(segment, offset, std::move(handler));
}

void clearFarCallHandler(uint16_t segment, uint16_t offset) {
  Machine::instance().clearFarHandler(segment, offset);
}

// With `fault` true the line also raises the fault counter and is printed to stderr.
void addTrace(const std::string& call, const std::string& detail, bool fault) {
  Machine::instance().addTrace(call, detail, fault);
}

void queueKeystroke(uint16_t key) { Machine::instance().queueKey(key); }
unsigned powerOffRequests() { return Machine::instance().powerOffRequests(); }
unsigned resetRequests() { return Machine::instance().resetRequests(); }
void setRunEndHandler(RunEndHandler handler) { Machine::instance().setRunEndHandler(std::move(handler)); }

void setProgramArguments(const std::vector<std::string>& arguments) {
  Machine::instance().setArguments(arguments);
}

void freezeClock(long ticks) { Machine::instance().freezeClock(ticks); }
void advanceClock(long ticks) { Machine::instance().advanceClock(ticks); }
void runClock() { Machine::instance().runClock(); }

}  // namespace dos_sim
