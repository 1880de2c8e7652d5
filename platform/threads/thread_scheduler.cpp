/*
 * Implements the C interface by turning a 32-bit handle into a shared object from the process-wide
 * table and forwarding the call to it. The lookup names the expected kind, so a mutex handle
 * passed to an event call finds nothing and gives 0. Each call holds its own shared_ptr, so an
 * object outlives the deletion of its handle for as long as a call still works on it. Waits share
 * one form of limit: a number of milliseconds, or std::nullopt for no limit.
 */
#include "platform/threads/thread_scheduler.h"

#include <chrono>
#include <system_error>
#include <thread>

#include "platform/threads/sim/scheduler_objects.h"
#include "platform/threads/sim/scheduler_state.h"

using namespace threads_sim;

namespace {

// Both ends are included: 1 and 31 pass, 0 and 32 fail. As 0 is never accepted, it stays free to
// mean a bad handle when a priority is read back.
bool validPriority(uint32_t priority) {
  return priority >= ThreadSchedulerLowestPriority && priority <= ThreadSchedulerHighestPriority;
}

// The cast in findAs is unchecked, so the object type and the ObjectKind named here must belong
// together; the same holds for the three helpers below.
std::shared_ptr<ThreadObject> findThread(ThreadSchedulerHandle handle) {
  return findAs<ThreadObject>(handles(), handle, ObjectKind::Thread);
}

std::shared_ptr<MutexObject> findMutex(ThreadSchedulerHandle handle) {
  return findAs<MutexObject>(handles(), handle, ObjectKind::Mutex);
}

std::shared_ptr<EventObject> findEvent(ThreadSchedulerHandle handle) {
  return findAs<EventObject>(handles(), handle, ObjectKind::Event);
}

std::shared_ptr<SemaphoreObject> findSemaphore(ThreadSchedulerHandle handle) {
  return findAs<SemaphoreObject>(handles(), handle, ObjectKind::Semaphore);
}

// Gives up only the table's reference. A call that found the object earlier finishes with it;
// later lookups of the handle fail.
int removeHandle(ThreadSchedulerHandle handle, ObjectKind kind) {
  return handles().remove(handle, kind) ? 1 : 0;
}

// Waiting for one's own end would never return.
int waitForThread(ThreadSchedulerHandle handle, WaitLimit limit) {
  auto thread = findThread(handle);
  // Compares ids, not handles. This works inside a scheduler thread because it adopts the object's
  // id before its function starts.
  if (!thread || thread->id() == currentThreadId()) return 0;
  return thread->waitFinished(limit) ? 1 : 0;
}

}  // namespace

extern "C" {

ThreadSchedulerHandle ThreadSchedulerCreateThread(ThreadSchedulerThreadFunction function,
                                                  void* argument, uint32_t priority) {
  if (!function || !validPriority(priority)) return 0;
  // Each unit of this counter makes one creation fail: at 2, two calls return 0 and the next goes
  // on. A failed exchange reloads `failures`, so when other threads use up the rest, the loop sees
  // 0 and ends.
  uint32_t failures = counters().threadCreationFailures.load();
  while (failures != 0) {
    if (counters().threadCreationFailures.compare_exchange_weak(failures, failures - 1)) return 0;
  }
  auto thread = std::make_shared<ThreadObject>(newThreadId(), priority);
  // Raised before the start and taken back in the handler, so a creation that fails there leaves
  // the count as it was.
  counters().threadsAlive.fetch_add(1);
  try {
    // The lambda's copy of the pointer keeps the object alive when the handle is deleted while the
    // thread runs. The std::thread is detached, so waiting goes through the object's waitFinished
    // instead of a join.
    std::thread([thread, function, argument] {
      // Must come before the function runs; otherwise its first question for an id would hand out
      // a new one that differs from the id the handle reports.
      adoptThreadId(thread->id());
      // The return value becomes the exit code. The function must not let an exception out, which
      // would end the process.
      thread->finish(function(argument));
    }).detach();
  } catch (const std::system_error&) {
    counters().threadsAlive.fetch_sub(1);
    return 0;
  }
  // The thread may already be running, or even have ended, before its handle exists, so the
  // function cannot count on its creator having stored the handle.
  return handles().add(thread);
}

int ThreadSchedulerDeleteThread(ThreadSchedulerHandle thread) {
  return removeHandle(thread, ObjectKind::Thread);
}

int ThreadSchedulerInfiniteWaitForThreadTermination(ThreadSchedulerHandle thread) {
  return waitForThread(thread, std::nullopt);
}

int ThreadSchedulerWaitForThreadTermination(ThreadSchedulerHandle thread, uint32_t milliseconds) {
  return waitForThread(thread, milliseconds);
}

int ThreadSchedulerTerminateThread(ThreadSchedulerHandle handle, uint32_t exitCode) {
  auto thread = findThread(handle);
  // Only looks at the state: 1 means that the thread had already ended by itself.
  return thread && thread->finished() ? 1 : 0;
}

uint32_t ThreadSchedulerGetThreadId(ThreadSchedulerHandle handle) {
  auto thread = findThread(handle);
  return thread ? thread->id() : 0;
}

int ThreadSchedulerGetThreadExitCode(ThreadSchedulerHandle handle, uint32_t* exitCode) {
  auto thread = findThread(handle);
  if (!thread || !exitCode) return 0;
  // The optional keeps "not ended" apart from an exit code of 0: a function that returned 0 gives
  // 1 here, with 0 stored.
  auto code = thread->exitCode();
  if (!code) return 0;
  *exitCode = *code;
  return 1;
}

int ThreadSchedulerSetThreadPriority(ThreadSchedulerHandle handle, uint32_t priority) {
  auto thread = findThread(handle);
  if (!thread || !validPriority(priority)) return 0;
  thread->setPriority(priority);
  return 1;
}

uint32_t ThreadSchedulerGetThreadPriority(ThreadSchedulerHandle handle) {
  auto thread = findThread(handle);
  return thread ? thread->priority() : 0;
}

uint32_t ThreadSchedulerGetCurrentThreadId(void) { return currentThreadId(); }

void ThreadSchedulerSleep(uint32_t milliseconds) {
  // A zero-length sleep need not give up the processor, so 0 goes to yield.
  if (milliseconds == 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

ThreadSchedulerHandle ThreadSchedulerCreateMutex(void) {
  return handles().add(std::make_shared<MutexObject>());
}

int ThreadSchedulerLockMutex(ThreadSchedulerHandle handle) {
  auto mutex = findMutex(handle);
  if (!mutex) return 0;
  // Ownership goes by thread id, so the matching unlock has to come from the same thread.
  mutex->lock(currentThreadId());
  return 1;
}

int ThreadSchedulerUnlockMutex(ThreadSchedulerHandle handle) {
  auto mutex = findMutex(handle);
  return mutex && mutex->unlock(currentThreadId()) ? 1 : 0;
}

int ThreadSchedulerDeleteMutex(ThreadSchedulerHandle mutex) {
  return removeHandle(mutex, ObjectKind::Mutex);
}

ThreadSchedulerHandle ThreadSchedulerCreateEvent(int manualReset, int initiallySet) {
  // Any non-zero int counts as true, so 2 means the same as 1.
  return handles().add(std::make_shared<EventObject>(manualReset != 0, initiallySet != 0));
}

int ThreadSchedulerSetEvent(ThreadSchedulerHandle handle) {
  auto event = findEvent(handle);
  if (!event) return 0;
  event->set();
  return 1;
}

int ThreadSchedulerResetEvent(ThreadSchedulerHandle handle) {
  auto event = findEvent(handle);
  if (!event) return 0;
  event->reset();
  return 1;
}

int ThreadSchedulerWaitForEvent(ThreadSchedulerHandle handle, uint32_t milliseconds) {
  auto event = findEvent(handle);
  // A timeout and a bad handle both give 0; the caller cannot tell them apart from the result.
  return event && event->wait(milliseconds) ? 1 : 0;
}

int ThreadSchedulerInfiniteWaitForEvent(ThreadSchedulerHandle handle) {
  auto event = findEvent(handle);
  return event && event->wait(std::nullopt) ? 1 : 0;
}

int ThreadSchedulerDeleteEvent(ThreadSchedulerHandle event) {
  return removeHandle(event, ObjectKind::Event);
}

ThreadSchedulerHandle ThreadSchedulerCreateSemaphore(uint32_t initialCount, uint32_t maximumCount) {
  // The zero test is needed on its own, since 0 of 0 would pass the comparison. An initial count
  // of 0 with a maximum of 1 is valid and starts with nothing to take.
  if (maximumCount == 0 || initialCount > maximumCount) return 0;
  return handles().add(std::make_shared<SemaphoreObject>(initialCount, maximumCount));
}

int ThreadSchedulerReleaseSemaphore(ThreadSchedulerHandle handle, uint32_t count) {
  auto semaphore = findSemaphore(handle);
  return semaphore && semaphore->release(count) ? 1 : 0;
}

int ThreadSchedulerWaitForSemaphore(ThreadSchedulerHandle handle, uint32_t milliseconds) {
  auto semaphore = findSemaphore(handle);
  return semaphore && semaphore->wait(milliseconds) ? 1 : 0;
}

int ThreadSchedulerInfiniteWaitForSemaphore(ThreadSchedulerHandle handle) {
  auto semaphore = findSemaphore(handle);
  return semaphore && semaphore->wait(std::nullopt) ? 1 : 0;
}

int ThreadSchedulerDeleteSemaphore(ThreadSchedulerHandle semaphore) {
  return removeHandle(semaphore, ObjectKind::Semaphore);
}

}  // extern "C"
