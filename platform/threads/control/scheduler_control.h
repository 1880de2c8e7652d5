// The host's side of the thread scheduler: what tests use to look at the
// scheduler's work and to make it fail. The module never includes this
// header; it sees only thread_scheduler.h.
//
// The numbers are process-wide; tests compare them before and after the
// step they look at.
#ifndef VELMORA_PLATFORM_THREADS_CONTROL_SCHEDULER_CONTROL_H
#define VELMORA_PLATFORM_THREADS_CONTROL_SCHEDULER_CONTROL_H

#include <cstdint>

namespace threads_sim {

// Events created since the process started.
uint64_t eventsCreated();
// Events not deleted yet (including those a waiter still holds).
uint32_t eventsAlive();
// Threads made by the scheduler whose function has not returned yet.
uint32_t threadsAlive();
// The recorded priority of the scheduler thread with that id, 0 when no
// thread handle with that id exists.
uint32_t priorityOfThread(uint32_t threadId);
// Makes the next `count` thread creations fail as if the host had no thread
// left to give; 0 withdraws any still pending.
void failNextThreadCreations(uint32_t count = 1);

}  // namespace threads_sim

#endif  // VELMORA_PLATFORM_THREADS_CONTROL_SCHEDULER_CONTROL_H
