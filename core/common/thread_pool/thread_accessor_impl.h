// The accessor that CreateThread returns for a job on the thread pool.
//
// A pool thread belongs to the pool, not to the job: stopping it or changing
// its priority from outside would reach the pool's next job as well, so
// Terminate and SetPriority only report the misuse and change nothing.
#ifndef VELMORA_CORE_COMMON_THREAD_POOL_THREAD_ACCESSOR_IMPL_H
#define VELMORA_CORE_COMMON_THREAD_POOL_THREAD_ACCESSOR_IMPL_H

#include <utility>

#include "core/common/thread_accessor.h"
#include "core/common/thread_pool/thread_handle.h"

namespace Common {

class ThreadAccessorImpl : public ThreadAccessor {
 public:
  explicit ThreadAccessorImpl(ThreadHandle handle) : handle_(std::move(handle)) {}

  void Wait() override;
  bool Wait(std::uint32_t milliseconds) override;
  bool Terminate() override;
  ThreadId GetId() override;
  void SetPriority(int level) override;
  int GetPriority() override;
  std::uint32_t GetExitCode() override;

 private:
  ThreadHandle handle_;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_POOL_THREAD_ACCESSOR_IMPL_H
