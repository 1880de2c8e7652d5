#include "processor/ref/framework_lock.h"
#include "processor/ref/ref_lock.h"

namespace Processor {

FrameworkLock& RefLock() {
  // Never torn down: the shutdown at exit may still need it.
  static FrameworkLock* const lock = new FrameworkLock;
  return *lock;
}

RefLockGuard::RefLockGuard() { RefLock().Lock(); }
RefLockGuard::~RefLockGuard() { RefLock().Unlock(); }

} // namespace Processor
