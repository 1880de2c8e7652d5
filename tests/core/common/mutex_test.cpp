/*
 * Exercises the mutex, event, semaphore and thread id wrappers in Common against the scheduler
 * beneath them. The free functions change the caller's handle variable: creation fills it in and
 * deletion clears it to 0, so a test that needs the old value copies it beforehand. Where two
 * threads take part, events or joins give the order, not timing.
 */
#include "core/common/mutex.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/common/event.h"
#include "core/common/semaphore.h"
#include "core/common/thread_id.h"
#include "platform/threads/control/scheduler_control.h"
#include "platform/threads/thread_scheduler.h"

namespace {

TEST(Mutex, ManyThreadsIncrementingUnderTheMutexLoseNothing) {
  constexpr int kThreads = 8;
  constexpr int kIncrements = 5000;
  Common::Mutex mutex;
  // A plain long on purpose: two unguarded increments could overlap and lose one. With the mutex
  // the total must be 8 * 5000 = 40000.
  long counter = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kIncrements; ++i) {
        Common::MutexLock lock(mutex);
        ++counter;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(counter, long{kThreads} * kIncrements);
}

TEST(Mutex, FreeFunctionsKeepTheHandleVariable) {
  Common::MutexHandle handle = 0;
  EXPECT_EQ(Common::CreateMutex(handle), handle);
  EXPECT_NE(handle, 0u);
  EXPECT_TRUE(Common::LockMutex(handle));
  EXPECT_TRUE(Common::UnlockMutex(handle));
  // DeleteMutex zeroes the variable, so this copy is what lets the test try the dead handle
  // afterwards.
  const Common::MutexHandle old = handle;
  Common::DeleteMutex(handle);
  EXPECT_EQ(handle, 0u);
  EXPECT_FALSE(Common::LockMutex(old)) << "the deleted mutex is gone";
  Common::DeleteMutex(handle);  // a cleared handle is left alone
}

TEST(Event, FreeFunctionsFollowTheResetMode) {
  const uint32_t alive = threads_sim::eventsAlive();
  Common::EventHandle manual = 0, automatic = 0;
  Common::CreateEvent(manual, true, false);
  Common::CreateEvent(automatic, false, true);
  EXPECT_FALSE(Common::WaitEvent(manual, 0));
  EXPECT_TRUE(Common::WaitEvent(automatic, 0));
  EXPECT_FALSE(Common::WaitEvent(automatic, 0)) << "an auto-reset event clears on release";
  Common::SetEvent(manual);
  EXPECT_TRUE(Common::WaitEventInfinite(manual));
  EXPECT_TRUE(Common::WaitEvent(manual, 0)) << "a manual-reset event stays set";
  Common::ResetEvent(manual);
  EXPECT_FALSE(Common::WaitEvent(manual, 1));
  Common::DeleteEvent(manual);
  Common::DeleteEvent(automatic);
  EXPECT_EQ(manual, 0u);
  EXPECT_EQ(threads_sim::eventsAlive(), alive);
}

TEST(Event, SetOnOneThreadReleasesAWaiterOnAnother) {
  Common::Event ready(false, false);
  Common::Event answer(false, false);
  std::thread waiter([&] {
    ready.Wait();
    answer.Set();
  });
  // May run before the waiter reaches Wait. The event stays set until a wait consumes it, so
  // neither order can hang.
  ready.Set();
  EXPECT_TRUE(answer.Wait());
  waiter.join();
}

TEST(Semaphore, ReleaseIsRefusedPastTheMaximum) {
  ThreadSchedulerHandle semaphore = ThreadSchedulerCreateSemaphore(0, 2);
  EXPECT_TRUE(Common::ReleaseSemaphore(semaphore));
  // The count is 1 of at most 2, and adding 2 would make 3. The request is refused whole, leaving
  // 1, so one more release fits and exactly two of the three waits below succeed.
  EXPECT_FALSE(Common::ReleaseSemaphore(semaphore, 2));
  EXPECT_TRUE(Common::ReleaseSemaphore(semaphore));
  EXPECT_EQ(ThreadSchedulerWaitForSemaphore(semaphore, 0), 1);
  EXPECT_EQ(ThreadSchedulerWaitForSemaphore(semaphore, 0), 1);
  EXPECT_EQ(ThreadSchedulerWaitForSemaphore(semaphore, 0), 0);
  ThreadSchedulerDeleteSemaphore(semaphore);
  EXPECT_FALSE(Common::ReleaseSemaphore(semaphore));
}

TEST(ThreadId, IsStableAndDistinctPerThread) {
  const Common::ThreadId mine = Common::GetCurrentThreadId();
  EXPECT_NE(mine, 0u);
  EXPECT_EQ(Common::GetCurrentThreadId(), mine);
  EXPECT_EQ(ThreadSchedulerGetCurrentThreadId(), mine);
  Common::ThreadId other = 0;
  // The join completes before other is read, so the plain variable needs no lock.
  std::thread([&] { other = Common::GetCurrentThreadId(); }).join();
  EXPECT_NE(other, 0u);
  EXPECT_NE(other, mine);
}

}  // namespace
