#include "core/common/critical_section.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/common/sleep.h"
#include "core/common/thread_id.h"
#include "platform/threads/control/scheduler_control.h"

namespace {

using Common::CriticalSection;

// Waits, without a time limit of its own, until another thread has been
// counted as a waiter of `section` (it made the wait event and sleeps on it).
void waitUntilContended(const CriticalSection& section) {
  while (!section.hasWaitEvent()) Common::Sleep(1);
}

// Holds `section` until another thread waits for it, then lets that thread
// in and waits for it to leave again.
void contendOnce(CriticalSection& section) {
  section.Lock();
  std::thread waiter([&] {
    section.Lock();
    section.Unlock();
  });
  waitUntilContended(section);
  section.Unlock();
  waiter.join();
}

TEST(CriticalSection, OwnerThatEnteredThreeTimesMustLeaveThreeTimes) {
  CriticalSection section;
  std::atomic<bool> otherEntered{false};
  for (int i = 0; i < 3; ++i) section.Lock();
  EXPECT_EQ(section.recursionCount(), 3);

  std::thread other([&] {
    section.Lock();
    otherEntered = true;
    section.Unlock();
  });
  waitUntilContended(section);

  section.Unlock();
  section.Unlock();
  // Give a wrongly released section the chance to let the other thread in.
  Common::Sleep(20);
  EXPECT_FALSE(otherEntered);
  EXPECT_EQ(section.owner(), Common::GetCurrentThreadId());
  EXPECT_EQ(section.recursionCount(), 1);

  section.Unlock();
  other.join();
  EXPECT_TRUE(otherEntered);
  EXPECT_EQ(section.owner(), 0u);
}

TEST(CriticalSection, UncontendedLockingCreatesNoEvent) {
  CriticalSection section;
  const uint64_t before = threads_sim::eventsCreated();
  for (int i = 0; i < 1000; ++i) {
    section.Lock();
    section.Lock();
    section.Unlock();
    section.Unlock();
  }
  EXPECT_EQ(threads_sim::eventsCreated(), before);
  EXPECT_FALSE(section.hasWaitEvent());
}

TEST(CriticalSection, FirstContentionCreatesExactlyOneEvent) {
  const uint64_t createdBefore = threads_sim::eventsCreated();
  const uint32_t aliveBefore = threads_sim::eventsAlive();
  {
    CriticalSection section;
    contendOnce(section);

    EXPECT_EQ(threads_sim::eventsCreated() - createdBefore, 1u);
    EXPECT_TRUE(section.hasWaitEvent());
    // Later contention reuses the event.
    section.Lock();
    std::thread again([&] {
      section.Lock();
      section.Unlock();
    });
    Common::Sleep(5);
    section.Unlock();
    again.join();
    EXPECT_EQ(threads_sim::eventsCreated() - createdBefore, 1u);
  }
  // The section gives its event back when it goes.
  EXPECT_EQ(threads_sim::eventsAlive(), aliveBefore);
}

TEST(CriticalSection, ManyThreadsIncrementingUnderTheLockLoseNothing) {
  constexpr int kThreads = 8;
  constexpr int kIncrements = 20000;
  CriticalSection section;
  long counter = 0;
  const uint32_t aliveBefore = threads_sim::eventsAlive();

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < kIncrements; ++i) {
        Common::CriticalSectionLock outer(section);
        Common::CriticalSectionLock inner(section);
        ++counter;
      }
    });
  }
  for (auto& thread : threads) thread.join();

  EXPECT_EQ(counter, long{kThreads} * kIncrements);
  EXPECT_EQ(section.owner(), 0u);
  // Threads that lost the race to install an event gave theirs back.
  EXPECT_LE(threads_sim::eventsAlive() - aliveBefore, 1u);
}

TEST(CriticalSection, CloseDropsTheEventOnceNobodyWaits) {
  const uint32_t aliveBefore = threads_sim::eventsAlive();
  CriticalSection section;
  contendOnce(section);
  ASSERT_TRUE(section.hasWaitEvent());

  section.Close();
  EXPECT_FALSE(section.hasWaitEvent());
  EXPECT_EQ(threads_sim::eventsAlive(), aliveBefore);

  // A closed section still locks; the event a later contention needs is
  // dropped again by the thread that ends the waiting.
  contendOnce(section);
  EXPECT_FALSE(section.hasWaitEvent());
  EXPECT_EQ(threads_sim::eventsAlive(), aliveBefore);
}

// Closing while a thread sleeps on the event must not take the event from
// under it: the waiter still gets in, and the event goes once it is over.
TEST(CriticalSection, CloseWhileAThreadWaitsKeepsTheEventForIt) {
  const uint32_t aliveBefore = threads_sim::eventsAlive();
  CriticalSection section;
  std::atomic<bool> waiterEntered{false};
  section.Lock();
  std::thread waiter([&] {
    section.Lock();
    waiterEntered = true;
    section.Unlock();
  });
  waitUntilContended(section);

  section.Close();
  EXPECT_TRUE(section.hasWaitEvent());
  EXPECT_FALSE(waiterEntered);
  EXPECT_EQ(section.owner(), Common::GetCurrentThreadId());

  section.Unlock();
  waiter.join();
  EXPECT_TRUE(waiterEntered);
  EXPECT_EQ(section.owner(), 0u);
  EXPECT_FALSE(section.hasWaitEvent());
  EXPECT_EQ(threads_sim::eventsAlive(), aliveBefore);
}

}  // namespace
