// CreateThread: the system's way to run a function in the background, as a
// job on the process-wide thread pool.
#ifndef VELMORA_CORE_COMMON_CREATE_THREAD_H
#define VELMORA_CORE_COMMON_CREATE_THREAD_H

#include <memory>

#include "core/common/thread.h"
#include "core/common/thread_accessor.h"
#include "core/common/thread_priority.h"

namespace Common {

// Runs `function(argument)` on a pool thread at the priority level and
// returns the job's accessor, which the caller owns. Throws Common::Error
// with code 7 (kErrorThreadCreation) when no pool thread could be had.
std::unique_ptr<ThreadAccessor> CreateThread(ThreadFunction function, void* argument,
                                             int priority = kThreadPriorityNormal);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_CREATE_THREAD_H
