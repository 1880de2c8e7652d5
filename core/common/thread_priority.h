// The system's four thread priority levels and how they map onto the
// scheduler's priorities.
//
//   level      sets scheduler priority   read back from scheduler priority
//   0 lowest   1                         below 2
//   1 low      15                        2 to 15
//   2 normal   16                        16 to 29
//   3 high     30                        30 and above
//
// A level outside 1 to 3 sets scheduler priority 1, like level 0.
#ifndef VELMORA_CORE_COMMON_THREAD_PRIORITY_H
#define VELMORA_CORE_COMMON_THREAD_PRIORITY_H

#include <cstdint>

namespace Common {

enum ThreadPriorityLevel : int {
  kThreadPriorityLowest = 0,
  kThreadPriorityLow = 1,
  kThreadPriorityNormal = 2,
  kThreadPriorityHigh = 3,
};

// The scheduler's normal priority, at which every thread starts.
constexpr std::uint32_t kSchedulerNormalPriority = 16;

std::uint32_t SchedulerPriorityForLevel(int level);
int LevelForSchedulerPriority(std::uint32_t priority);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_PRIORITY_H
