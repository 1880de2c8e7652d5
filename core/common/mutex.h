// The scheduler mutex: a blocking, non-recursive lock of the thread
// scheduler, held in one 32-bit handle.
//
// The free functions work on a handle variable for code that keeps the
// handle itself; Common::Mutex owns one handle for its whole life, and
// Common::MutexLock holds a mutex for a scope.
#ifndef VELMORA_CORE_COMMON_MUTEX_H
#define VELMORA_CORE_COMMON_MUTEX_H

#include <cstdint>

#include "core/common/non_copyable.h"

namespace Common {

using MutexHandle = std::uint32_t;

// Creates a mutex, stores its handle in `handle` and returns it (0 when the
// scheduler could make none).
MutexHandle CreateMutex(MutexHandle& handle);
// Blocks until the caller owns the mutex. The owner must not lock it again.
bool LockMutex(MutexHandle handle);
bool UnlockMutex(MutexHandle handle);
// Deletes the mutex and clears `handle`; a handle of 0 is left alone.
void DeleteMutex(MutexHandle& handle);

class Mutex : NonCopyable {
 public:
  Mutex() { CreateMutex(handle_); }
  ~Mutex() { DeleteMutex(handle_); }

  void Lock() { LockMutex(handle_); }
  void Unlock() { UnlockMutex(handle_); }
  MutexHandle handle() const { return handle_; }

 private:
  MutexHandle handle_ = 0;
};

// Holds a mutex from construction to the end of the scope.
class MutexLock : NonCopyable {
 public:
  explicit MutexLock(Mutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~MutexLock() { mutex_.Unlock(); }

 private:
  Mutex& mutex_;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_MUTEX_H
