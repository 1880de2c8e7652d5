// The scheduler's id of the calling thread.
#ifndef VELMORA_CORE_COMMON_THREAD_ID_H
#define VELMORA_CORE_COMMON_THREAD_ID_H

#include <cstdint>

namespace Common {

using ThreadId = std::uint32_t;

// Never 0, so 0 can stand for "no thread" (a free lock, no firing thread).
ThreadId GetCurrentThreadId();

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_ID_H
