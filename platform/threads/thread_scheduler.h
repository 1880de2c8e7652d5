// The host's thread scheduler: threads, mutexes, events, semaphores, sleeping,
// priorities and thread ids, all reached through 32-bit handles.
//
// This header is the whole interface the module relies on. A handle is never
// 0 and never 0xFFFFFFFF, so callers may use both values as markers of their
// own; 0 is also what a failed creation returns. Every handle that is created
// is deleted by its creator. Calls on a handle that is unknown, already
// deleted or of another kind fail (0) and change nothing.
//
// Thread ids are non-zero for every thread of the process, the thread that
// entered the module included.
#ifndef VELMORA_PLATFORM_THREADS_THREAD_SCHEDULER_H
#define VELMORA_PLATFORM_THREADS_THREAD_SCHEDULER_H

#include <stdint.h>

extern "C" {

typedef uint32_t ThreadSchedulerHandle;
typedef uint32_t (*ThreadSchedulerThreadFunction)(void* argument);

// Scheduler priorities run from lowest to highest; a new thread normally
// starts at ThreadSchedulerNormalPriority. The scheduler records a thread's
// priority and answers it back; it does not change how often the thread runs.
enum {
  ThreadSchedulerLowestPriority = 1,
  ThreadSchedulerNormalPriority = 16,
  ThreadSchedulerHighestPriority = 31,
};

// --- Threads ---------------------------------------------------------------

// Starts `function(argument)` on a new thread at `priority`. Returns the
// thread's handle, or 0 when no thread could be made or the priority lies
// outside the scheduler's range. The thread's id is fixed from the start.
ThreadSchedulerHandle ThreadSchedulerCreateThread(ThreadSchedulerThreadFunction function,
                                                  void* argument, uint32_t priority);
// Deletes the handle. A thread that still runs is not stopped: it runs to its
// end, and its resources go when it ends.
int ThreadSchedulerDeleteThread(ThreadSchedulerHandle thread);
// Waits until the thread has ended: 1. A thread cannot wait for itself: that
// call, like one on a bad handle, returns 0 at once.
int ThreadSchedulerInfiniteWaitForThreadTermination(ThreadSchedulerHandle thread);
// Waits at most `milliseconds` (0 only looks): 1 when the thread has ended,
// 0 when it still runs (or the handle is bad, or it is the caller's own).
int ThreadSchedulerWaitForThreadTermination(ThreadSchedulerHandle thread, uint32_t milliseconds);
// Threads of this host cannot be killed safely: a thread stopped from outside
// would leave the locks it holds taken and the memory it owns lost. A running
// thread is therefore never terminated: the call refuses (0) and the thread
// goes on to its own end. A thread that has already ended needs nothing and
// the call succeeds (1); its exit code stays as it was.
int ThreadSchedulerTerminateThread(ThreadSchedulerHandle thread, uint32_t exitCode);
// The thread's id (never 0), or 0 for a bad handle.
uint32_t ThreadSchedulerGetThreadId(ThreadSchedulerHandle thread);
// 1 with the value its function returned stored in *exitCode once the thread
// has ended; 0, leaving *exitCode as it is, while it runs or for a bad handle.
int ThreadSchedulerGetThreadExitCode(ThreadSchedulerHandle thread, uint32_t* exitCode);
// Records a new priority: 1, or 0 for a priority outside the range.
int ThreadSchedulerSetThreadPriority(ThreadSchedulerHandle thread, uint32_t priority);
// The recorded priority, or 0 for a bad handle.
uint32_t ThreadSchedulerGetThreadPriority(ThreadSchedulerHandle thread);
// The calling thread's id; never 0.
uint32_t ThreadSchedulerGetCurrentThreadId(void);
// Gives up the processor for `milliseconds`; 0 gives up only the rest of the
// current time slice.
void ThreadSchedulerSleep(uint32_t milliseconds);

// --- Mutexes ---------------------------------------------------------------
// A mutex is owned by the thread that locked it and is not recursive: its
// owner must not lock it again. Unlocking by a thread that does not own it
// is refused (0).

ThreadSchedulerHandle ThreadSchedulerCreateMutex(void);
int ThreadSchedulerLockMutex(ThreadSchedulerHandle mutex);
int ThreadSchedulerUnlockMutex(ThreadSchedulerHandle mutex);
int ThreadSchedulerDeleteMutex(ThreadSchedulerHandle mutex);

// --- Events ----------------------------------------------------------------
// A manual-reset event stays set until it is reset and releases every waiter;
// an auto-reset event releases one waiter and is clear again.

ThreadSchedulerHandle ThreadSchedulerCreateEvent(int manualReset, int initiallySet);
int ThreadSchedulerSetEvent(ThreadSchedulerHandle event);
int ThreadSchedulerResetEvent(ThreadSchedulerHandle event);
// 1 when the event was set within `milliseconds` (0 only looks), else 0.
int ThreadSchedulerWaitForEvent(ThreadSchedulerHandle event, uint32_t milliseconds);
int ThreadSchedulerInfiniteWaitForEvent(ThreadSchedulerHandle event);
int ThreadSchedulerDeleteEvent(ThreadSchedulerHandle event);

// --- Semaphores ------------------------------------------------------------

// 0 when `initialCount` exceeds `maximumCount` or the maximum is 0.
ThreadSchedulerHandle ThreadSchedulerCreateSemaphore(uint32_t initialCount, uint32_t maximumCount);
// Adds `count` (at least 1): 1, or 0 with the count unchanged when the sum
// would pass the maximum.
int ThreadSchedulerReleaseSemaphore(ThreadSchedulerHandle semaphore, uint32_t count);
// Takes one unit: 1 when one was available within `milliseconds`, else 0.
int ThreadSchedulerWaitForSemaphore(ThreadSchedulerHandle semaphore, uint32_t milliseconds);
int ThreadSchedulerInfiniteWaitForSemaphore(ThreadSchedulerHandle semaphore);
int ThreadSchedulerDeleteSemaphore(ThreadSchedulerHandle semaphore);

}  // extern "C"

#endif  // VELMORA_PLATFORM_THREADS_THREAD_SCHEDULER_H
