/*
 * Releases a semaphore through the thread scheduler, whose nonzero result becomes true.
 */
#include "core/common/semaphore.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

bool ReleaseSemaphore(SemaphoreHandle handle, std::uint32_t count) {
  return ThreadSchedulerReleaseSemaphore(handle, count) != 0;
}

}  // namespace Common
