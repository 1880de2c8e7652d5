// The host's side of the simulated PC: what the program playing the boot
// loader, and the tests, use to set the machine up, answer the module's
// real-mode calls and look at what the module did. The module itself never
// includes this header; it sees only dpmi.h, dos_memory.h, far_pointer.h and
// runtime.h.
//
// There is one PC per process, shared by the host and every module it loads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos/dpmi.h"

namespace dos_sim {

// --- Machine state ---------------------------------------------------------

// Clears memory, allocations, handlers, firmware, trace, counters and the
// clock, as after power-on.
void resetMachine();

// The selector for linear memory, as _go32_info_block gives it.
uint16_t linearSelector();

// The host's own view of conventional memory. Not traced and not counted as
// the module's accesses. False for a range outside conventional memory.
bool readMemory(uint32_t address, void* out, size_t length);
bool writeMemory(uint32_t address, const void* data, size_t length);

// Conventional memory that the module may allocate lies in these segments;
// the host keeps its own structures outside them, in 9000h-9FFFh: the
// loader's block and table take 9000h-91FFh by default, which leaves
// 9200h-9FFFh for firmware stand-ins such as the PXE ROM's structures.
constexpr uint32_t AllocatorFirstSegment = 0x1000;
constexpr uint32_t AllocatorEndSegment = 0x9000;

struct DosMemoryInUse {
  size_t blocks = 0;
  uint32_t paragraphs = 0;
};
DosMemoryInUse dosMemoryInUse();

// --- What the module did ---------------------------------------------------

// The trace holds every real-mode interrupt and far call, allocation and
// free, every write to conventional memory and every refused access. Reads
// are only counted: a firmware scan reads hundreds of thousands of times.
struct TraceEntry {
  std::string call;    // "int 21h", "dosmemput", "far call", ...
  std::string detail;  // registers or the range, in hex
  bool fault = false;  // a refused access or a call nothing could answer
};
std::vector<TraceEntry> trace();
// Entries dropped once the trace reached its limit.
size_t traceDropped();

struct MemoryCounters {
  uint64_t reads = 0;   // successful dosmemget and far peeks
  uint64_t writes = 0;  // successful dosmemput and far pokes
  uint64_t faults = 0;  // refused accesses of any kind
};
MemoryCounters memoryCounters();

// Counts the module's writes that touch [address, address + length); one
// region at a time, watching starts at 0.
void watchRegion(uint32_t address, size_t length);
uint64_t watchedWrites();

// --- Answering real-mode calls -----------------------------------------------

// An interrupt handler answers by changing `regs` and returning true; false
// leaves the call to the next handler of the vector. Handlers of a vector are
// asked in the order they were added. A call no handler answers returns with
// the registers unchanged, as on a machine where nothing hooks the vector.
using InterruptHandler = std::function<bool(__dpmi_regs& regs)>;
void addInterruptHandler(int vector, InterruptHandler handler);

// A far-call handler runs the real-mode procedure at one CS:IP; `stack` holds
// the words the caller pushed (lowest address first). A far call to an
// address without a handler fails (-1) and is a fault in the trace.
using FarCallHandler = std::function<void(__dpmi_regs& regs, const std::vector<uint16_t>& stack)>;
void setFarCallHandler(uint16_t segment, uint16_t offset, FarCallHandler handler);
void clearFarCallHandler(uint16_t segment, uint16_t offset);

// Adds a line to the trace on behalf of a firmware or loader stand-in.
void addTrace(const std::string& call, const std::string& detail, bool fault = false);

// --- Firmware ------------------------------------------------------------------

enum class ApmBehaviour {
  Absent,     // no APM BIOS: the installation check fails
  Version10,  // an APM 1.0 BIOS, too old for power off
  NoConnect,  // the installation check passes, connecting fails
  Refuses,    // the set-power-state request fails
  PowersOff,  // the machine switches off: the run ends
  Returns,    // the request succeeds but the machine stays on
};
// Answers INT 15h AH=53h.
void installApmBios(ApmBehaviour behaviour);

enum class ResetBehaviour {
  Reboots,  // the reset vector restarts the machine: the run ends
  Returns,  // the far call comes back, as on firmware that ignores it
};
// Answers the far call to F000:FFF0.
void installResetVector(ResetBehaviour behaviour);

// Answers INT 16h AH=00h (read a key) and AH=01h (is a key waiting) from a
// queue of BIOS key codes (scan code << 8 | character). The trace records
// the functions asked, never the keys, since they may be typed passwords.
void installKeyboardBios();
void queueKeystroke(uint16_t key);

// How often the module asked for power off (a request the APM BIOS accepted)
// and for the reset vector.
unsigned powerOffRequests();
unsigned resetRequests();

// --- The end of the run ----------------------------------------------------------

enum class RunEnd { PowerOff, Reboot };
// Called when the machine switches off or restarts. A handler that returns
// lets the firmware call come back to the module (tests use that); the host
// program's handler ends the process.
using RunEndHandler = std::function<void(RunEnd)>;
void setRunEndHandler(RunEndHandler handler);

// --- The runtime ------------------------------------------------------------------

// Sets what __crt0_argc and __crt0_argv show.
void setProgramArguments(const std::vector<std::string>& arguments);

// The clock runs with wall time from power-on. A frozen clock answers the
// same tick count until it is advanced or let run again.
void freezeClock(long ticks);
void advanceClock(long ticks);
void runClock();

}  // namespace dos_sim
