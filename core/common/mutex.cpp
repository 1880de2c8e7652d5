/*
 * Forwards mutex calls to the thread scheduler, whose nonzero lock and unlock results become true.
 */
#include "core/common/mutex.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

MutexHandle CreateMutex(MutexHandle& handle) {
  handle = ThreadSchedulerCreateMutex();
  return handle;
}

bool LockMutex(MutexHandle handle) { return ThreadSchedulerLockMutex(handle) != 0; }

bool UnlockMutex(MutexHandle handle) { return ThreadSchedulerUnlockMutex(handle) != 0; }

void DeleteMutex(MutexHandle& handle) {
  if (handle == 0) return;
  ThreadSchedulerDeleteMutex(handle);
  // Clearing the caller's handle makes a second delete do nothing.
  handle = 0;
}

}  // namespace Common
