// Common::CriticalSection: the recursive lock that guards the framework's
// reference bookkeeping.
//
// An uncontended lock is a pair of atomic operations and asks nothing of the
// scheduler; the scheduler event on which contenders sleep is created only
// when a thread first has to wait, and is shared by all later waiters. Each
// final unlock with threads waiting wakes exactly one of them.
//
// Common::CriticalSectionLock holds a section for a scope.
#ifndef VELMORA_CORE_COMMON_CRITICAL_SECTION_H
#define VELMORA_CORE_COMMON_CRITICAL_SECTION_H

#include <atomic>
#include <cstdint>

#include "core/common/event.h"
#include "core/common/non_copyable.h"
#include "core/common/thread_id.h"

namespace Common {

class CriticalSection : NonCopyable {
 public:
  CriticalSection() = default;
  ~CriticalSection();

  // Enters the section; the owner may enter again and must leave as often.
  // The uncontended paths are inline; waiting and waking are not.
  void Lock() {
    const ThreadId self = GetCurrentThreadId();
    if (lockCount_.fetch_add(1, std::memory_order_acq_rel) == 0) {
      owner_.store(self, std::memory_order_relaxed);
      recursion_ = 1;
    } else if (owner_.load(std::memory_order_relaxed) == self) {
      ++recursion_;
    } else {
      waitForOwnership(self);
    }
    if (closing_.load(std::memory_order_relaxed)) dropWaitEvent();
  }
  void Unlock() {
    if (--recursion_ > 0) {
      lockCount_.fetch_sub(1, std::memory_order_acq_rel);
      return;
    }
    owner_.store(0, std::memory_order_relaxed);
    if (lockCount_.fetch_sub(1, std::memory_order_acq_rel) > 1) wakeOneWaiter();
  }
  // Marks the section as closing and gives its wait event back to the
  // scheduler as soon as nobody waits on it. The section stays usable; a
  // contended lock afterwards makes a new event and drops it again when the
  // waiting is over.
  void Close();

  // The owner's thread id, 0 while the section is free.
  ThreadId owner() const { return owner_.load(std::memory_order_relaxed); }
  // How often the owner has entered; meaningful only to the owner.
  std::int32_t recursionCount() const { return recursion_; }
  // Whether the section holds a wait event at the moment.
  bool hasWaitEvent() const {
    EventHandle event = waitEvent_.load();
    return event != 0 && event != kDroppingEvent;
  }

 private:
  // Marks the wait event while it is being dropped.
  static constexpr EventHandle kDroppingEvent = 0xFFFFFFFFu;

  void waitForOwnership(ThreadId self);
  void wakeOneWaiter();
  EventHandle waitEvent();
  void dropWaitEvent();

  // Threads holding or waiting for the section.
  std::atomic<std::int32_t> lockCount_{0};
  // Written by the owner only.
  std::int32_t recursion_ = 0;
  // Compared by each thread only with its own id, so it needs no ordering of
  // its own: the lock count orders everything else.
  std::atomic<ThreadId> owner_{0};
  std::atomic<EventHandle> waitEvent_{0};
  std::atomic<bool> closing_{false};
};

class CriticalSectionLock : NonCopyable {
 public:
  explicit CriticalSectionLock(CriticalSection& section) : section_(section) { section_.Lock(); }
  ~CriticalSectionLock() { section_.Unlock(); }

 private:
  CriticalSection& section_;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_CRITICAL_SECTION_H
