#include "core/common/critical_section.h"

#include "core/common/sleep.h"

namespace Common {

CriticalSection::~CriticalSection() {
  EventHandle event = waitEvent_.load();
  if (event != kDroppingEvent) DeleteEvent(event);
}

// The unlocking owner sets the event once for each hand-over, so the one
// thread it wakes is the only one that can take the section now.
void CriticalSection::waitForOwnership(ThreadId self) {
  WaitEventInfinite(waitEvent());
  owner_.store(self, std::memory_order_relaxed);
  recursion_ = 1;
}

void CriticalSection::wakeOneWaiter() { SetEvent(waitEvent()); }

void CriticalSection::Close() {
  Lock();
  closing_.store(true, std::memory_order_relaxed);
  dropWaitEvent();
  Unlock();
}

EventHandle CriticalSection::waitEvent() {
  for (;;) {
    EventHandle event = waitEvent_.load();
    if (event == kDroppingEvent) {
      Sleep(0);
      continue;
    }
    if (event != 0) return event;
    EventHandle made = 0;
    if (CreateEvent(made, false, false) == 0) {
      // Without an event there is nothing to sleep on; try again rather
      // than pass the lock to two threads at once.
      Sleep(0);
      continue;
    }
    EventHandle expected = 0;
    if (waitEvent_.compare_exchange_strong(expected, made)) return made;
    DeleteEvent(made);
  }
}

// Runs on the owner only. Someone waits when more entries are counted than
// the owner's own.
void CriticalSection::dropWaitEvent() {
  EventHandle event = waitEvent_.exchange(kDroppingEvent);
  if (lockCount_.load() > recursion_) {
    waitEvent_.store(event);
    return;
  }
  waitEvent_.store(0);
  DeleteEvent(event);
}

}  // namespace Common
