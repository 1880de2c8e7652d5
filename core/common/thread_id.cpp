#include "core/common/thread_id.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

// A thread's id never changes, and the recursive lock asks for it on every
// entry: keep it close at hand rather than crossing into the scheduler.
ThreadId GetCurrentThreadId() {
  thread_local ThreadId id = 0;
  if (id == 0) id = ThreadSchedulerGetCurrentThreadId();
  return id;
}

}  // namespace Common
