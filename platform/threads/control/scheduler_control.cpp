/*
 * Gives tests a view of the scheduler through its shared counters and handle table. Apart from
 * arming thread creation failures, it changes nothing.
 */
#include "platform/threads/control/scheduler_control.h"

#include "platform/threads/sim/scheduler_state.h"

namespace threads_sim {

uint64_t eventsCreated() { return counters().eventsCreated.load(); }
uint32_t eventsAlive() { return counters().eventsAlive.load(); }
uint32_t threadsAlive() { return counters().threadsAlive.load(); }
uint32_t priorityOfThread(uint32_t threadId) {
  uint32_t priority = 0;
  // Searches the handle table, so a thread whose handle is gone yields 0 even while it still runs.
  handles().forEach(ObjectKind::Thread, [&](SchedulerObject& object) {
    auto& thread = static_cast<ThreadObject&>(object);
    if (thread.id() == threadId) priority = thread.priority();
  });
  return priority;
}

void failNextThreadCreations(uint32_t count) { counters().threadCreationFailures.store(count); }

}  // namespace threads_sim
