#ifndef VELMORA_PROCESSOR_REF_REF_LOCK_H
#define VELMORA_PROCESSOR_REF_REF_LOCK_H

namespace Processor {

// Holds the global reference lock for its scope. The lock is recursive; it
// serialises the creation of the meta-class singletons and the pushes onto
// the meta-class list.
class RefLockGuard {
public:
  RefLockGuard();
  ~RefLockGuard();
  RefLockGuard(const RefLockGuard&) = delete;
  RefLockGuard& operator=(const RefLockGuard&) = delete;
};

} // namespace Processor

#endif
