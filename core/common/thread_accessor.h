// Common::ThreadAccessor: the caller's handle of a running thread or of a job
// on the thread pool. Common::Thread (a scheduler thread of its own) and the
// accessor that CreateThread returns (a pool job) implement it.
#ifndef VELMORA_CORE_COMMON_THREAD_ACCESSOR_H
#define VELMORA_CORE_COMMON_THREAD_ACCESSOR_H

#include <cstdint>

#include "core/common/non_copyable.h"
#include "core/common/thread_id.h"

namespace Common {

// The exit code of a thread or job that has not ended yet.
constexpr std::uint32_t kThreadStillRunning = 0xFFFFFFFFu;

class ThreadAccessor : NonCopyable {
 public:
  virtual ~ThreadAccessor() = default;

  // Waits for the end without a time limit.
  virtual void Wait() = 0;
  // Waits at most `milliseconds`; true when the thread or job has ended.
  virtual bool Wait(std::uint32_t milliseconds) = 0;
  // Asks for the thread to be stopped; true only when it no longer runs.
  // Neither kind of thread can be stopped from outside while it runs: see
  // the implementations.
  virtual bool Terminate() = 0;
  virtual ThreadId GetId() = 0;
  // Priority levels of thread_priority.h.
  virtual void SetPriority(int level) = 0;
  virtual int GetPriority() = 0;
  // The value the function returned, kThreadStillRunning until it has.
  virtual std::uint32_t GetExitCode() = 0;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_ACCESSOR_H
