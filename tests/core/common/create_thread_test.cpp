/*
 * Starts jobs with CreateThread() and checks the accessor it returns: waiting, exit code,
 * priority, thread id, and the error thrown when no thread can be made. A gate holds a job inside
 * its function, so a test can look at it while it is still running, then open the gate and wait
 * for the end. The jobs run on the shared default pool, so the tests that count its threads clear
 * it first.
 */
#include "core/common/create_thread.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/common/error.h"
#include "core/common/event.h"
#include "core/common/thread_id.h"
#include "core/common/thread_pool/thread_pool.h"
#include "platform/threads/control/scheduler_control.h"

namespace {

using testing::HasSubstr;

// The job uses the gate through a bare pointer, so a test has to open it and wait for the job
// before the gate goes out of scope. The job writes ranOn, and the test reads it only after that
// wait.
struct Gate {
  Common::Event open{true, false};
  Common::ThreadId ranOn = 0;
  static uint32_t run(void* argument) {
    auto* gate = static_cast<Gate*>(argument);
    gate->ranOn = Common::GetCurrentThreadId();
    gate->open.Wait();
    return 31;
  }
};

uint32_t nothing(void*) { return 0; }

TEST(CreateThread, RunsTheFunctionOnAPoolThread) {
  Gate gate;
  std::unique_ptr<Common::ThreadAccessor> job =
      Common::CreateThread(&Gate::run, &gate, Common::kThreadPriorityLow);
  // A wait of 0 just asks: false means that the job has not ended.
  EXPECT_FALSE(job->Wait(0));
  EXPECT_EQ(job->GetExitCode(), Common::kThreadStillRunning);
  EXPECT_EQ(job->GetPriority(), Common::kThreadPriorityLow);
  gate.open.Set();
  job->Wait();
  EXPECT_TRUE(job->Wait(0));
  EXPECT_EQ(job->GetExitCode(), 31u);
  EXPECT_EQ(job->GetId(), gate.ranOn);
  EXPECT_NE(gate.ranOn, Common::GetCurrentThreadId());
}

TEST(CreateThread, TerminateAndSetPriorityOnAPoolJobOnlyReport) {
  Gate gate;
  auto job = Common::CreateThread(&Gate::run, &gate);
  // The refusals are reported on stderr and the program carries on, so the text is captured there.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(job->Terminate());
  job->SetPriority(Common::kThreadPriorityHigh);
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_THAT(reports, HasSubstr("Assertion failed: !\"not supported for a pool thread\""));
  EXPECT_EQ(job->GetPriority(), Common::kThreadPriorityNormal);

  // The job goes on as if nothing had been asked.
  EXPECT_FALSE(job->Wait(0));
  gate.open.Set();
  job->Wait();
  EXPECT_EQ(job->GetExitCode(), 31u);
}

TEST(CreateThread, ThrowsCodeSevenWhenNoThreadCanBeMade) {
  Common::ThreadPoolImpl& pool = Common::DefaultThreadPool::Instance();
  // With no idle thread to reuse, the pool has to ask the scheduler.
  pool.clear();
  threads_sim::failNextThreadCreations(1);
  try {
    Common::CreateThread(nothing, nullptr);
    ADD_FAILURE() << "no error thrown";
  } catch (const Common::Error& error) {
    EXPECT_EQ(error.GetCode(), 7u);
    ASSERT_NE(error.GetRecord(), nullptr);
    EXPECT_STREQ(error.GetRecord()->function, "CreateThread");
    EXPECT_STREQ(error.GetRecord()->file, "thread_pool");
    EXPECT_EQ(error.GetMessage(), u"");
  }
  // The failed job must not stay counted as active.
  EXPECT_EQ(pool.activeThreadCount(), 0u);

  // The pool is whole again: the next job runs.
  auto job = Common::CreateThread(nothing, nullptr);
  job->Wait();
  EXPECT_EQ(job->GetExitCode(), 0u);
}

TEST(CreateThread, ReleasingTheAccessorReturnsTheThreadToThePool) {
  Common::ThreadPoolImpl& pool = Common::DefaultThreadPool::Instance();
  pool.clear();
  // Declared outside the block, because the thread goes back to the pool when the accessor is
  // released at its end. The same id afterwards shows that the idle thread was used again.
  Common::ThreadId first;
  {
    auto job = Common::CreateThread(nothing, nullptr);
    job->Wait();
    first = job->GetId();
  }
  EXPECT_EQ(pool.idleThreadCount(), 1u);
  auto again = Common::CreateThread(nothing, nullptr);
  again->Wait();
  EXPECT_EQ(again->GetId(), first);
}

}  // namespace
