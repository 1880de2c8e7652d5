// The scheduler's id of the calling thread.
#ifndef VELMORA_CORE_COMMON_THREAD_ID_H
#define VELMORA_CORE_COMMON_THREAD_ID_H

#include <cstdint>

namespace Common {

using ThreadId = std::uint32_t;

// Asks the scheduler; GetCurrentThreadId keeps the answer.
ThreadId FetchCurrentThreadId();

// Never 0, so 0 can stand for "no thread" (a free lock, no firing thread).
// A thread's id never changes, and the recursive lock asks for it on every
// entry, so each thread keeps its own close at hand.
inline ThreadId GetCurrentThreadId() {
  static thread_local ThreadId id = 0;
  if (id == 0) id = FetchCurrentThreadId();
  return id;
}

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_ID_H
