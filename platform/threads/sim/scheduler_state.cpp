/*
 * Holds the process-wide state of the scheduler: the table from handles to objects, the counters
 * and the thread ids. Lookups share the table's lock, while adding and removing take it
 * exclusively.
 */
#include "platform/threads/sim/scheduler_state.h"

#include <mutex>

namespace threads_sim {

uint32_t HandleTable::add(std::shared_ptr<SchedulerObject> object) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  uint32_t handle;
  do {
    handle = next_++;
  } while (handle == 0 || handle == 0xFFFFFFFFu || objects_.count(handle) != 0);
  objects_.emplace(handle, std::move(object));
  return handle;
}

std::shared_ptr<SchedulerObject> HandleTable::find(uint32_t handle, ObjectKind kind) const {
  std::shared_lock<std::shared_mutex> lock(mutex_);
  auto it = objects_.find(handle);
  // A handle of another kind is answered like an unknown one, which lets callers cast the result
  // to the kind they asked for.
  if (it == objects_.end() || it->second->kind() != kind) return nullptr;
  return it->second;
}

std::shared_ptr<SchedulerObject> HandleTable::remove(uint32_t handle, ObjectKind kind) {
  std::unique_lock<std::shared_mutex> lock(mutex_);
  auto it = objects_.find(handle);
  if (it == objects_.end() || it->second->kind() != kind) return nullptr;
  // Moved out so that dropping the last reference runs the destructor after the table's lock is
  // released.
  auto object = std::move(it->second);
  objects_.erase(it);
  return object;
}

// The scheduler's state is never torn down: threads that outlive main may
// still be using it while the process exits.
HandleTable& handles() {
  static HandleTable* table = new HandleTable;
  return *table;
}

Counters& counters() {
  static Counters* counters = new Counters;
  return *counters;
}

namespace {
std::atomic<uint32_t> nextThreadId{1};
thread_local uint32_t thisThreadId = 0;
}  // namespace

uint32_t newThreadId() {
  uint32_t id;
  do {
    id = nextThreadId.fetch_add(1);
  } while (id == 0);
  return id;
}

uint32_t currentThreadId() {
  // Threads that did not adopt an id get one on their first call here.
  if (thisThreadId == 0) thisThreadId = newThreadId();
  return thisThreadId;
}

// Belongs before the thread's first currentThreadId call, which would otherwise already have
// handed out a different id.
void adoptThreadId(uint32_t id) { thisThreadId = id; }

}  // namespace threads_sim
