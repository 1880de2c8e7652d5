/*
 * Checks that an event lets one Wait through however often, or from however many threads, Signal
 * was called before it.
 */
#include "processor/events/one_shot_event.h"
#include "tests/processor/threads_at_once.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Processor::OneShotEvent;

TEST(OneShotEventTest, SignallingTwiceWakesOnce) {
  OneShotEvent event;
  EXPECT_FALSE(event.IsSignalled());
  EXPECT_FALSE(event.Wait(0));
  event.Signal();
  event.Signal();
  EXPECT_TRUE(event.IsSignalled());
  EXPECT_TRUE(event.Wait(0));
  EXPECT_FALSE(event.Wait(0));
}

TEST(OneShotEventTest, SimultaneousSignalsReleaseOnce) {
  for (int round = 0; round < 20; ++round) {
    OneShotEvent event;
    velmora_test::RunAtOnce(6, [&](int) { event.Signal(); });
    ASSERT_TRUE(event.Wait(0)) << round;
    ASSERT_FALSE(event.Wait(0)) << round;
  }
}

TEST(OneShotEventTest, SignalWakesAWaitingThread) {
  OneShotEvent event;
  std::atomic<bool> woke{false};
  std::thread waiter([&] {
    event.Wait();
    woke = true;
  });
  // The signal may come before the thread reaches Wait. It is kept until a Wait takes it, so join
  // returns in either order.
  event.Signal();
  waiter.join();
  EXPECT_TRUE(woke.load());
}

} // namespace
