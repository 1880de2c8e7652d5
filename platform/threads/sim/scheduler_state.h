// The scheduler's process-wide state: the handle table, thread identities
// and the counters the test hooks read.
#ifndef VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_STATE_H
#define VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_STATE_H

#include <atomic>
#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <unordered_map>

#include "platform/threads/sim/scheduler_objects.h"

namespace threads_sim {

// Maps handles to objects. Handle values count up from a start value and
// skip 0, 0xFFFFFFFF and any value still in use when the counter wraps.
class HandleTable {
 public:
  uint32_t add(std::shared_ptr<SchedulerObject> object);
  // The object of that kind behind `handle`, or null.
  std::shared_ptr<SchedulerObject> find(uint32_t handle, ObjectKind kind) const;
  // Takes the object out of the table; null when the handle names none of
  // that kind.
  std::shared_ptr<SchedulerObject> remove(uint32_t handle, ObjectKind kind);
  // Calls `visit` for each object of that kind, with the table locked.
  template <typename Visit>
  void forEach(ObjectKind kind, Visit visit) const {
    std::shared_lock<std::shared_mutex> lock(mutex_);
    for (const auto& entry : objects_)
      if (entry.second->kind() == kind) visit(*entry.second);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::unordered_map<uint32_t, std::shared_ptr<SchedulerObject>> objects_;
  uint32_t next_ = 0x1000;
};

template <typename T>
std::shared_ptr<T> findAs(const HandleTable& table, uint32_t handle, ObjectKind kind) {
  return std::static_pointer_cast<T>(table.find(handle, kind));
}

HandleTable& handles();

// Thread ids: a thread made by the scheduler gets its id when it is created;
// any other thread gets one on its first question.
uint32_t newThreadId();
uint32_t currentThreadId();
void adoptThreadId(uint32_t id);

struct Counters {
  std::atomic<uint64_t> eventsCreated{0};
  std::atomic<uint32_t> eventsAlive{0};
  std::atomic<uint32_t> threadsAlive{0};
  std::atomic<uint32_t> threadCreationFailures{0};
};

Counters& counters();

}  // namespace threads_sim

#endif  // VELMORA_PLATFORM_THREADS_SIM_SCHEDULER_STATE_H
