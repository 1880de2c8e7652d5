// The thread pool on which background jobs run.
//
// A job is a function with one argument and a 32-bit result. Starting one
// reuses an idle pool thread when there is one, else makes a thread that
// from then on belongs to the pool; at most kMaxIdlePoolThreads idle threads
// stay alive, the most recently returned first in line for reuse.
//
// Common::DefaultThreadPool is the process-wide pool; CreateThread
// (core/common/create_thread.h) is the way the rest of the system reaches it.
#ifndef VELMORA_CORE_COMMON_THREAD_POOL_THREAD_POOL_H
#define VELMORA_CORE_COMMON_THREAD_POOL_THREAD_POOL_H

#include <boost/shared_ptr.hpp>
#include <cstdint>

#include "core/common/non_copyable.h"
#include "core/common/thread.h"
#include "core/common/thread_pool/thread_handle.h"

namespace Common {

class PoolImpl;

constexpr std::uint32_t kMaxIdlePoolThreads = 16;

class ThreadPoolImpl : NonCopyable {
 public:
  ThreadPoolImpl();
  // Clears the pool (unless it was closed). Jobs still running by then are
  // reported.
  virtual ~ThreadPoolImpl();

  // Starts `function(argument)` on a pool thread at the priority level
  // (thread_priority.h). An empty handle when no thread could be made.
  ThreadHandle run(ThreadFunction function, void* argument, int priority);
  // Ends every idle thread. Meant for a pool with no job running; one that
  // still has jobs is reported, and its idle threads are ended all the same.
  void clear();
  // For the end of the process: ends the idle threads and takes no thread
  // back from then on, so that a job still running ends its thread when it
  // finishes. Running jobs are not reported; the pool runs no new job well
  // after this, and its destruction clears nothing more.
  void close();

  std::uint32_t idleThreadCount() const;
  std::uint32_t activeThreadCount() const;

 private:
  boost::shared_ptr<PoolImpl> impl_;
};

class DefaultThreadPool : public ThreadPoolImpl {
 public:
  // The process-wide pool, made on first use and destroyed at exit. Asking
  // for it after it was destroyed reports the misuse and aborts the process.
  static DefaultThreadPool& Instance();

 private:
  DefaultThreadPool() = default;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_POOL_THREAD_POOL_H
