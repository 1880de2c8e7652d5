// Common::ThreadHandle: the caller's handle of one job on the thread pool.
//
// The handle holds one of the two references of the job's pool thread (the
// worker holds the other while the job runs). Releasing it, explicitly or by
// destruction, lets the thread go back to the pool once the job has ended;
// releasing before the end is allowed. Jobs have no error channel: the forms
// with a status out-parameter always set it to 0.
#ifndef VELMORA_CORE_COMMON_THREAD_POOL_THREAD_HANDLE_H
#define VELMORA_CORE_COMMON_THREAD_POOL_THREAD_HANDLE_H

#include <cstdint>

#include "core/common/thread_id.h"

namespace Common {

struct PoolThreadRecord;

class ThreadHandle {
 public:
  ThreadHandle() = default;
  explicit ThreadHandle(PoolThreadRecord* record) : impl_(record) {}
  ThreadHandle(ThreadHandle&& other) noexcept : impl_(other.impl_) { other.impl_ = nullptr; }
  ThreadHandle& operator=(ThreadHandle&& other) noexcept;
  ThreadHandle(const ThreadHandle&) = delete;
  ThreadHandle& operator=(const ThreadHandle&) = delete;
  ~ThreadHandle();

  // False for a handle that names no job (none was started, or released).
  explicit operator bool() const { return impl_ != nullptr; }

  // Waits for the job's end without a time limit.
  void wait();
  void wait(std::uint32_t& status);
  // Waits at most `milliseconds`; true when the job has ended.
  bool wait(std::uint32_t milliseconds, std::uint32_t& status);
  // The job's result; 0xFFFFFFFF until it has run.
  std::uint32_t getResult();
  std::uint32_t getResult(std::uint32_t& status);
  // The job's priority level.
  int getPriority();
  int getPriority(std::uint32_t& status);
  // The id of the pool thread that runs the job.
  ThreadId getThreadId();
  ThreadId getThreadId(std::uint32_t& status);

  // Drops the handle's reference and empties the handle.
  void release();

 private:
  bool checkImpl() const;

  PoolThreadRecord* impl_ = nullptr;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_POOL_THREAD_HANDLE_H
