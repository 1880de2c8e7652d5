// The clock of the timeouts: milliseconds from the runtime's tick clock,
// which counts 91 ticks per second.
#ifndef VELMORA_CORE_COMMON_TIMEOUT_CLOCK_H
#define VELMORA_CORE_COMMON_TIMEOUT_CLOCK_H

#include <cstdint>

namespace Common {

std::uint64_t NowMilliseconds();

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_TIMEOUT_CLOCK_H
