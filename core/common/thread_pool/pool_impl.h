// The inner side of the thread pool: the shared pool state and the record of
// each pool thread. Only the pool's own sources use this header.
#ifndef VELMORA_CORE_COMMON_THREAD_POOL_POOL_IMPL_H
#define VELMORA_CORE_COMMON_THREAD_POOL_POOL_IMPL_H

#include <atomic>
#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <memory>

#include "core/common/event.h"
#include "core/common/mutex.h"
#include "core/common/non_copyable.h"
#include "core/common/thread.h"
#include "core/common/thread_accessor.h"
#include "core/common/thread_pool/thread_pool.h"
#include "core/common/thread_priority.h"

namespace Common {

// One pool thread and its current job.
struct PoolThreadRecord : NonCopyable {
  // Held while a job is assigned, so that a running job keeps its pool.
  boost::shared_ptr<PoolImpl> pool;
  ThreadFunction function = nullptr;
  void* argument = nullptr;
  // Runs the worker loop on this record.
  std::unique_ptr<Thread> thread;
  // Set whenever no job is running.
  Event done{true, true};
  // Set to start a job.
  Event start{false, false};
  // 2 while a job is assigned (the caller's handle and the worker), 0 idle.
  std::atomic<std::int32_t> refCount{0};
  int priority = kThreadPriorityNormal;
  std::atomic<std::uint32_t> result{kThreadStillRunning};
  std::atomic<bool> stop{false};
  // Set when the record's job ended in a pool that was closed: the worker
  // then ends its thread and frees the record itself.
  std::atomic<bool> orphaned{false};
};

class PoolImpl : public boost::enable_shared_from_this<PoolImpl>, NonCopyable {
 public:
  PoolImpl() = default;
  ~PoolImpl();

  ThreadHandle run(ThreadFunction function, void* argument, int priority);
  void clear();
  // For the end of the process: takes no job's thread back from now on (a
  // job still running ends its thread when it finishes) and ends the idle
  // threads. Running jobs are not reported.
  void close();
  bool closed();
  std::uint32_t idleThreadCount();
  std::uint32_t activeThreadCount();

  // Drops one reference of the record; the last one returns it to its pool.
  static void dropReference(PoolThreadRecord* record);

 private:
  // A fresh record with its thread running the worker loop; null when the
  // scheduler could make no thread.
  static PoolThreadRecord* makeRecord();
  static void destroyRecord(PoolThreadRecord* record);
  static std::uint32_t workerLoop(void* record);

  Mutex mutex_;
  // Used as a stack: the last record returned is the first reused.
  PoolThreadRecord* idle_[kMaxIdlePoolThreads] = {};
  std::uint32_t freeThreadCount_ = 0;
  std::uint32_t activeThreadCount_ = 0;
  bool closed_ = false;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_POOL_POOL_IMPL_H
