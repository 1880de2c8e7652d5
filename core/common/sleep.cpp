/*
 * Hands the caller's millisecond count unchanged to the scheduler's own sleep.
 */
#include "core/common/sleep.h"

#include "platform/threads/thread_scheduler.h"

namespace Common {

void Sleep(std::uint32_t milliseconds) { ThreadSchedulerSleep(milliseconds); }

}  // namespace Common
