/*
 * Manages the counted proxies through which weak references learn that an object has died. A new
 * proxy starts at count 1, owned by the object's holder, and each observing record adds its own.
 * The object's death takes the proxy out of the holder, marks it dead and drops the holder's
 * count, so whoever lets go last frees it.
 */
#include "processor/ref/object_proxy.h"

#include "core/common/safe_assert.h"
#include "processor/ref/framework_lock.h"

namespace Processor {

FrameworkLock& WeakReferenceLock() {
  static FrameworkLock* const lock = new FrameworkLock;
  return *lock;
}

ObjectProxy* GetObjectProxy(ObjectProxyHolder* holder) {
  if (ObjectProxy* proxy = holder->proxy.load(std::memory_order_acquire))
    return proxy;
  FrameworkLockGuard guard(WeakReferenceLock());
  // Another thread may have installed a proxy between the first load and taking the lock, so look
  // again.
  ObjectProxy* proxy = holder->proxy.load(std::memory_order_acquire);
  if (!proxy) {
    proxy = new ObjectProxy;
    if (ObjectProxy* previous = holder->proxy.exchange(proxy, std::memory_order_acq_rel))
      ReleaseProxy(previous);
  }
  if (!(proxy->GetRefCount() > 0))
    SafeAssert("proxy->GetRefCount() > 0", "processor/ref/ref", __LINE__);
  return proxy;
}

bool ReleaseObjectProxy(ObjectProxyHolder* holder, bool freeHolder) {
  if (!holder) {
    SafeAssert("object != 0", "processor/ref/ref", __LINE__);
    return true;
  }
  if (ObjectProxy* proxy = holder->proxy.exchange(nullptr, std::memory_order_acq_rel)) {
    // LockWeakReference tests the dead flag under this lock, so a callback already running
    // finishes before the object can be deleted.
    FrameworkLockGuard guard(WeakReferenceLock());
    proxy->MarkDead();
    ReleaseProxy(proxy);
  }
  if (freeHolder)
    delete holder;
  return true;
}

void ReleaseProxy(ObjectProxy* proxy) {
  if (!proxy)
    return;
  if (proxy->GetRefCount() < 1) {
    // Already freed or never counted: touching it again would corrupt memory.
    SafeAssert("RefCount > 0", "processor/ref/ref", __LINE__);
    return;
  }
  if (proxy->m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
    delete proxy;
}

} // namespace Processor
