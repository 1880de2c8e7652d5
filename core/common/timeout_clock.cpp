/*
 * Scales runtime ticks to milliseconds.
 */
#include "core/common/timeout_clock.h"

#include "platform/dos/runtime.h"

namespace Common {

std::uint64_t NowMilliseconds() {
  // Multiplying first keeps fractions: 1 tick gives 10, not 0.
  return static_cast<std::uint64_t>(dos_clock()) * 1000 / DOS_CLOCKS_PER_SEC;
}

}  // namespace Common
