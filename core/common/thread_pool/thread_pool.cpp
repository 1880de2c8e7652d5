#include "core/common/thread_pool/thread_pool.h"

#include <boost/make_shared.hpp>
#include <cstdlib>
#include <mutex>

#include "core/common/create_thread.h"
#include "core/common/error.h"
#include "core/common/error_record_codes.h"
#include "core/common/safe_assert.h"
#include "core/common/thread_pool/pool_impl.h"
#include "core/common/thread_pool/thread_accessor_impl.h"

// Reports `text` when `condition` fails; the reports name the pool's own
// invariants as the pool's users know them.
#define POOL_CHECK(condition, text) \
  ((condition) ? (void)0 : (void)::SafeAssert((text), __FILE__, __LINE__))

namespace Common {

// --- PoolImpl --------------------------------------------------------------

PoolImpl::~PoolImpl() {
  POOL_CHECK(activeThreadCount_ == 0,
             "ActiveThreadCount == 0 || !\"All active threads must be stopped\"");
  POOL_CHECK(freeThreadCount_ == 0,
             "FreeThreadCount == 0 || !\"All free threads must be stopped\"");
}

ThreadHandle PoolImpl::run(ThreadFunction function, void* argument, int priority) {
  // A pool that is already going away throws the library's bad_weak_ptr here,
  // before anything has been handed out.
  boost::shared_ptr<PoolImpl> self = shared_from_this();

  PoolThreadRecord* record = nullptr;
  {
    MutexLock lock(mutex_);
    ++activeThreadCount_;
    if (freeThreadCount_ != 0) record = idle_[--freeThreadCount_];
  }
  if (record == nullptr) {
    record = makeRecord();
    if (record == nullptr) {
      // Nothing was handed out: take the count back so that the pool stays
      // balanced and can still be cleared and destroyed.
      MutexLock lock(mutex_);
      --activeThreadCount_;
      return ThreadHandle();
    }
  }

  record->done.Wait();
  POOL_CHECK(record->refCount.load() == 0, "RefCount == 0");
  record->pool = std::move(self);
  record->function = function;
  record->argument = argument;
  record->priority = priority;
  record->result.store(kThreadStillRunning);
  record->refCount.store(2);
  record->done.Reset();
  record->start.Set();
  return ThreadHandle(record);
}

void PoolImpl::clear() {
  PoolThreadRecord* taken[kMaxIdlePoolThreads];
  std::uint32_t count;
  {
    MutexLock lock(mutex_);
    count = freeThreadCount_;
    for (std::uint32_t i = 0; i < count; ++i) taken[i] = idle_[i];
    freeThreadCount_ = 0;
    POOL_CHECK(activeThreadCount_ == 0,
               "ActiveThreadCount == 0 || !\"All active threads must be finished before "
               "calling Clear()\"");
  }
  for (std::uint32_t i = 0; i < count; ++i) destroyRecord(taken[i]);
}

void PoolImpl::close() {
  PoolThreadRecord* taken[kMaxIdlePoolThreads];
  std::uint32_t count;
  {
    MutexLock lock(mutex_);
    closed_ = true;
    count = freeThreadCount_;
    for (std::uint32_t i = 0; i < count; ++i) taken[i] = idle_[i];
    freeThreadCount_ = 0;
  }
  for (std::uint32_t i = 0; i < count; ++i) destroyRecord(taken[i]);
}

bool PoolImpl::closed() {
  MutexLock lock(mutex_);
  return closed_;
}

std::uint32_t PoolImpl::idleThreadCount() {
  MutexLock lock(mutex_);
  return freeThreadCount_;
}

std::uint32_t PoolImpl::activeThreadCount() {
  MutexLock lock(mutex_);
  return activeThreadCount_;
}

void PoolImpl::dropReference(PoolThreadRecord* record) {
  if (record->refCount.fetch_sub(1) != 1) return;
  boost::shared_ptr<PoolImpl> pool;
  pool.swap(record->pool);
  PoolThreadRecord* evicted = nullptr;
  bool orphaned = false;
  {
    MutexLock lock(pool->mutex_);
    --pool->activeThreadCount_;
    if (pool->closed_) {
      orphaned = true;
    } else if (pool->freeThreadCount_ < kMaxIdlePoolThreads) {
      pool->idle_[pool->freeThreadCount_++] = record;
    } else {
      // The newest returner survives; the thread it replaces ends.
      evicted = pool->idle_[kMaxIdlePoolThreads - 1];
      pool->idle_[kMaxIdlePoolThreads - 1] = record;
    }
  }
  if (evicted != nullptr) destroyRecord(evicted);
  if (orphaned) {
    // Nobody will start this thread again: woken, it ends and frees its
    // record (at once, when the worker itself dropped the last reference).
    record->orphaned.store(true);
    record->start.Set();
  }
}

PoolThreadRecord* PoolImpl::makeRecord() {
  auto record = std::make_unique<PoolThreadRecord>();
  record->thread = std::make_unique<Thread>(&PoolImpl::workerLoop, record.get());
  if (!record->thread->IsValid()) return nullptr;
  return record.release();
}

void PoolImpl::destroyRecord(PoolThreadRecord* record) {
  record->stop.store(true);
  record->start.Set();
  record->thread->Wait();
  record->pool.reset();
  delete record;
}

std::uint32_t PoolImpl::workerLoop(void* argument) {
  auto* record = static_cast<PoolThreadRecord*>(argument);
  while (!record->stop.load()) {
    record->start.Wait();
    if (record->orphaned.load()) {
      // Its pool closed while the job ran; whoever dropped the last
      // reference set the start event as the last touch of the record.
      delete record;
      return 0;
    }
    if (record->stop.load()) break;
    const int priority = record->priority;
    if (priority != kThreadPriorityNormal) record->thread->SetPriority(priority);
    record->result.store(record->function(record->argument));
    if (priority != kThreadPriorityNormal) record->thread->SetPriority(kThreadPriorityNormal);
    if (record->stop.load()) break;
    dropReference(record);
    record->done.Set();
  }
  record->done.Set();
  return 0;
}

// --- ThreadPoolImpl --------------------------------------------------------

ThreadPoolImpl::ThreadPoolImpl() : impl_(boost::make_shared<PoolImpl>()) {}

ThreadPoolImpl::~ThreadPoolImpl() {
  if (!impl_->closed()) impl_->clear();
}

ThreadHandle ThreadPoolImpl::run(ThreadFunction function, void* argument, int priority) {
  return impl_->run(function, argument, priority);
}

void ThreadPoolImpl::clear() { impl_->clear(); }

void ThreadPoolImpl::close() { impl_->close(); }

std::uint32_t ThreadPoolImpl::idleThreadCount() const { return impl_->idleThreadCount(); }

std::uint32_t ThreadPoolImpl::activeThreadCount() const { return impl_->activeThreadCount(); }

// --- DefaultThreadPool -----------------------------------------------------

namespace {

DefaultThreadPool* defaultPool = nullptr;
std::atomic<bool> defaultPoolGone{false};
std::once_flag defaultPoolOnce;

}  // namespace

DefaultThreadPool& DefaultThreadPool::Instance() {
  if (defaultPoolGone.load()) {
    SafeAssert("!\"Default thread pool is already deinitialized\"", __FILE__, __LINE__);
    std::abort();
  }
  std::call_once(defaultPoolOnce, [] {
    defaultPool = new DefaultThreadPool;
    std::atexit([] {
      defaultPoolGone.store(true);
      // A job may still run (a timeout's callback, say) and end later: its
      // thread then ends instead of waiting for a job that never comes.
      defaultPool->close();
      delete defaultPool;
      defaultPool = nullptr;
    });
  });
  return *defaultPool;
}

// --- CreateThread ----------------------------------------------------------

std::unique_ptr<ThreadAccessor> CreateThread(ThreadFunction function, void* argument,
                                             int priority) {
  ThreadHandle handle = DefaultThreadPool::Instance().run(function, argument, priority);
  // Reported under the pool's name, which callers know it by.
  if (!handle)
    ThrowCodeError(SourceLocation{SourceFileConstant("thread_pool") + uint64_t(__LINE__), "thread_pool",
                                  "CreateThread", __LINE__},
                   kErrorThreadCreation);
  return std::make_unique<ThreadAccessorImpl>(std::move(handle));
}

}  // namespace Common
