#include "core/common/timeout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/common/error.h"
#include "core/common/event.h"
#include "core/common/mutex.h"
#include "core/common/sleep.h"
#include "core/common/thread_id.h"
#include "core/common/thread_pool/thread_pool.h"
#include "platform/dos/control/pc_control.h"
#include "platform/threads/control/scheduler_control.h"

namespace {

using Common::CreateTimeout;
using Common::Timeout;

// A limit for waits that only ends a test that would otherwise hang.
constexpr uint32_t kHangLimit = 30000;

// The monitor thread may drop the last reference of a fired timeout itself,
// just after the callback; the monitor then ends on its own a moment later.
void waitUntilNoPoolJobRuns() {
  while (Common::DefaultThreadPool::Instance().activeThreadCount() != 0) Common::Sleep(1);
}

// Runs each case on a frozen runtime clock, so that deadlines are exact and
// a timeout falls due only when the test moves the clock on.
class TimeoutTest : public testing::Test {
 protected:
  void SetUp() override { dos_sim::freezeClock(91 * 1000); }
  void TearDown() override {
    threads_sim::failNextThreadCreations(0);
    dos_sim::runClock();
    waitUntilNoPoolJobRuns();
  }
  static void advanceMilliseconds(long milliseconds) {
    dos_sim::advanceClock(milliseconds * 91 / 1000 + 1);
  }
};

// Records each call of its callback: how often, on which thread, in which
// place of a shared firing order.
struct Probe {
  std::atomic<int> calls{0};
  std::atomic<Common::ThreadId> thread{0};
  std::vector<int>* order = nullptr;
  std::mutex* orderMutex = nullptr;
  int name = 0;

  static uint32_t callback(void* context) {
    auto* probe = static_cast<Probe*>(context);
    probe->thread = Common::GetCurrentThreadId();
    if (probe->order) {
      std::lock_guard<std::mutex> lock(*probe->orderMutex);
      probe->order->push_back(probe->name);
    }
    probe->calls.fetch_add(1);
    return 0;
  }
};

TEST_F(TimeoutTest, DueTimeoutsFireOnceEachInDeadlineOrder) {
  std::vector<int> order;
  std::mutex orderMutex;
  struct Planned {
    int name;
    uint32_t delay;
  } planned[] = {{300, 300}, {100, 100}, {200, 200}, {101, 100}, {0, 0}};
  std::vector<std::unique_ptr<Probe>> probes;
  std::vector<Timeout> timeouts(std::size(planned));
  for (size_t i = 0; i < std::size(planned); ++i) {
    probes.push_back(std::make_unique<Probe>());
    probes.back()->order = &order;
    probes.back()->orderMutex = &orderMutex;
    probes.back()->name = planned[i].name;
    CreateTimeout(timeouts[i], &Probe::callback, probes.back().get(), planned[i].delay, false);
  }
  advanceMilliseconds(1000);
  for (Timeout& timeout : timeouts) timeout.Wait();

  for (auto& probe : probes) EXPECT_EQ(probe->calls.load(), 1) << probe->name;
  ASSERT_EQ(order.size(), 5u);
  EXPECT_EQ(order[0], 0);
  // The two of the same deadline come in either order, before the later ones.
  EXPECT_EQ(order[1] + order[2], 201);
  EXPECT_EQ(order[3], 200);
  EXPECT_EQ(order[4], 300);
}

TEST_F(TimeoutTest, ZeroDelayFiresWithoutTheClockMoving) {
  Probe probe;
  Timeout timeout;
  CreateTimeout(timeout, &Probe::callback, &probe, 0, false);
  timeout.Wait();
  EXPECT_EQ(probe.calls.load(), 1);
  EXPECT_NE(probe.thread.load(), Common::GetCurrentThreadId());
}

TEST_F(TimeoutTest, StoppedTimeoutNeverFires) {
  Probe stopped, later;
  Timeout timeout, sentinel;
  CreateTimeout(timeout, &Probe::callback, &stopped, 100, false);
  timeout.Stop();
  // Stopping counts as done: waiting returns at once.
  timeout.Wait();
  timeout.Stop();  // a second stop changes nothing

  advanceMilliseconds(1000);
  // Fires after the stopped deadline would have, in deadline order.
  CreateTimeout(sentinel, &Probe::callback, &later, 0, false);
  sentinel.Wait();
  EXPECT_EQ(later.calls.load(), 1);
  EXPECT_EQ(stopped.calls.load(), 0);
}

TEST_F(TimeoutTest, SynchronousCallbacksRunOnTheMonitorAndAsynchronousOnesOnAPoolThread) {
  Probe first, second, asynchronous;
  Timeout a, b, c;
  CreateTimeout(a, &Probe::callback, &first, 0, false);
  CreateTimeout(b, &Probe::callback, &asynchronous, 0, true);
  CreateTimeout(c, &Probe::callback, &second, 0, false);
  a.Wait();
  b.Wait();
  c.Wait();
  EXPECT_EQ(first.thread.load(), second.thread.load()) << "one monitor thread";
  EXPECT_NE(asynchronous.thread.load(), first.thread.load());
  EXPECT_NE(asynchronous.thread.load(), Common::GetCurrentThreadId());
  EXPECT_EQ(asynchronous.calls.load(), 1);
}

// A callback that ends its own timeout from inside, then says it returned.
struct SelfEnding {
  std::unique_ptr<Timeout> handle = std::make_unique<Timeout>();
  bool destroy = false;
  Common::Event returned{true, false};

  static uint32_t callback(void* context) {
    auto* self = static_cast<SelfEnding*>(context);
    if (self->destroy)
      self->handle.reset();
    else
      self->handle->Stop();
    self->returned.Set();
    return 0;
  }
};

TEST_F(TimeoutTest, CallbackThatStopsOrDestroysItsOwnTimeoutReturns) {
  struct Case {
    bool destroy;
    bool asynchronous;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "destroy " << c.destroy << " async " << c.asynchronous);
    SelfEnding self;
    self.destroy = c.destroy;
    CreateTimeout(*self.handle, &SelfEnding::callback, &self, 100, c.asynchronous);
    advanceMilliseconds(200);
    ASSERT_TRUE(self.returned.Wait(kHangLimit));
    EXPECT_EQ(self.handle == nullptr, c.destroy);
  }
}

// The callback takes a lock that its owner holds while it stops the
// timeout, as the application's timer does with its own mutex.
struct OwnerLocked {
  Common::Mutex ownerMutex;
  Common::Event entered{true, false};
  std::atomic<bool> finished{false};

  static uint32_t callback(void* context) {
    auto* self = static_cast<OwnerLocked*>(context);
    self->entered.Set();
    Common::MutexLock lock(self->ownerMutex);
    self->finished = true;
    return 0;
  }
};

TEST_F(TimeoutTest, OwnerMayStopTheTimeoutUnderALockTheRunningCallbackWaitsFor) {
  for (bool asynchronous : {false, true}) {
    SCOPED_TRACE(asynchronous);
    OwnerLocked owner;
    Timeout timeout;
    {
      Common::MutexLock lock(owner.ownerMutex);
      CreateTimeout(timeout, &OwnerLocked::callback, &owner, 100, asynchronous);
      advanceMilliseconds(200);
      ASSERT_TRUE(owner.entered.Wait(kHangLimit));
      timeout.Stop();
    }
    timeout = Timeout();
    EXPECT_TRUE(owner.finished);
  }
}

struct Gated {
  Common::Event entered{true, false};
  Common::Event gate{true, false};
  std::atomic<bool> finished{false};

  static uint32_t callback(void* context) {
    auto* self = static_cast<Gated*>(context);
    self->entered.Set();
    self->gate.Wait();
    self->finished = true;
    return 0;
  }
};

TEST_F(TimeoutTest, DestroyingTheHandleWaitsForARunningAsynchronousCallback) {
  Gated gated;
  auto timeout = std::make_unique<Timeout>();
  CreateTimeout(*timeout, &Gated::callback, &gated, 100, true);
  advanceMilliseconds(200);
  ASSERT_TRUE(gated.entered.Wait(kHangLimit));

  std::atomic<bool> finishedWhenDestroyed{false};
  std::thread destroyer([&] {
    timeout.reset();
    finishedWhenDestroyed = gated.finished.load();
  });
  // Gives a destruction that does not wait the chance to return early.
  Common::Sleep(20);
  gated.gate.Set();
  destroyer.join();
  EXPECT_TRUE(finishedWhenDestroyed);
}

TEST_F(TimeoutTest, MonitorLivesOnlyWhileATimeoutExists) {
  Common::ThreadPoolImpl& pool = Common::DefaultThreadPool::Instance();
  waitUntilNoPoolJobRuns();
  for (int period = 0; period < 2; ++period) {
    SCOPED_TRACE(period);
    Probe probe;
    {
      Timeout timeout;
      CreateTimeout(timeout, &Probe::callback, &probe, 0, false);
      timeout.Wait();
      EXPECT_EQ(pool.activeThreadCount(), 1u) << "the monitor thread is a pool job";
    }
    // Ends with the last timeout; the loop would hang if it did not.
    waitUntilNoPoolJobRuns();
    EXPECT_EQ(probe.calls.load(), 1);
  }
}

TEST_F(TimeoutTest, CreationThrowsCodeSevenWhenTheMonitorCannotStart) {
  waitUntilNoPoolJobRuns();
  Common::DefaultThreadPool::Instance().clear();
  threads_sim::failNextThreadCreations(1);
  Probe probe;
  Timeout timeout;
  try {
    CreateTimeout(timeout, &Probe::callback, &probe, 0, false);
    ADD_FAILURE() << "no error thrown";
  } catch (const Common::Error& error) {
    EXPECT_EQ(error.GetCode(), 7u);
  }
  EXPECT_FALSE(timeout);
  CreateTimeout(timeout, &Probe::callback, &probe, 0, false);
  timeout.Wait();
  EXPECT_EQ(probe.calls.load(), 1);
}

TEST_F(TimeoutTest, AsynchronousCallbackRunsOnTheMonitorWhenNoPoolThreadCanBeHad) {
  waitUntilNoPoolJobRuns();
  Common::DefaultThreadPool::Instance().clear();
  Probe marker, asynchronous;
  Timeout onMonitor, timeout;
  CreateTimeout(onMonitor, &Probe::callback, &marker, 0, false);
  onMonitor.Wait();
  CreateTimeout(timeout, &Probe::callback, &asynchronous, 100, true);
  threads_sim::failNextThreadCreations(1);
  advanceMilliseconds(200);
  timeout.Wait();
  EXPECT_EQ(asynchronous.calls.load(), 1);
  EXPECT_EQ(asynchronous.thread.load(), marker.thread.load());
}

TEST_F(TimeoutTest, ManyThreadsCreatingStoppingAndEndingTimeoutsAtOnce) {
  dos_sim::runClock();
  constexpr int kThreads = 6;
  constexpr int kRounds = 60;
  std::vector<std::unique_ptr<Probe>> probes;
  for (int i = 0; i < kThreads * kRounds; ++i) probes.push_back(std::make_unique<Probe>());
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int round = 0; round < kRounds; ++round) {
        Probe* probe = probes[t * kRounds + round].get();
        Timeout timeout;
        CreateTimeout(timeout, &Probe::callback, probe, round % 3 * 10, round % 2 == 0);
        if (round % 4 == 0) timeout.Stop();
        if (round % 5 == 0) timeout.Wait();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  for (auto& probe : probes) EXPECT_LE(probe->calls.load(), 1);
}

}  // namespace
