// The scheduler's objects over the C++ thread library. Each object lives as
// long as a handle names it or a caller is inside one of its operations, so a
// handle deleted while another thread waits on it never pulls the object out
// from under the waiter.
#ifndef VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_OBJECTS_H
#define VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_OBJECTS_H

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

namespace threads_sim {

enum class ObjectKind { Thread, Mutex, Event, Semaphore };

class SchedulerObject {
 public:
  explicit SchedulerObject(ObjectKind kind) : kind_(kind) {}
  virtual ~SchedulerObject() = default;
  SchedulerObject(const SchedulerObject&) = delete;
  SchedulerObject& operator=(const SchedulerObject&) = delete;

  ObjectKind kind() const { return kind_; }

 private:
  ObjectKind kind_;
};

// A wait limit in milliseconds; none waits without limit.
using WaitLimit = std::optional<uint32_t>;

class MutexObject : public SchedulerObject {
 public:
  MutexObject() : SchedulerObject(ObjectKind::Mutex) {}
  void lock(uint32_t caller);
  // False, leaving the mutex as it is, when `caller` does not own it.
  bool unlock(uint32_t caller);

 private:
  std::mutex mutex_;
  std::atomic<uint32_t> owner_{0};
};

// Waiters look at the event for a short while before they sleep on it: a
// thread pool hands work to a worker and back through events, and a
// signal that arrives within that while then costs no sleep and wake-up.
class EventObject : public SchedulerObject {
 public:
  EventObject(bool manualReset, bool initiallySet);
  ~EventObject() override;
  void set();
  void reset();
  bool wait(WaitLimit limit);

 private:
  // Takes the signal if it is there: an auto-reset event is cleared.
  bool tryTake();

  std::mutex mutex_;
  std::condition_variable changed_;
  const bool manualReset_;
  // Written under the mutex so that no sleeper misses a set; taken with an
  // atomic exchange so that a looking waiter needs no lock.
  std::atomic<bool> set_;
};

class SemaphoreObject : public SchedulerObject {
 public:
  SemaphoreObject(uint32_t initialCount, uint32_t maximumCount);
  bool release(uint32_t count);
  bool wait(WaitLimit limit);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  uint32_t count_;
  const uint32_t maximum_;
};

// The bookkeeping of one thread: its id, recorded priority, and its end.
class ThreadObject : public SchedulerObject {
 public:
  ThreadObject(uint32_t id, uint32_t priority);
  uint32_t id() const { return id_; }
  uint32_t priority() const { return priority_.load(); }
  void setPriority(uint32_t priority) { priority_.store(priority); }

  // Called once, by the thread itself, when its function has returned.
  void finish(uint32_t exitCode);
  bool finished();
  bool waitFinished(WaitLimit limit);
  std::optional<uint32_t> exitCode();

 private:
  const uint32_t id_;
  std::atomic<uint32_t> priority_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool finished_ = false;
  uint32_t exitCode_ = 0;
};

}  // namespace threads_sim

#endif  // VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_OBJECTS_H
