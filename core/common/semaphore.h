// Releasing a scheduler semaphore that another part of the host created.
#ifndef VELMORA_CORE_COMMON_SEMAPHORE_H
#define VELMORA_CORE_COMMON_SEMAPHORE_H

#include <cstdint>

namespace Common {

using SemaphoreHandle = std::uint32_t;

// Adds `count` to the semaphore; false when that would pass its maximum
// (the count then stays as it was) or the handle names no semaphore.
bool ReleaseSemaphore(SemaphoreHandle handle, std::uint32_t count = 1);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_SEMAPHORE_H
