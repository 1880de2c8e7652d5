#include "processor/events/one_shot_event.h"

#include "core/common/semaphore.h"
#include "platform/threads/thread_scheduler.h"

namespace Processor {

OneShotEvent::OneShotEvent() : m_semaphore(ThreadSchedulerCreateSemaphore(0, 1)) {}

OneShotEvent::~OneShotEvent() {
  if (m_semaphore)
    ThreadSchedulerDeleteSemaphore(m_semaphore);
}

void OneShotEvent::Signal() {
  if (IsSignalled())
    return;
  // Decided again under the mutex: two threads that both saw the flag clear
  // must not both release the semaphore.
  Common::MutexLock lock(m_mutex);
  if (m_signalled.load(std::memory_order_relaxed))
    return;
  m_signalled.store(true, std::memory_order_release);
  Common::ReleaseSemaphore(m_semaphore, 1);
}

bool OneShotEvent::Wait(std::uint32_t milliseconds) {
  return ThreadSchedulerWaitForSemaphore(m_semaphore, milliseconds) != 0;
}

void OneShotEvent::Wait() { ThreadSchedulerInfiniteWaitForSemaphore(m_semaphore); }

} // namespace Processor
