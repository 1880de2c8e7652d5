// Scheduler events: the free functions on a handle variable, and
// Common::Event, which owns one event for its whole life.
//
// A manual-reset event stays set until it is reset and releases every waiter;
// an auto-reset event releases one waiter and is clear again.
#ifndef VELMORA_CORE_COMMON_EVENT_H
#define VELMORA_CORE_COMMON_EVENT_H

#include <cstdint>

#include "core/common/non_copyable.h"

namespace Common {

using EventHandle = std::uint32_t;

// Creates an event, stores its handle in `handle` and returns it (0 when the
// scheduler could make none).
EventHandle CreateEvent(EventHandle& handle, bool manualReset, bool initiallySet);
bool SetEvent(EventHandle handle);
bool ResetEvent(EventHandle handle);
// True when the event was set within `milliseconds` (0 only looks).
bool WaitEvent(EventHandle handle, std::uint32_t milliseconds);
bool WaitEventInfinite(EventHandle handle);
// Deletes the event and clears `handle`; a handle of 0 is left alone.
void DeleteEvent(EventHandle& handle);

class Event : NonCopyable {
 public:
  Event(bool manualReset, bool initiallySet) { CreateEvent(handle_, manualReset, initiallySet); }
  ~Event() { DeleteEvent(handle_); }

  void Set() { SetEvent(handle_); }
  void Reset() { ResetEvent(handle_); }
  bool Wait(std::uint32_t milliseconds) { return WaitEvent(handle_, milliseconds); }
  bool Wait() { return WaitEventInfinite(handle_); }
  EventHandle handle() const { return handle_; }

 private:
  EventHandle handle_ = 0;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_EVENT_H
