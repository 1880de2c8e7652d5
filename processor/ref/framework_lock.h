#ifndef VELMORA_PROCESSOR_REF_FRAMEWORK_LOCK_H
#define VELMORA_PROCESSOR_REF_FRAMEWORK_LOCK_H

#include "core/common/critical_section.h"

namespace Processor {

// A recursive lock of the framework's bookkeeping (reference lock, weak
// references, object tracker, singletons).
//
// The framework's locks are made on first use and never torn down: the
// framework shutdown runs after the ordinary static destructors, and it may
// still take every one of them.
class FrameworkLock {
public:
  FrameworkLock() = default;
  FrameworkLock(const FrameworkLock&) = delete;
  FrameworkLock& operator=(const FrameworkLock&) = delete;

  void Lock() { m_section.Lock(); }
  void Unlock() { m_section.Unlock(); }

private:
  Common::CriticalSection m_section;
};

class FrameworkLockGuard {
public:
  explicit FrameworkLockGuard(FrameworkLock& lock) : m_lock(lock) { m_lock.Lock(); }
  ~FrameworkLockGuard() { m_lock.Unlock(); }
  FrameworkLockGuard(const FrameworkLockGuard&) = delete;
  FrameworkLockGuard& operator=(const FrameworkLockGuard&) = delete;

private:
  FrameworkLock& m_lock;
};

// The global reference lock.
FrameworkLock& RefLock();

} // namespace Processor

#endif
