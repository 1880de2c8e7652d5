// Giving up the processor.
#ifndef VELMORA_CORE_COMMON_SLEEP_H
#define VELMORA_CORE_COMMON_SLEEP_H

#include <cstdint>

namespace Common {

// Sleeps for `milliseconds`; 0 gives up only the rest of the time slice.
void Sleep(std::uint32_t milliseconds);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_SLEEP_H
