#include "core/common/timeout_monitor.h"

#include <algorithm>
#include <atomic>
#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <map>
#include <memory>
#include <utility>

#include "core/common/create_thread.h"
#include "core/common/event.h"
#include "core/common/mutex.h"
#include "core/common/thread_id.h"
#include "core/common/timeout_clock.h"
#include "core/common/timeout_impl.h"

namespace Common {

struct TimeoutMonitor::Data : NonCopyable {
  // Guards the deadline set.
  Mutex mutex;
  Event wake{false, false};
  // Armed timeouts by deadline; ties are ordered by the timeout's address,
  // so each timeout is in the set at most once.
  std::map<std::pair<std::uint64_t, TimeoutImpl*>, boost::shared_ptr<TimeoutImpl>> deadlines;
  std::atomic<bool> stop{false};
  // The monitor thread's job; set once, right after the job was started.
  std::unique_ptr<ThreadAccessor> thread;
};

namespace {

// The process-wide way to the living monitor, if there is one.
Mutex& monitorGuard() {
  static Mutex guard;
  return guard;
}

boost::weak_ptr<TimeoutMonitor>& livingMonitor() {
  static boost::weak_ptr<TimeoutMonitor> monitor;
  return monitor;
}

}  // namespace

boost::shared_ptr<TimeoutMonitor> TimeoutMonitor::Acquire() {
  MutexLock lock(monitorGuard());
  if (boost::shared_ptr<TimeoutMonitor> living = livingMonitor().lock()) return living;

  auto data = boost::make_shared<Data>();
  boost::shared_ptr<TimeoutMonitor> monitor(new TimeoutMonitor(data));
  auto* threadReference = new boost::shared_ptr<Data>(data);
  try {
    data->thread = CreateThread(&TimeoutMonitor::Run, threadReference, kThreadPriorityNormal);
  } catch (...) {
    delete threadReference;
    throw;
  }
  livingMonitor() = monitor;
  return monitor;
}

TimeoutMonitor::~TimeoutMonitor() {
  data_->stop.store(true);
  data_->wake.Set();
  // The last timeout may go on the monitor thread itself, from a callback;
  // the thread then ends by itself once the callback has returned.
  if (data_->thread && data_->thread->GetId() != GetCurrentThreadId()) data_->thread->Wait();
}

void TimeoutMonitor::Insert(std::uint64_t deadline, const boost::shared_ptr<TimeoutImpl>& timeout) {
  bool earliest;
  {
    MutexLock lock(data_->mutex);
    auto entry = data_->deadlines.emplace(std::make_pair(deadline, timeout.get()), timeout).first;
    earliest = entry == data_->deadlines.begin();
  }
  if (earliest) data_->wake.Set();
}

void TimeoutMonitor::Remove(std::uint64_t deadline, TimeoutImpl* timeout) {
  MutexLock lock(data_->mutex);
  data_->deadlines.erase(std::make_pair(deadline, timeout));
}

std::uint32_t TimeoutMonitor::Run(void* reference) {
  boost::shared_ptr<Data> data;
  {
    auto* owned = static_cast<boost::shared_ptr<Data>*>(reference);
    data.swap(*owned);
    delete owned;
  }
  data->wake.Wait();
  while (!data->stop.load()) {
    // Only what was due when the pass began fires in this pass; whatever
    // falls due while callbacks run waits for the next one.
    const std::uint64_t now = NowMilliseconds();
    bool unlimited = true;
    std::uint64_t wait = 0;
    for (;;) {
      boost::shared_ptr<TimeoutImpl> due;
      {
        MutexLock lock(data->mutex);
        if (data->deadlines.empty()) break;
        auto first = data->deadlines.begin();
        if (first->first.first > now) {
          unlimited = false;
          wait = first->first.first - now;
          break;
        }
        due = std::move(first->second);
        data->deadlines.erase(first);
      }
      due->Fire(false);
    }
    if (data->stop.load()) break;
    if (unlimited)
      data->wake.Wait();
    else
      data->wake.Wait(static_cast<std::uint32_t>(std::min<std::uint64_t>(wait, 0xFFFFFFFEu)));
  }
  return 0;
}

}  // namespace Common
