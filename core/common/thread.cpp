/*
 * Wraps one scheduler thread behind the ThreadAccessor interface by passing its handle to the
 * matching scheduler call. Priorities are translated between levels and scheduler values on the
 * way in and out.
 */
#include "core/common/thread.h"

#include "core/common/thread_priority.h"
#include "platform/threads/thread_scheduler.h"

namespace Common {

Thread::Thread(ThreadFunction function, void* argument)
    : handle_(ThreadSchedulerCreateThread(function, argument, kSchedulerNormalPriority)) {}

Thread::~Thread() {
  // A handle of 0 means creation failed, so there is nothing to give back.
  if (handle_ != 0) ThreadSchedulerDeleteThread(handle_);
}

void Thread::Wait() { ThreadSchedulerInfiniteWaitForThreadTermination(handle_); }

bool Thread::Wait(std::uint32_t milliseconds) {
  return ThreadSchedulerWaitForThreadTermination(handle_, milliseconds) != 0;
}

bool Thread::Terminate() { return ThreadSchedulerTerminateThread(handle_, 0) != 0; }

ThreadId Thread::GetId() { return ThreadSchedulerGetThreadId(handle_); }

void Thread::SetPriority(int level) {
  ThreadSchedulerSetThreadPriority(handle_, SchedulerPriorityForLevel(level));
}

int Thread::GetPriority() {
  return LevelForSchedulerPriority(ThreadSchedulerGetThreadPriority(handle_));
}

std::uint32_t Thread::GetExitCode() {
  // Preset so that the caller reads "still running" if the scheduler call stores no code.
  std::uint32_t code = kThreadStillRunning;
  ThreadSchedulerGetThreadExitCode(handle_, &code);
  return code;
}

}  // namespace Common
