// Common::Thread: a scheduler thread of its own, started by the constructor
// at the normal priority and owned by the object.
//
// Destroying the object lets go of the thread's handle; a thread that still
// runs goes on to its end. Terminate never stops a running thread: the
// scheduler refuses, because a thread stopped from outside would leave its
// locks taken and its memory lost. It succeeds once the thread has ended.
#ifndef VELMORA_CORE_COMMON_THREAD_H
#define VELMORA_CORE_COMMON_THREAD_H

#include <cstdint>

#include "core/common/thread_accessor.h"

namespace Common {

using ThreadFunction = std::uint32_t (*)(void* argument);

class Thread : public ThreadAccessor {
 public:
  Thread(ThreadFunction function, void* argument);
  ~Thread() override;

  // False when the scheduler could not make the thread; every other
  // operation then does nothing and answers as for an unknown thread.
  bool IsValid() const { return handle_ != 0; }
  // The scheduler's handle of the thread (0 when none was made).
  std::uint32_t handle() const { return handle_; }

  void Wait() override;
  bool Wait(std::uint32_t milliseconds) override;
  bool Terminate() override;
  ThreadId GetId() override;
  void SetPriority(int level) override;
  int GetPriority() override;
  std::uint32_t GetExitCode() override;

 private:
  std::uint32_t handle_;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_THREAD_H
