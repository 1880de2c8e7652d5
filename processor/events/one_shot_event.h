#ifndef VELMORA_PROCESSOR_EVENTS_ONE_SHOT_EVENT_H
#define VELMORA_PROCESSOR_EVENTS_ONE_SHOT_EVENT_H

#include "core/common/mutex.h"

#include <atomic>
#include <cstdint>

namespace Processor {

// A signal that fires once: the first Signal wakes the waiter, every later
// one does nothing. The application base signals one when it is destroyed.
class OneShotEvent {
public:
  OneShotEvent();
  ~OneShotEvent();
  OneShotEvent(const OneShotEvent&) = delete;
  OneShotEvent& operator=(const OneShotEvent&) = delete;

  void Signal();
  bool IsSignalled() const noexcept { return m_signalled.load(std::memory_order_acquire); }

  // Waits for the signal at most `milliseconds` (0 only looks); true when it
  // came. One waiter consumes the wake-up.
  bool Wait(std::uint32_t milliseconds);
  void Wait();

private:
  std::atomic<bool> m_signalled{false};
  std::uint32_t m_semaphore;
  Common::Mutex m_mutex;
};

} // namespace Processor

#endif
