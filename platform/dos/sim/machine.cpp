/*
 * Carries out the module's memory accesses, allocations and real-mode calls on one simulated PC,
 * and gives the host its own way into the same state. One mutex guards that state: the entry
 * points lock it themselves, while fault, countWrite and resolve expect it held. Calls to handlers
 * are made after the lock is released, so that a handler may call back into the machine. Accesses
 * by the module end in the counters and, for writes and refusals, in the trace; the host's own
 * reads and writes skip both.
 */
#include "platform/dos/sim/machine.h"

#include <cstdio>
#include <cstring>

#include "platform/dos/runtime.h"

namespace dos_sim {

namespace {

std::string range(uint64_t address, size_t length) {
  return "address=" + hexValue(address, 6) + " length=" + hexValue(length, 1);
}

// Keys the pair, not the linear address: F000:FFF0 gives 0xF000FFF0, while FFFF:0000 names the
// same byte but gives 0xFFFF0000 and finds a different handler.
uint32_t farKey(uint16_t segment, uint16_t offset) {
  return static_cast<uint32_t>(segment) << 16 | offset;
}

// Real-mode stacks are 64 KiB at most; more words than that is a caller's
// fault, not something to copy.
constexpr int MaxStackWords = 0x8000;

}  // namespace

Machine& Machine::instance() {
  static Machine machine;
  return machine;
}

Machine::Machine()
    : allocator_(AllocatorFirstSegment, AllocatorEndSegment),
      clockStart_(std::chrono::steady_clock::now()) {
  // Publishes a count of 0 and a vector that holds just the closing null pointer.
  setArguments({});
}

// Handlers go too, so firmware has to be installed again afterwards. The program arguments are
// left as they are, and a frozen clock runs again from 0.
void Machine::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  memory_.clear();
  allocator_.clear();
  trace_.clear();
  counters_ = MemoryCounters{};
  watchStart_ = watchLength_ = watchedWrites_ = 0;
  interruptHandlers_.clear();
  farHandlers_.clear();
  runEnd_ = nullptr;
  powerOffRequests_ = resetRequests_ = 0;
  keys_.clear();
  interruptInFlight_.reset();
  clockStart_ = std::chrono::steady_clock::now();
  frozenTicks_.reset();
}

// The caller holds the lock. The entry goes to trace_ directly because addTrace would lock the
// same mutex again.
void Machine::fault(const std::string& call, const std::string& detail) {
  // Loud on purpose: a refused access is a fault of the caller that a test
  // or a person running the host must notice, even when nothing crashes.
  std::fprintf(stderr, "simulated PC: %s refused: %s\n", call.c_str(), detail.c_str());
  ++counters_.faults;
  trace_.add(call, detail, true);
}

void Machine::countWrite(uint64_t address, size_t length) {
  ++counters_.writes;
  // Two ranges overlap when each starts before the other ends. With 0x10 bytes watched at 0x1000,
  // a two-byte write at 0x100F counts and one at 0x1010 does not. A watch length of 0 means
  // nothing is watched.
  if (watchLength_ != 0 && length != 0 && address < watchStart_ + watchLength_ &&
      watchStart_ < address + length)
    ++watchedWrites_;
}

bool Machine::moduleRead(const char* call, uint64_t address, void* out, size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!memory_.read(address, out, length)) {
    // The caller's buffer holds `length` bytes; a length beyond all of
    // conventional memory is no buffer but a wrapped value, and is left alone.
    if (out && length && length <= ConventionalMemorySize) std::memset(out, 0, length);
    fault(call, range(address, length));
    return false;
  }
  ++counters_.reads;
  return true;
}

bool Machine::moduleWrite(const char* call, uint64_t address, const void* data, size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!memory_.write(address, data, length)) {
    fault(call, range(address, length));
    return false;
  }
  countWrite(address, length);
  trace_.add(call, range(address, length), false);
  return true;
}

// Turns a selector and offset into a linear address, or gives nothing when the selector is unknown
// or the access leaves its limit. The caller holds the lock, since the allocator is searched.
std::optional<uint64_t> Machine::resolve(uint16_t selector, uint64_t offset, size_t length) {
  uint64_t base = 0;
  uint64_t limit = 0;
  if (selector == LinearMemorySelector) {
    limit = ConventionalMemorySize;
  } else if (const DosBlock* block = allocator_.find(selector)) {
    base = static_cast<uint64_t>(block->segment) * 16;
    limit = static_cast<uint64_t>(block->paragraphs) * 16;
  } else {
    return std::nullopt;
  }
  // Testing the offset first keeps the subtraction from wrapping. A block of 4 paragraphs has a
  // limit of 64: 4 bytes at offset 60 fit, at offset 62 they do not.
  if (offset > limit || length > limit - offset) return std::nullopt;
  return base + offset;
}

bool Machine::farRead(const char* call, uint16_t selector, uint64_t offset, void* out,
                      size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<uint64_t> address = resolve(selector, offset, length);
  if (!address || !memory_.read(*address, out, length)) {
    std::memset(out, 0, length);
    fault(call, "selector=" + hexValue(selector, 4) + " offset=" + hexValue(offset, 6));
    return false;
  }
  ++counters_.reads;
  return true;
}

bool Machine::farWrite(const char* call, uint16_t selector, uint64_t offset, const void* data,
                       size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<uint64_t> address = resolve(selector, offset, length);
  std::string where = "selector=" + hexValue(selector, 4) + " offset=" + hexValue(offset, 6);
  if (!address || !memory_.write(*address, data, length)) {
    fault(call, where);
    return false;
  }
  // The resolved address is counted, so a poke through a block's own selector is noticed by a
  // watch set on linear memory.
  countWrite(*address, length);
  trace_.add(call, where, false);
  return true;
}

int Machine::allocate(int paragraphs, int* selectorOrMax) {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<DosBlock> block;
  // A count of 0 or below never reaches the allocator, where the cast would turn -1 into a huge
  // request. It is answered like a lack of memory, with the largest free block, and is no fault.
  if (paragraphs > 0) block = allocator_.allocate(static_cast<uint32_t>(paragraphs));
  if (!block) {
    if (selectorOrMax) *selectorOrMax = static_cast<int>(allocator_.largestFree());
    trace_.add("allocate dos memory",
               "paragraphs=" + std::to_string(paragraphs) + " -> failed", false);
    return -1;
  }
  if (selectorOrMax) *selectorOrMax = block->selector;
  trace_.add("allocate dos memory",
             "paragraphs=" + std::to_string(paragraphs) + " -> segment=" +
                 hexValue(block->segment, 4) + " selector=" + hexValue(block->selector, 4),
             false);
  return block->segment;
}

int Machine::release(int selector) {
  std::lock_guard<std::mutex> lock(mutex_);
  // The range is checked before the cast, which would otherwise cut 0x10020 down to 0x0020 and
  // could free some other block.
  if (selector < 0 || selector > 0xFFFF || !allocator_.release(static_cast<uint16_t>(selector))) {
    fault("free dos memory", "selector=" + hexValue(static_cast<uint32_t>(selector), 4));
    return -1;
  }
  trace_.add("free dos memory", "selector=" + hexValue(selector, 4), false);
  return 0;
}

int Machine::interrupt(int vector, __dpmi_regs* regs) {
  // A copy of the list, so that a handler which adds another one does not disturb the loop below;
  // the new one is first asked at the next interrupt.
  std::vector<InterruptHandler> handlers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (vector < 0 || vector > 0xFF || !regs) {
      fault("real-mode interrupt", "vector=" + std::to_string(vector));
      return -1;
    }
    auto found = interruptHandlers_.find(vector);
    if (found != interruptHandlers_.end()) handlers = found->second;
  }
  // Handlers run unlocked: they read and write memory through the host's
  // functions, which take the lock themselves.
  const std::string call = "int " + hexValue(vector, 2) + "h";
  const std::string in = describeRegisters(*regs);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Kept aside for endRun: when a handler ends the process, finishInterrupt is never reached,
    // and this entry is what the trace shows of the call.
    interruptInFlight_ = TraceEntry{call, in + " -> does not return", false};
  }
  for (const InterruptHandler& handler : handlers) {
    // Each handler gets a fresh copy, so changes made by one that then returns false reach neither
    // the next handler nor the caller.
    __dpmi_regs answer = *regs;
    if (handler(answer)) {
      *regs = answer;
      // The keyboard's answers may be typed secrets: only the question goes
      // into the trace.
      std::string detail = vector == 0x16 ? in : in + " -> " + describeRegisters(answer);
      finishInterrupt(call, detail);
      return 0;
    }
  }
  // An interrupt nobody answers still succeeds with 0; -1 is kept for a bad vector or a null
  // block.
  finishInterrupt(call, in + " -> not answered");
  return 0;
}

void Machine::finishInterrupt(const std::string& call, const std::string& detail) {
  std::lock_guard<std::mutex> lock(mutex_);
  interruptInFlight_.reset();
  trace_.add(call, detail, false);
}

// Runs the handler stored for CS:IP. Unlike interrupt, it lets the handler work on the caller's
// registers directly, as there is no next handler to fall back to.
int Machine::farCall(const char* call, __dpmi_regs* regs, int stackWords, const void* stackData) {
  FarCallHandler handler;
  std::vector<uint16_t> stack;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!regs || stackWords < 0 || stackWords > MaxStackWords || (stackWords > 0 && !stackData)) {
      fault(call, "bad arguments, stack words=" + std::to_string(stackWords));
      return -1;
    }
    auto found = farHandlers_.find(farKey(regs->x.cs, regs->x.ip));
    if (found == farHandlers_.end()) {
      fault(call, hexValue(regs->x.cs, 4) + ":" + hexValue(regs->x.ip, 4) + " has no code");
      return -1;
    }
    handler = found->second;
    stack.resize(static_cast<size_t>(stackWords));
    // Each word takes 2 bytes, and the copy leaves the caller's stack data untouched whatever the
    // handler does.
    if (stackWords > 0) std::memcpy(stack.data(), stackData, stack.size() * 2);
  }
  std::string detail = hexValue(regs->x.cs, 4) + ":" + hexValue(regs->x.ip, 4);
  for (uint16_t word : stack) detail += " " + hexValue(word, 4);
  // Traced before the handler runs, since one such as the reset vector's may end the process and
  // not come back.
  addTrace(call, detail, false);
  handler(*regs, stack);
  return 0;
}

bool Machine::hostRead(uint32_t address, void* out, size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  return memory_.read(address, out, length);
}

bool Machine::hostWrite(uint32_t address, const void* data, size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  return memory_.write(address, data, length);
}

DosMemoryInUse Machine::dosMemoryInUse() {
  std::lock_guard<std::mutex> lock(mutex_);
  return DosMemoryInUse{allocator_.blockCount(), allocator_.paragraphsInUse()};
}

std::vector<TraceEntry> Machine::traceEntries() {
  std::lock_guard<std::mutex> lock(mutex_);
  return trace_.entries();
}

size_t Machine::traceDropped() {
  std::lock_guard<std::mutex> lock(mutex_);
  return trace_.dropped();
}

MemoryCounters Machine::counters() {
  std::lock_guard<std::mutex> lock(mutex_);
  return counters_;
}

// Replaces the earlier region and starts its count afresh; a length of 0 switches watching off.
void Machine::watch(uint32_t address, size_t length) {
  std::lock_guard<std::mutex> lock(mutex_);
  watchStart_ = address;
  watchLength_ = length;
  watchedWrites_ = 0;
}

uint64_t Machine::watchedWrites() {
  std::lock_guard<std::mutex> lock(mutex_);
  return watchedWrites_;
}

void Machine::addHandler(int vector, InterruptHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  interruptHandlers_[vector].push_back(std::move(handler));
}

void Machine::setFarHandler(uint16_t segment, uint16_t offset, FarCallHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  farHandlers_[farKey(segment, offset)] = std::move(handler);
}

void Machine::clearFarHandler(uint16_t segment, uint16_t offset) {
  std::lock_guard<std::mutex> lock(mutex_);
  farHandlers_.erase(farKey(segment, offset));
}

void Machine::addTrace(const std::string& call, const std::string& detail, bool isFault) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (isFault) {
    // Goes through fault so that the counter and stderr see it as well as the trace.
    fault(call, detail);
  } else {
    trace_.add(call, detail, false);
  }
}

void Machine::setRunEndHandler(RunEndHandler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  runEnd_ = std::move(handler);
}

// Completes the trace first and then calls the host's handler without the lock, so that the
// handler can still read the trace before it ends the process.
void Machine::endRun(RunEnd end) {
  RunEndHandler handler;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    handler = runEnd_;
    if (interruptInFlight_) {
      // Puts the interrupt that led here ahead of the "power off" or "reboot" line. If the handler
      // returns, finishInterrupt later adds a second entry with the actual answer.
      trace_.add(interruptInFlight_->call, interruptInFlight_->detail, false);
      interruptInFlight_.reset();
    }
  }
  addTrace(end == RunEnd::PowerOff ? "power off" : "reboot", "the run ends", false);
  if (handler) handler(end);
}

void Machine::notePowerOffRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++powerOffRequests_;
}

void Machine::noteResetRequest() {
  std::lock_guard<std::mutex> lock(mutex_);
  ++resetRequests_;
}

unsigned Machine::powerOffRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return powerOffRequests_;
}

unsigned Machine::resetRequests() {
  std::lock_guard<std::mutex> lock(mutex_);
  return resetRequests_;
}

void Machine::queueKey(uint16_t key) {
  std::lock_guard<std::mutex> lock(mutex_);
  keys_.push_back(key);
}

// With `take` false the key stays at the front, so asking whether a key waits and then reading it
// gives the same key.
std::optional<uint16_t> Machine::peekKey(bool take) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (keys_.empty()) return std::nullopt;
  uint16_t key = keys_.front();
  if (take) keys_.pop_front();
  return key;
}

void Machine::setArguments(const std::vector<std::string>& arguments) {
  std::lock_guard<std::mutex> lock(mutex_);
  arguments_ = arguments;
  argumentPointers_.clear();
  // The pointers lead into arguments_ itself, so they are collected only after the copy is
  // complete. A later call invalidates the vector and strings the module may have kept from
  // before.
  for (std::string& argument : arguments_) argumentPointers_.push_back(argument.data());
  argumentPointers_.push_back(nullptr);
  __crt0_argc = static_cast<int>(arguments_.size());
  __crt0_argv = argumentPointers_.data();
}

long Machine::clockTicks() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (frozenTicks_) return *frozenTicks_;
  auto elapsed = std::chrono::steady_clock::now() - clockStart_;
  auto micros = std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
  // Multiplying before dividing keeps the fraction of a second: 2,500,000 microseconds give 227
  // ticks, with the half tick dropped.
  return static_cast<long>(micros * DOS_CLOCKS_PER_SEC / 1000000);
}

void Machine::freezeClock(long ticks) {
  std::lock_guard<std::mutex> lock(mutex_);
  frozenTicks_ = ticks;
}

void Machine::advanceClock(long ticks) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (frozenTicks_) {
    *frozenTicks_ += ticks;
  } else {
    // A running clock has no stored tick count, so its start is moved back instead: 91 ticks make
    // it one second earlier.
    clockStart_ -= std::chrono::microseconds(ticks * 1000000 / DOS_CLOCKS_PER_SEC);
  }
}

void Machine::runClock() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!frozenTicks_) return;
  // Carry on from the frozen value rather than jumping to wall time.
  long ticks = *frozenTicks_;
  frozenTicks_.reset();
  // A clock frozen at 182 ticks gets a start two seconds before now, so the next reading goes on
  // from 182.
  clockStart_ = std::chrono::steady_clock::now() -
                std::chrono::microseconds(ticks * 1000000 / DOS_CLOCKS_PER_SEC);
}

}  // namespace dos_sim
