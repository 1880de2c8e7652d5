/*
 * Gets the calling thread's id from the scheduler, uncached.
 */
#include "core/common/thread_id.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

ThreadId FetchCurrentThreadId() { return ThreadSchedulerGetCurrentThreadId(); }

}  // namespace Common
