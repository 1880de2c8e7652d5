/*
 * Checks how the pool hands out, reuses and ends threads, and how job handles behave before,
 * during and after a job. A run gives a handle; releasing it returns the thread to the idle list,
 * or leaves that to the end of a job still running. Tests compare pool counts with the number of
 * live scheduler threads, using gates to hold jobs in place. Handles are declared after their
 * pool, so they are destroyed before it. The tests at the end run in child processes because they
 * are about process exit.
 */
#include "core/common/thread_pool/thread_pool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "core/common/event.h"
#include "core/common/sleep.h"
#include "core/common/thread_id.h"
#include "core/common/thread_priority.h"
#include "platform/threads/control/scheduler_control.h"

namespace {

using Common::ThreadHandle;
using Common::ThreadPoolImpl;
using testing::HasSubstr;

// Jobs that run until the gate opens; each records the thread it ran on.
struct Gate {
  // Manual reset, so a single Set lets all waiting jobs through and later ones pass at once.
  Common::Event open{true, false};
  static uint32_t run(void* argument) {
    static_cast<Gate*>(argument)->open.Wait();
    return 7;
  }
};

// Returns the thread's id as the job's result, which lets a test see whether two jobs shared a
// thread.
uint32_t currentThreadId(void*) { return Common::GetCurrentThreadId(); }

// The number travels inside the pointer itself, so there is no argument object to keep alive.
uint32_t twice(void* argument) {
  return 2 * static_cast<uint32_t>(reinterpret_cast<uintptr_t>(argument));
}

uint32_t ownSchedulerPriority(void*) {
  return threads_sim::priorityOfThread(Common::GetCurrentThreadId());
}

// Runs `step` and returns what it wrote to standard error (the safe
// assertion's default log).
template <typename Step>
std::string reportsOf(Step step) {
  // gtest allows one stderr capture at a time, so step must not start another.
  testing::internal::CaptureStderr();
  step();
  return testing::internal::GetCapturedStderr();
}

TEST(ThreadPool, NextJobReusesTheThreadOfAFinishedAndReleasedOne) {
  ThreadPoolImpl pool;
  ThreadHandle first = pool.run(currentThreadId, nullptr, Common::kThreadPriorityNormal);
  first.wait();
  const uint32_t firstThread = first.getResult();
  EXPECT_EQ(first.getThreadId(), firstThread);
  first.release();
  EXPECT_EQ(pool.idleThreadCount(), 1u);
  EXPECT_EQ(pool.activeThreadCount(), 0u);

  // The count is taken while the first thread sits idle; an unchanged count later proves that it
  // was reused.
  const uint32_t alive = threads_sim::threadsAlive();
  ThreadHandle second = pool.run(currentThreadId, nullptr, Common::kThreadPriorityNormal);
  second.wait();
  EXPECT_EQ(second.getResult(), firstThread);
  EXPECT_EQ(threads_sim::threadsAlive(), alive) << "no thread was made";
}

TEST(ThreadPool, KeepsSixteenIdleThreadsAndReusesTheLastReturnedFirst) {
  ThreadPoolImpl pool;
  const uint32_t alive = threads_sim::threadsAlive();
  Gate gate;
  std::vector<ThreadHandle> jobs;
  // The closed gate keeps the jobs running together, so no thread comes free and 17 have to be
  // made.
  for (int i = 0; i < 17; ++i) jobs.push_back(pool.run(&Gate::run, &gate, 2));
  EXPECT_EQ(threads_sim::threadsAlive() - alive, 17u);
  EXPECT_EQ(pool.activeThreadCount(), 17u);

  gate.open.Set();
  for (auto& job : jobs) job.wait();
  // Must be read before the release, since a released handle answers 0.
  const uint32_t lastReturned = jobs.back().getThreadId();
  for (auto& job : jobs) job.release();

  EXPECT_EQ(pool.idleThreadCount(), 16u);
  EXPECT_EQ(pool.activeThreadCount(), 0u);
  EXPECT_EQ(threads_sim::threadsAlive() - alive, 16u) << "the seventeenth thread ended";

  ThreadHandle next = pool.run(currentThreadId, nullptr, 2);
  next.wait();
  // The thread that came back last is still there and is handed out first, so the one that ended
  // to keep the limit of 16 was a different one.
  EXPECT_EQ(next.getResult(), lastReturned);
  next.release();

  pool.clear();
  EXPECT_EQ(pool.idleThreadCount(), 0u);
  EXPECT_EQ(threads_sim::threadsAlive(), alive);
}

TEST(ThreadPool, ResultIsTheMarkerUntilTheJobHasRun) {
  ThreadPoolImpl pool;
  Gate gate;
  ThreadHandle job = pool.run(&Gate::run, &gate, Common::kThreadPriorityNormal);
  uint32_t status = 99;
  // 0xFFFFFFFF stands for "no result yet". The status starts at 99 so that the 0 below shows it
  // was written.
  EXPECT_EQ(job.getResult(status), 0xFFFFFFFFu);
  EXPECT_EQ(status, 0u);
  EXPECT_FALSE(job.wait(0, status));
  gate.open.Set();
  job.wait(status);
  EXPECT_EQ(job.getResult(), 7u);
  EXPECT_TRUE(job.wait(0, status));
}

TEST(ThreadPool, JobRunsAtItsLevelAndItsThreadReturnsToNormal) {
  struct Case {
    int level;
    uint32_t during;
  } cases[] = {{Common::kThreadPriorityLowest, 1},
               {Common::kThreadPriorityLow, 15},
               {Common::kThreadPriorityNormal, 16},
               {Common::kThreadPriorityHigh, 30}};
  ThreadPoolImpl pool;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ThreadHandle job = pool.run(ownSchedulerPriority, nullptr, c.level);
    job.wait();
    EXPECT_EQ(job.getResult(), c.during);
    EXPECT_EQ(job.getPriority(), c.level);
    // The thread is back at 16 by the time wait returns, while the handle still reports the level
    // it was started with.
    EXPECT_EQ(threads_sim::priorityOfThread(job.getThreadId()), 16u);
  }
}

TEST(ThreadPool, HandleReleasedBeforeTheEndReturnsTheThreadWhenTheJobFinishes) {
  ThreadPoolImpl pool;
  Gate gate;
  ThreadHandle job = pool.run(&Gate::run, &gate, 2);
  job.release();
  EXPECT_FALSE(job);
  EXPECT_EQ(pool.activeThreadCount(), 1u);
  EXPECT_EQ(pool.idleThreadCount(), 0u);
  // The loop below also protects gate: it must outlive the job, which is done with it once the
  // thread is idle.
  gate.open.Set();
  while (pool.idleThreadCount() != 1) Common::Sleep(1);
  EXPECT_EQ(pool.activeThreadCount(), 0u);
}

TEST(ThreadPool, ManyJobsAtOnceEachGiveTheirOwnResult) {
  ThreadPoolImpl pool;
  std::vector<ThreadHandle> jobs;
  for (uintptr_t i = 0; i < 40; ++i) jobs.push_back(pool.run(twice, reinterpret_cast<void*>(i), 2));
  for (uintptr_t i = 0; i < jobs.size(); ++i) {
    jobs[i].wait();
    EXPECT_EQ(jobs[i].getResult(), 2 * i);
  }
}

TEST(ThreadPool, ManyThreadsStartingAndReleasingJobsAtOnceLeaveItBalanced) {
  ThreadPoolImpl pool;
  // Workers count mismatches here and the main thread checks the total once. Of 200 rounds per
  // starter, 67 are dropped unwaited and 133 are checked.
  std::atomic<uint32_t> wrong{0};
  std::vector<std::thread> starters;
  for (int t = 0; t < 8; ++t) {
    starters.emplace_back([&] {
      for (uintptr_t i = 0; i < 200; ++i) {
        ThreadHandle job = pool.run(twice, reinterpret_cast<void*>(i), 2);
        if (i % 3 == 0) continue;  // released before the end, unwaited
        job.wait();
        if (job.getResult() != 2 * i) wrong.fetch_add(1);
      }
    });
  }
  // The starters are finished now, but jobs whose handles were dropped may still run, so the count
  // of active threads has to be awaited separately.
  for (auto& starter : starters) starter.join();
  EXPECT_EQ(wrong.load(), 0u);
  while (pool.activeThreadCount() != 0) Common::Sleep(1);
  EXPECT_LE(pool.idleThreadCount(), 16u);
}

TEST(ThreadPool, FailedThreadCreationHandsOutNothingAndLeavesThePoolBalanced) {
  // The pool lives inside the step, so reports from its destructor are captured as well.
  std::string reports = reportsOf([] {
    ThreadPoolImpl pool;
    threads_sim::failNextThreadCreations(1);
    ThreadHandle failed = pool.run(currentThreadId, nullptr, 2);
    EXPECT_FALSE(failed);
    EXPECT_EQ(pool.activeThreadCount(), 0u);
    EXPECT_EQ(pool.idleThreadCount(), 0u);

    ThreadHandle later = pool.run(currentThreadId, nullptr, 2);
    ASSERT_TRUE(later);
    later.wait();
    EXPECT_NE(later.getResult(), 0u);
  });
  // Neither the jobs nor the pool's destruction found anything amiss.
  EXPECT_EQ(reports, "");
}

TEST(ThreadPool, ClearingWhileAJobRunsReportsButStillEndsTheIdleThreads) {
  ThreadPoolImpl pool;
  ThreadHandle idle = pool.run(currentThreadId, nullptr, 2);
  idle.wait();
  idle.release();
  Gate gate;
  // Takes over the idle thread, so spare needs a second one. After spare is released, one thread
  // is busy and one idle.
  ThreadHandle running = pool.run(&Gate::run, &gate, 2);
  ThreadHandle spare = pool.run(currentThreadId, nullptr, 2);
  spare.wait();
  spare.release();
  ASSERT_EQ(pool.idleThreadCount(), 1u);

  const uint32_t alive = threads_sim::threadsAlive();
  std::string reports = reportsOf([&] { pool.clear(); });
  EXPECT_THAT(reports, HasSubstr("All active threads must be finished before calling Clear()"));
  EXPECT_EQ(pool.idleThreadCount(), 0u);
  // One thread fewer: the idle one ended and the busy one was left alone.
  EXPECT_EQ(threads_sim::threadsAlive(), alive - 1);

  gate.open.Set();
  running.wait();
  running.release();
  // The pool still works after clear and takes the late thread back.
  EXPECT_EQ(pool.idleThreadCount(), 1u);
}

TEST(ThreadPool, UsingAReleasedHandleReportsIt) {
  ThreadPoolImpl pool;
  ThreadHandle job = pool.run(currentThreadId, nullptr, 2);
  job.wait();
  job.release();
  uint32_t status = 5;
  std::string reports = reportsOf([&] {
    EXPECT_EQ(job.getResult(), 0xFFFFFFFFu);
    EXPECT_EQ(job.getThreadId(), 0u);
    EXPECT_FALSE(job.wait(0, status));
    job.release();
  });
  EXPECT_EQ(status, 0u);
  size_t count = 0;
  for (size_t at = reports.find("Impl != 0"); at != std::string::npos;
       at = reports.find("Impl != 0", at + 1))
    ++count;
  // One report for each of the four calls: getResult, getThreadId, wait and release.
  EXPECT_EQ(count, 4u);
}

}  // namespace

namespace {

// Asks for the default pool from an exit handler that runs after the pool's
// own one has destroyed it.
void askForThePoolAfterItsEnd() {
  std::atexit([] { Common::DefaultThreadPool::Instance(); });
  // Creates the pool after the handler above was registered. Exit handlers run in reverse order,
  // so the pool is gone when that handler asks for it.
  Common::DefaultThreadPool::Instance();
  std::exit(0);
}

TEST(DefaultThreadPoolDeathTest, AskingForThePoolAfterItWasDestroyedAborts) {
  // A fresh process, so that the pool is made after the handler above.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(askForThePoolAfterItsEnd(), "Default thread pool is already deinitialized");
}

// A job of the default pool that is still running when the pool's exit
// handler runs, and ends only afterwards (as a timeout's callback may): its
// thread must end, and nothing is reported. The exit handler registered
// first runs last, after the pool's own.
Common::Event& lateJobGate() {
  static Common::Event gate(true, false);
  return gate;
}

std::uint32_t waitForTheGate(void*) {
  lateJobGate().Wait();
  return 0;
}

void endWithAJobStillRunning() {
  // Constructs the gate before the handler is registered. Statics and exit handlers are undone in
  // reverse order, so the gate is still alive when the handler sets it.
  lateJobGate();
  std::atexit([] {
    lateJobGate().Set();
    // Gives the thread up to 500 * 10 ms, about five seconds, to end.
    for (int i = 0; i < 500 && threads_sim::threadsAlive() != 0; ++i) Common::Sleep(10);
    // Replaces the status given to exit: 0 if no thread is left, 3 if one is still alive. The 4
    // further down means that the job never started.
    std::_Exit(threads_sim::threadsAlive() == 0 ? 0 : 3);
  });
  ThreadHandle job = Common::DefaultThreadPool::Instance().run(&waitForTheGate, nullptr, 2);
  if (!job) std::_Exit(4);
  job = ThreadHandle();  // the job runs on without its caller
  std::exit(0);
}

TEST(DefaultThreadPoolDeathTest, AJobEndingAfterThePoolsExitEndsItsThreadQuietly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(endWithAJobStillRunning(), testing::ExitedWithCode(0),
              testing::Not(HasSubstr("Assertion failed")));
}

}  // namespace
