/*
 * Passes event calls on to the thread scheduler: flags go in as 1 or 0, and its integer results
 * come back as bool, true for anything but 0.
 */
#include "core/common/event.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

EventHandle CreateEvent(EventHandle& handle, bool manualReset, bool initiallySet) {
  handle = ThreadSchedulerCreateEvent(manualReset ? 1 : 0, initiallySet ? 1 : 0);
  return handle;
}

bool SetEvent(EventHandle handle) { return ThreadSchedulerSetEvent(handle) != 0; }

bool ResetEvent(EventHandle handle) { return ThreadSchedulerResetEvent(handle) != 0; }

bool WaitEvent(EventHandle handle, std::uint32_t milliseconds) {
  return ThreadSchedulerWaitForEvent(handle, milliseconds) != 0;
}

bool WaitEventInfinite(EventHandle handle) {
  return ThreadSchedulerInfiniteWaitForEvent(handle) != 0;
}

void DeleteEvent(EventHandle& handle) {
  // Since the handle is cleared below, a second call on the same variable ends here.
  if (handle == 0) return;
  ThreadSchedulerDeleteEvent(handle);
  handle = 0;
}

}  // namespace Common
