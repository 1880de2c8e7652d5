#include "core/common/timeout_impl.h"

#include "core/common/create_thread.h"
#include "core/common/error.h"
#include "core/common/safe_assert.h"
#include "core/common/timeout_clock.h"
#include "core/common/timeout_monitor.h"

namespace Common {

boost::shared_ptr<TimeoutImpl> TimeoutImpl::Make(TimeoutCallback callback, void* context,
                                                 bool asynchronous,
                                                 boost::shared_ptr<TimeoutMonitor> monitor) {
  return boost::shared_ptr<TimeoutImpl>(
      new TimeoutImpl(callback, context, asynchronous, std::move(monitor)), &DestroyTimeoutImpl);
}

TimeoutImpl::TimeoutImpl(TimeoutCallback callback, void* context, bool asynchronous,
                         boost::shared_ptr<TimeoutMonitor> monitor)
    : callback_(callback),
      context_(context),
      monitor_(std::move(monitor)),
      asynchronous_(asynchronous) {}

void DestroyTimeoutImpl(TimeoutImpl* timeout) {
  timeout->Stop();
  timeout->WaitForCompletion();
  {
    MutexLock lock(timeout->mutex_);
    if (timeout->started_) SafeAssert("!Started", __FILE__, __LINE__);
  }
  delete timeout;
}

void TimeoutImpl::Start(std::uint32_t milliseconds) {
  MutexLock lock(mutex_);
  if (started_) SafeAssert("!Started", __FILE__, __LINE__);
  started_ = true;
  armed_ = true;
  deadline_ = NowMilliseconds() + milliseconds;
  monitor_->Insert(deadline_, shared_from_this());
}

void TimeoutImpl::Stop() {
  MutexLock lock(mutex_);
  if (!started_) return;
  started_ = false;
  monitor_->Remove(deadline_, this);
  done_.Set();
}

void TimeoutImpl::WaitForCompletion() {
  {
    MutexLock lock(mutex_);
    // Nothing ever ran or will run for a timeout that was never armed, and a
    // callback waiting for its own end would wait for ever.
    if (!armed_ || firingThread_ == GetCurrentThreadId()) return;
  }
  done_.Wait();
  ThreadAccessor* job;
  {
    MutexLock lock(mutex_);
    job = poolJob_.get();
  }
  // The job is set at most once, before the timeout is done, so it stays put.
  if (job != nullptr && job->GetId() != GetCurrentThreadId()) job->Wait();
}

void TimeoutImpl::Fire(bool inPlace) {
  mutex_.Lock();
  if (!started_) {
    // Stopped after the monitor took it out of its set.
    mutex_.Unlock();
    return;
  }
  if (asynchronous_ && !inPlace) {
    auto* reference = new boost::shared_ptr<TimeoutImpl>(shared_from_this());
    try {
      poolJob_ = CreateThread(&TimeoutImpl::RunJob, reference, kThreadPriorityNormal);
      mutex_.Unlock();
      return;
    } catch (const Error&) {
      // No pool thread to be had: run the callback here rather than lose it.
      delete reference;
    }
  }
  runCallback();
}

// Entered with the mutex held; leaves it released. The callback itself runs
// without the mutex, so that it may stop or destroy its own timeout and take
// locks that others hold while they create or destroy timeouts.
void TimeoutImpl::runCallback() {
  started_ = false;
  firingThread_ = GetCurrentThreadId();
  mutex_.Unlock();

  const std::uint32_t result = callback_(context_);

  mutex_.Lock();
  result_ = result;
  firingThread_ = 0;
  mutex_.Unlock();
  done_.Set();
}

std::uint32_t TimeoutImpl::RunJob(void* reference) {
  auto* owned = static_cast<boost::shared_ptr<TimeoutImpl>*>(reference);
  (*owned)->Fire(true);
  delete owned;
  return 0;
}

}  // namespace Common
