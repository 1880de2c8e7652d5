/*
 * Checks the mapping between priority levels and scheduler priorities, then Common::Thread through
 * its life: start, wait, exit code, priority change, early destruction and failed creation. A
 * gated job keeps a thread running until the test opens its gate, so the "still running" answers
 * do not depend on timing. The job must outlive the thread that uses its gate.
 */
#include "core/common/thread.h"

#include <gtest/gtest.h>

#include "core/common/event.h"
#include "core/common/thread_priority.h"
#include "platform/threads/control/scheduler_control.h"
#include "platform/threads/thread_scheduler.h"

namespace {

using Common::LevelForSchedulerPriority;
using Common::SchedulerPriorityForLevel;

TEST(ThreadPriority, LevelsSetTheirSchedulerPriority) {
  // Levels outside 0 to 3, on either side, fall back to priority 1.
  struct Case {
    int level;
    uint32_t priority;
  } cases[] = {{0, 1}, {1, 15}, {2, 16}, {3, 30}, {4, 1}, {5, 1}, {-1, 1}};
  for (const Case& c : cases) EXPECT_EQ(SchedulerPriorityForLevel(c.level), c.priority) << c.level;
}

TEST(ThreadPriority, SchedulerPrioritiesReadBackAsLevels) {
  // Reading back works by bands: 0 and 1 give level 0, 2 to 15 give 1, 16 to 29 give 2, and 30
  // upwards gives 3.
  struct Case {
    uint32_t priority;
    int level;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {15, 1}, {16, 2}, {20, 2},
               {29, 2}, {30, 3}, {31, 3}, {0xFFFFFFFF, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(LevelForSchedulerPriority(c.priority), c.level) << c.priority;
}

// A thread that runs until its gate opens, then returns 42.
struct GatedJob {
  Common::Event gate{true, false};
  static uint32_t run(void* argument) {
    static_cast<GatedJob*>(argument)->gate.Wait();
    return 42;
  }
};

TEST(Thread, RunsItsFunctionAndReportsItsEnd) {
  GatedJob job;
  Common::Thread thread(&GatedJob::run, &job);
  ASSERT_TRUE(thread.IsValid());
  EXPECT_NE(thread.GetId(), 0u);
  EXPECT_EQ(thread.GetPriority(), Common::kThreadPriorityNormal);
  EXPECT_FALSE(thread.Wait(0));
  EXPECT_EQ(thread.GetExitCode(), Common::kThreadStillRunning);
  // A running thread is never stopped from outside.
  EXPECT_FALSE(thread.Terminate());

  job.gate.Set();
  thread.Wait();
  EXPECT_TRUE(thread.Wait(0));
  EXPECT_EQ(thread.GetExitCode(), 42u);
  // Succeeds once the thread has ended, and leaves the exit code 42 in place.
  EXPECT_TRUE(thread.Terminate());
  EXPECT_EQ(thread.GetExitCode(), 42u);
}

TEST(Thread, PriorityGoesThroughTheLevelTable) {
  GatedJob job;
  Common::Thread thread(&GatedJob::run, &job);
  EXPECT_EQ(threads_sim::priorityOfThread(thread.GetId()), 16u);

  thread.SetPriority(5);
  EXPECT_EQ(threads_sim::priorityOfThread(thread.GetId()), 1u);
  // The unknown level 5 is not kept: it was stored as priority 1, which reads back as the lowest
  // level.
  EXPECT_EQ(thread.GetPriority(), Common::kThreadPriorityLowest);

  thread.SetPriority(Common::kThreadPriorityHigh);
  EXPECT_EQ(threads_sim::priorityOfThread(thread.GetId()), 30u);

  // Goes past the level table to set a value no level maps to; 20 lies in the band 16 to 29.
  ThreadSchedulerSetThreadPriority(thread.handle(), 20);
  EXPECT_EQ(thread.GetPriority(), Common::kThreadPriorityNormal);
  job.gate.Set();
  thread.Wait();
}

TEST(Thread, DestroyingTheObjectLetsARunningThreadFinish) {
  // Declared outside the inner block because the thread outlives its Thread object and still waits
  // on this gate.
  GatedJob job;
  const uint32_t before = threads_sim::threadsAlive();
  { Common::Thread thread(&GatedJob::run, &job); }
  job.gate.Set();
  // The thread ends on its own; nothing waits for it but this loop.
  while (threads_sim::threadsAlive() != before) ThreadSchedulerSleep(1);
}

TEST(Thread, FailedCreationGivesAnInvalidThreadThatAnswersQuietly) {
  threads_sim::failNextThreadCreations(1);
  GatedJob job;
  Common::Thread thread(&GatedJob::run, &job);
  EXPECT_FALSE(thread.IsValid());
  EXPECT_EQ(thread.GetId(), 0u);
  EXPECT_FALSE(thread.Wait(0));
  // A thread that never existed gives the same exit code as a running one, so only IsValid tells
  // them apart.
  EXPECT_EQ(thread.GetExitCode(), Common::kThreadStillRunning);
}

}  // namespace
