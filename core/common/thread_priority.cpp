/*
 * Translates between levels and scheduler priorities. Reading accepts whole ranges, so a round
 * trip can shift a value: 20 reads as normal, and setting normal writes 16.
 */
#include "core/common/thread_priority.h"

namespace Common {

std::uint32_t SchedulerPriorityForLevel(int level) {
  switch (level) {
    case kThreadPriorityLow:
      return 15;
    case kThreadPriorityNormal:
      return kSchedulerNormalPriority;
    case kThreadPriorityHigh:
      return 30;
    default:
      return 1;
  }
}

int LevelForSchedulerPriority(std::uint32_t priority) {
  if (priority < 2) return kThreadPriorityLowest;
  if (priority < 16) return kThreadPriorityLow;
  if (priority < 30) return kThreadPriorityNormal;
  return kThreadPriorityHigh;
}

}  // namespace Common
