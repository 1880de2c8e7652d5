/*
 * Implements the mutex, event, semaphore and thread objects with standard mutexes and condition
 * variables. Sleeping waits go through waitUntil, which checks its condition again after each
 * wake-up, so spurious wake-ups do no harm. Events and threads also keep the process-wide counters
 * up to date.
 */
#include "platform/threads/sim/scheduler_objects.h"

#include <chrono>

#include "platform/threads/sim/scheduler_state.h"

namespace threads_sim {
namespace {

// Waits on `cv` until `ready()` holds, within the limit when there is one.
template <typename Ready>
bool waitUntil(std::condition_variable& cv, std::unique_lock<std::mutex>& lock,
               const WaitLimit& limit, Ready ready) {
  if (!limit) {
    cv.wait(lock, ready);
    return true;
  }
  // Yields the condition's value at the deadline, so a change that arrives just in time still
  // counts.
  return cv.wait_for(lock, std::chrono::milliseconds(*limit), ready);
}

// How long a waiter looks before it sleeps.
constexpr std::chrono::microseconds kSpinTime{20};

inline void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::atomic_signal_fence(std::memory_order_seq_cst);
#endif
}

}  // namespace

void MutexObject::lock(uint32_t caller) {
  mutex_.lock();
  owner_.store(caller);
}

bool MutexObject::unlock(uint32_t caller) {
  if (owner_.load() != caller) return false;
  // Cleared while the mutex is still held; afterwards the store could wipe out the id of the next
  // owner. 0 means no owner, which fits because newThreadId does not hand out 0.
  owner_.store(0);
  mutex_.unlock();
  return true;
}

EventObject::EventObject(bool manualReset, bool initiallySet)
    : SchedulerObject(ObjectKind::Event), manualReset_(manualReset), set_(initiallySet) {
  counters().eventsCreated.fetch_add(1);
  counters().eventsAlive.fetch_add(1);
}

EventObject::~EventObject() { counters().eventsAlive.fetch_sub(1); }

void EventObject::set() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    set_.store(true);
  }
  // A manual-reset event stays set and lets every waiter through, while an auto-reset signal can
  // satisfy only one, so waking more would be wasted.
  if (manualReset_)
    changed_.notify_all();
  else
    changed_.notify_one();
}

void EventObject::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  set_.store(false);
}

bool EventObject::tryTake() {
  if (manualReset_) return set_.load();
  bool expected = true;
  // The exchange lets exactly one of several competing waiters turn true into false; the others
  // see false and go on waiting.
  return set_.compare_exchange_strong(expected, false);
}

// Tries at once, then spins, then sleeps. The limit starts to count only at the sleep, so the spin
// time comes on top of it.
bool EventObject::wait(WaitLimit limit) {
  if (tryTake()) return true;
  if (limit && *limit == 0) return false;
  const auto spinEnd = std::chrono::steady_clock::now() + kSpinTime;
  do {
    for (int i = 0; i < 16; ++i) {
      cpuRelax();
      // The plain load keeps spinning waiters from competing for the cache line with exchanges
      // that would fail.
      if (set_.load(std::memory_order_relaxed) && tryTake()) return true;
    }
  } while (std::chrono::steady_clock::now() < spinEnd);
  std::unique_lock<std::mutex> lock(mutex_);
  // The condition itself takes the signal, so an auto-reset event is already cleared when this
  // returns true. A spinning waiter may get there first, and the woken sleeper then sleeps on.
  return waitUntil(changed_, lock, limit, [this] { return tryTake(); });
}

SemaphoreObject::SemaphoreObject(uint32_t initialCount, uint32_t maximumCount)
    : SchedulerObject(ObjectKind::Semaphore), count_(initialCount), maximum_(maximumCount) {}

bool SemaphoreObject::release(uint32_t count) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Subtracting avoids the overflow that count_ + count could have; it relies on count_ not
    // exceeding maximum_. With a maximum of 10 and 8 available, releasing 3 is refused whole, as 3
    // > 2.
    if (count == 0 || count > maximum_ - count_) return false;
    count_ += count;
  }
  // One release may admit several waiters, so all are woken and those that find the count at 0
  // sleep again.
  changed_.notify_all();
  return true;
}

bool SemaphoreObject::wait(WaitLimit limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (!waitUntil(changed_, lock, limit, [this] { return count_ > 0; })) return false;
  --count_;
  return true;
}

ThreadObject::ThreadObject(uint32_t id, uint32_t priority)
    : SchedulerObject(ObjectKind::Thread), id_(id), priority_(priority) {}

void ThreadObject::finish(uint32_t exitCode) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    exitCode_ = exitCode;
    finished_ = true;
    // Counted as gone before any waiter can see the end, so that a caller
    // returning from a wait reads the new number.
    counters().threadsAlive.fetch_sub(1);
  }
  ended_.notify_all();
}

bool ThreadObject::finished() {
  std::lock_guard<std::mutex> lock(mutex_);
  return finished_;
}

bool ThreadObject::waitFinished(WaitLimit limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return waitUntil(ended_, lock, limit, [this] { return finished_; });
}

std::optional<uint32_t> ThreadObject::exitCode() {
  std::lock_guard<std::mutex> lock(mutex_);
  // An empty result keeps a running thread apart from one that ended with code 0.
  if (!finished_) return std::nullopt;
  return exitCode_;
}

}  // namespace threads_sim
