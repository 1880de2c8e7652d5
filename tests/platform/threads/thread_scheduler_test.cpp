/*
 * Runs the scheduler's C-style calls for threads, events, semaphores and mutexes, and checks their
 * results by return value: 1 for success, 0 for refusal or timeout, and a handle of 0 for a failed
 * creation. Tests that need a thread to stay alive hold it on an event through GatedThread and let
 * it go when they are done. The threads_sim calls give counts of live threads and events and make
 * creations fail on request. Those counts cover the whole process, so tests compare them with a
 * value taken at their start.
 */
#include "platform/threads/thread_scheduler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "platform/threads/control/scheduler_control.h"

namespace {

// The argument is a number carried in the pointer itself, not an address. The function ends at
// once with that number as exit code, so asArgument(3) gives 3.
uint32_t returnArgument(void* argument) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(argument));
}

// A thread function that runs until its gate event is set.
uint32_t waitForGate(void* gate) {
  // The pointer holds the event's handle, put there by asArgument. The 77 returned afterwards lets
  // a test tell a normal end from a forced one.
  ThreadSchedulerInfiniteWaitForEvent(static_cast<ThreadSchedulerHandle>(
      reinterpret_cast<uintptr_t>(gate)));
  return 77;
}

// Goes through uintptr_t because a 32-bit handle and a pointer may differ in size.
void* asArgument(uint32_t value) { return reinterpret_cast<void*>(uintptr_t{value}); }

// A thread that stays alive until release() is called, deleted on scope end.
class GatedThread {
 public:
  // The event is manual reset and starts clear, so once set it stays set. release() may therefore
  // come before the thread starts waiting, or be called more than once.
  GatedThread() : gate_(ThreadSchedulerCreateEvent(1, 0)) {
    handle_ = ThreadSchedulerCreateThread(waitForGate, asArgument(gate_),
                                          ThreadSchedulerNormalPriority);
  }
  // The order matters: the wait would hang without the release, and the event may be deleted only
  // after the thread that waits on it has ended. A release done earlier by the test does no harm.
  ~GatedThread() {
    release();
    ThreadSchedulerInfiniteWaitForThreadTermination(handle_);
    ThreadSchedulerDeleteThread(handle_);
    ThreadSchedulerDeleteEvent(gate_);
  }
  void release() { ThreadSchedulerSetEvent(gate_); }
  ThreadSchedulerHandle handle() const { return handle_; }

 private:
  ThreadSchedulerHandle gate_;
  ThreadSchedulerHandle handle_;
};

TEST(ThreadScheduler, HandlesAreDistinctAndNeverTheMarkerValues) {
  std::set<ThreadSchedulerHandle> seen;
  for (int i = 0; i < 100; ++i) {
    ThreadSchedulerHandle handles[] = {ThreadSchedulerCreateMutex(),
                                       ThreadSchedulerCreateEvent(0, 0),
                                       ThreadSchedulerCreateSemaphore(0, 1)};
    for (ThreadSchedulerHandle handle : handles) {
      EXPECT_NE(handle, 0u);
      EXPECT_NE(handle, 0xFFFFFFFFu);
      // The handles of earlier rounds are already deleted but stay in the set, so all 300 values
      // must differ: a deleted handle's value does not come back within this run.
      EXPECT_TRUE(seen.insert(handle).second);
    }
    ThreadSchedulerDeleteMutex(handles[0]);
    ThreadSchedulerDeleteEvent(handles[1]);
    ThreadSchedulerDeleteSemaphore(handles[2]);
  }
}

TEST(ThreadScheduler, CallsOnBadOrForeignHandlesFail) {
  // Manual reset and already set, so a later wait of 0 succeeds only if the event is still alive
  // and still set.
  const ThreadSchedulerHandle event = ThreadSchedulerCreateEvent(1, 1);
  const ThreadSchedulerHandle deleted = ThreadSchedulerCreateMutex();
  ThreadSchedulerDeleteMutex(deleted);
  uint32_t code = 5;
  // Covers three kinds of bad handle: zero, all bits set, and one that was valid until its mutex
  // was deleted.
  for (ThreadSchedulerHandle bad : {0u, 0xFFFFFFFFu, deleted}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(ThreadSchedulerLockMutex(bad), 0);
    EXPECT_EQ(ThreadSchedulerSetEvent(bad), 0);
    EXPECT_EQ(ThreadSchedulerWaitForEvent(bad, 0), 0);
    // The infinite waits have to return at once for a bad handle, otherwise the test would hang
    // here.
    EXPECT_EQ(ThreadSchedulerInfiniteWaitForEvent(bad), 0);
    EXPECT_EQ(ThreadSchedulerReleaseSemaphore(bad, 1), 0);
    EXPECT_EQ(ThreadSchedulerGetThreadId(bad), 0u);
    EXPECT_EQ(ThreadSchedulerInfiniteWaitForThreadTermination(bad), 0);
    EXPECT_EQ(ThreadSchedulerGetThreadExitCode(bad, &code), 0);
    EXPECT_EQ(ThreadSchedulerDeleteThread(bad), 0);
  }
  // A handle of one kind is not accepted as another.
  EXPECT_EQ(ThreadSchedulerLockMutex(event), 0);
  EXPECT_EQ(ThreadSchedulerDeleteMutex(event), 0);
  EXPECT_EQ(ThreadSchedulerWaitForEvent(event, 0), 1);
  // No failed call wrote to the output: the 5 from the start is still there.
  EXPECT_EQ(code, 5u);
  ThreadSchedulerDeleteEvent(event);
}

TEST(ThreadScheduler, ThreadRunsAndReportsItsExitCodeAndId) {
  std::atomic<uint32_t> idInside{0};
  // A lambda without captures converts to the plain function pointer the call expects, so the
  // result travels through the argument.
  auto recordId = [](void* out) -> uint32_t {
    static_cast<std::atomic<uint32_t>*>(out)->store(ThreadSchedulerGetCurrentThreadId());
    return 1234;
  };
  ThreadSchedulerHandle thread =
      ThreadSchedulerCreateThread(recordId, &idInside, ThreadSchedulerNormalPriority);
  ASSERT_NE(thread, 0u);
  const uint32_t id = ThreadSchedulerGetThreadId(thread);
  EXPECT_EQ(ThreadSchedulerInfiniteWaitForThreadTermination(thread), 1);
  uint32_t code = 0;
  // The handle outlives its thread: the exit code can be read after the end, until the handle is
  // deleted.
  EXPECT_EQ(ThreadSchedulerGetThreadExitCode(thread, &code), 1);
  EXPECT_EQ(code, 1234u);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(idInside.load(), id);
  EXPECT_NE(id, ThreadSchedulerGetCurrentThreadId());
  EXPECT_EQ(ThreadSchedulerDeleteThread(thread), 1);
}

TEST(ThreadScheduler, EveryThreadHasANonZeroIdOfItsOwn) {
  const uint32_t mainId = ThreadSchedulerGetCurrentThreadId();
  EXPECT_NE(mainId, 0u);
  EXPECT_EQ(ThreadSchedulerGetCurrentThreadId(), mainId);
  uint32_t foreignId = 0;
  // This thread was not made by the scheduler and still gets an id. The join makes the write to
  // foreignId visible here.
  std::thread([&] { foreignId = ThreadSchedulerGetCurrentThreadId(); }).join();
  EXPECT_NE(foreignId, 0u);
  EXPECT_NE(foreignId, mainId);
}

TEST(ThreadScheduler, RunningThreadCannotBeTerminatedOrWaitedForWithinALimit) {
  GatedThread running;
  uint32_t code = 9;
  EXPECT_EQ(ThreadSchedulerWaitForThreadTermination(running.handle(), 0), 0);
  EXPECT_EQ(ThreadSchedulerWaitForThreadTermination(running.handle(), 10), 0);
  // Terminating a running thread is refused, not carried out. The exit code is not available
  // either, and code keeps its 9.
  EXPECT_EQ(ThreadSchedulerTerminateThread(running.handle(), 5), 0);
  EXPECT_EQ(ThreadSchedulerGetThreadExitCode(running.handle(), &code), 0);
  EXPECT_EQ(code, 9u);

  // The refused thread goes on to its own end, with its own exit code.
  running.release();
  EXPECT_EQ(ThreadSchedulerInfiniteWaitForThreadTermination(running.handle()), 1);
  // For a thread that has ended the call succeeds but changes nothing: the exit code stays 77 and
  // does not become the 5 passed here.
  EXPECT_EQ(ThreadSchedulerTerminateThread(running.handle(), 5), 1);
  EXPECT_EQ(ThreadSchedulerGetThreadExitCode(running.handle(), &code), 1);
  EXPECT_EQ(code, 77u);
}

TEST(ThreadScheduler, ThreadWaitingForItselfReturnsAtOnce) {
  struct Self {
    std::atomic<ThreadSchedulerHandle> handle{0};
    // Holds the thread back until its own handle has been stored, since it may start running
    // before the creating call has returned.
    ThreadSchedulerHandle ready = ThreadSchedulerCreateEvent(1, 0);
  } self;
  auto waitForSelf = [](void* argument) -> uint32_t {
    auto* self = static_cast<Self*>(argument);
    ThreadSchedulerInfiniteWaitForEvent(self->ready);
    // Both waits must return 0, which gives an exit code of 0. A success of the first would add 1
    // and of the second 10, so the code tells which one went wrong.
    return ThreadSchedulerInfiniteWaitForThreadTermination(self->handle) +
           10 * ThreadSchedulerWaitForThreadTermination(self->handle, 100000);
  };
  self.handle = ThreadSchedulerCreateThread(waitForSelf, &self, ThreadSchedulerNormalPriority);
  ThreadSchedulerSetEvent(self.ready);
  ASSERT_EQ(ThreadSchedulerInfiniteWaitForThreadTermination(self.handle), 1);
  uint32_t code = 99;
  ThreadSchedulerGetThreadExitCode(self.handle, &code);
  EXPECT_EQ(code, 0u);
  ThreadSchedulerDeleteThread(self.handle);
  ThreadSchedulerDeleteEvent(self.ready);
}

TEST(ThreadScheduler, PrioritiesAreRecordedWithinTheRange) {
  GatedThread thread;
  EXPECT_EQ(ThreadSchedulerGetThreadPriority(thread.handle()), 16u);
  struct Case {
    uint32_t priority;
    bool accepted;
  } cases[] = {{1, true}, {15, true}, {31, true}, {0, false}, {32, false}, {0xFFFFFFFF, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.priority);
    // A refused priority must leave the last accepted one: after 31, the attempts with 0, 32 and
    // 0xFFFFFFFF all still read 31.
    const uint32_t before = ThreadSchedulerGetThreadPriority(thread.handle());
    EXPECT_EQ(ThreadSchedulerSetThreadPriority(thread.handle(), c.priority), c.accepted ? 1 : 0);
    EXPECT_EQ(ThreadSchedulerGetThreadPriority(thread.handle()), c.accepted ? c.priority : before);
    // Creation keeps to the same range of 1 to 31, and outside it returns the handle 0.
    ThreadSchedulerHandle made = ThreadSchedulerCreateThread(returnArgument, nullptr, c.priority);
    EXPECT_EQ(made != 0, c.accepted) << "creation at that priority";
    if (made != 0) {
      EXPECT_EQ(ThreadSchedulerGetThreadPriority(made), c.priority);
      ThreadSchedulerInfiniteWaitForThreadTermination(made);
      ThreadSchedulerDeleteThread(made);
    }
  }
}

TEST(ThreadScheduler, FailedCreationsAreCountedOffAndLeaveNoThread) {
  const uint32_t aliveBefore = threads_sim::threadsAlive();
  // Exactly the next two creations fail. The third, below, must work again without a reset.
  threads_sim::failNextThreadCreations(2);
  EXPECT_EQ(ThreadSchedulerCreateThread(returnArgument, nullptr, 16), 0u);
  EXPECT_EQ(ThreadSchedulerCreateThread(returnArgument, nullptr, 16), 0u);
  EXPECT_EQ(threads_sim::threadsAlive(), aliveBefore);

  ThreadSchedulerHandle thread = ThreadSchedulerCreateThread(returnArgument, asArgument(3), 16);
  ASSERT_NE(thread, 0u);
  ThreadSchedulerInfiniteWaitForThreadTermination(thread);
  // The count has dropped by the time the wait returns, although the handle is not deleted yet.
  EXPECT_EQ(threads_sim::threadsAlive(), aliveBefore);
  ThreadSchedulerDeleteThread(thread);
}

TEST(ThreadScheduler, ThreadsAliveCountsRunningThreads) {
  const uint32_t before = threads_sim::threadsAlive();
  {
    GatedThread first, second;
    EXPECT_EQ(threads_sim::threadsAlive(), before + 2);
    first.release();
    ThreadSchedulerInfiniteWaitForThreadTermination(first.handle());
    // Counts threads, not handles: first still has its handle but has ended, so only second is
    // left.
    EXPECT_EQ(threads_sim::threadsAlive(), before + 1);
  }
  EXPECT_EQ(threads_sim::threadsAlive(), before);
}

TEST(ThreadScheduler, DeletingTheHandleOfARunningThreadLetsItFinish) {
  ThreadSchedulerHandle gate = ThreadSchedulerCreateEvent(1, 0);
  const uint32_t before = threads_sim::threadsAlive();
  ThreadSchedulerHandle thread = ThreadSchedulerCreateThread(waitForGate, asArgument(gate), 16);
  EXPECT_EQ(ThreadSchedulerDeleteThread(thread), 1);
  // The handle is dead at once, though the thread behind it is still waiting at its gate.
  EXPECT_EQ(ThreadSchedulerGetThreadId(thread), 0u);
  ThreadSchedulerSetEvent(gate);
  while (threads_sim::threadsAlive() != before) ThreadSchedulerSleep(1);
  // With the handle gone the thread cannot be waited for, so the loop above polls the count.
  // Deleting the gate sooner could take the event away from a thread still using it.
  ThreadSchedulerDeleteEvent(gate);
}

TEST(ThreadScheduler, EventsFollowTheirResetMode) {
  struct Case {
    int manual;
    int initiallySet;
    int firstWait, secondWait;
  } cases[] = {
      {0, 0, 0, 0},  // auto reset, clear
      {0, 1, 1, 0},  // auto reset: one waiter takes the signal
      {1, 0, 0, 0},  // manual reset, clear
      {1, 1, 1, 1},  // manual reset stays set
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "manual " << c.manual << " set " << c.initiallySet);
    ThreadSchedulerHandle event = ThreadSchedulerCreateEvent(c.manual, c.initiallySet);
    EXPECT_EQ(ThreadSchedulerWaitForEvent(event, 0), c.firstWait);
    EXPECT_EQ(ThreadSchedulerWaitForEvent(event, 0), c.secondWait);
    // Set and reset with no wait between them: the signal must be gone in both modes.
    ThreadSchedulerSetEvent(event);
    ThreadSchedulerResetEvent(event);
    EXPECT_EQ(ThreadSchedulerWaitForEvent(event, 0), 0) << "reset clears";
    ThreadSchedulerDeleteEvent(event);
  }
}

TEST(ThreadScheduler, EventWakesAWaiterOnAnotherThread) {
  ThreadSchedulerHandle event = ThreadSchedulerCreateEvent(0, 0);
  int woken = 0;
  std::thread waiter([&] { woken = ThreadSchedulerInfiniteWaitForEvent(event); });
  // May run before the waiter has begun to wait. The signal is kept until someone takes it, so the
  // test does not depend on which comes first.
  ThreadSchedulerSetEvent(event);
  waiter.join();
  EXPECT_EQ(woken, 1);
  // Auto reset: the waiter's return used up the signal.
  EXPECT_EQ(ThreadSchedulerWaitForEvent(event, 0), 0);
  ThreadSchedulerDeleteEvent(event);
}

TEST(ThreadScheduler, EventCountersFollowCreationAndDeletion) {
  const uint64_t created = threads_sim::eventsCreated();
  const uint32_t alive = threads_sim::eventsAlive();
  ThreadSchedulerHandle a = ThreadSchedulerCreateEvent(0, 0);
  ThreadSchedulerHandle b = ThreadSchedulerCreateEvent(1, 0);
  EXPECT_EQ(threads_sim::eventsCreated() - created, 2u);
  EXPECT_EQ(threads_sim::eventsAlive() - alive, 2u);
  ThreadSchedulerDeleteEvent(a);
  ThreadSchedulerDeleteEvent(b);
  EXPECT_EQ(threads_sim::eventsAlive(), alive);
}

TEST(ThreadScheduler, SemaphoreNeverPassesItsMaximum) {
  // A start count above the maximum is refused, and so is a maximum of 0.
  EXPECT_EQ(ThreadSchedulerCreateSemaphore(3, 2), 0u);
  EXPECT_EQ(ThreadSchedulerCreateSemaphore(0, 0), 0u);
  ThreadSchedulerHandle semaphore = ThreadSchedulerCreateSemaphore(1, 3);
  // A release that would pass the maximum is refused as a whole: 1 + 3 is 4, above 3. Adding
  // 0xFFFFFFFF in 32 bits would wrap round to 0 and seem to fit, so it is tried as well.
  EXPECT_EQ(ThreadSchedulerReleaseSemaphore(semaphore, 3), 0);
  EXPECT_EQ(ThreadSchedulerReleaseSemaphore(semaphore, 0), 0);
  EXPECT_EQ(ThreadSchedulerReleaseSemaphore(semaphore, 0xFFFFFFFF), 0);
  EXPECT_EQ(ThreadSchedulerReleaseSemaphore(semaphore, 2), 1);
  // 1 + 2 gives 3, so exactly three waits succeed and the fourth fails, which also shows that the
  // refused releases added nothing.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ThreadSchedulerWaitForSemaphore(semaphore, 0), 1);
  EXPECT_EQ(ThreadSchedulerWaitForSemaphore(semaphore, 0), 0);
  ThreadSchedulerDeleteSemaphore(semaphore);
}

TEST(ThreadScheduler, MutexRefusesUnlockByAThreadThatDoesNotOwnIt) {
  ThreadSchedulerHandle mutex = ThreadSchedulerCreateMutex();
  EXPECT_EQ(ThreadSchedulerUnlockMutex(mutex), 0) << "not locked at all";
  ASSERT_EQ(ThreadSchedulerLockMutex(mutex), 1);
  // -1 is neither result of the call, so a 0 afterwards was returned by the unlock on the other
  // thread.
  int foreignUnlock = -1;
  std::thread([&] { foreignUnlock = ThreadSchedulerUnlockMutex(mutex); }).join();
  EXPECT_EQ(foreignUnlock, 0);
  // The owner can still unlock, so the refused attempt left the mutex locked and its owner
  // unchanged.
  EXPECT_EQ(ThreadSchedulerUnlockMutex(mutex), 1);
  ThreadSchedulerDeleteMutex(mutex);
}

}  // namespace
