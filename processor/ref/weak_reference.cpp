/*
 * Keeps the records behind weak pointers and links. Creation, rebinding and deletion maintain a
 * record's counted hold on its target's proxy, while locking and rebinding pass the actual work to
 * the record's callback. Proxy changes and callbacks run under the weak-reference lock, so a
 * target's death cannot be marked halfway through them.
 */
#include "processor/ref/weak_reference.h"

#include "core/common/safe_assert.h"
#include "processor/ref/framework_lock.h"
#include "processor/ref/object_proxy.h"

namespace Processor {

namespace {

// Binds a record to its target as creation and rebinding do: only observing
// records take the target's proxy.
void Bind(WeakReference* ref, ObjectProxyHolder* target) {
  if (target && ref->kind == kObservingReference) {
    // GetObjectProxy may take the weak-reference lock its caller already holds, which relies on
    // that lock being recursive.
    ObjectProxy* proxy = GetObjectProxy(target);
    // The returned proxy carries no count for the caller, so the record adds its own.
    proxy->AddRef();
    ref->proxy = proxy;
  }
}

} // namespace

WeakReference* CreateWeakReference(ObjectProxyHolder* target, std::int32_t kind, void* context,
                                   WeakReferenceCallback callback) {
  auto* ref = new WeakReference{nullptr, kind, context, callback};
  if (target && kind == kObservingReference) {
    FrameworkLockGuard guard(WeakReferenceLock());
    Bind(ref, target);
  }
  return ref;
}

void LockWeakReference(WeakReference* ref, void* argument) {
  if (!ref) {
    SafeAssert("ref != 0", "processor/ref/ref", __LINE__);
    return;
  }
  FrameworkLockGuard guard(WeakReferenceLock());
  // A record without a proxy counts as alive, so its callback is always asked.
  if ((!ref->proxy || !ref->proxy->IsDead()) && ref->callback)
    ref->callback(ref->context, kWeakReferenceGet, argument);
}

void RebindWeakReference(WeakReference* ref, ObjectProxyHolder* newTarget, void* argument) {
  if (!ref) {
    SafeAssert("ref != 0", "processor/ref/ref", __LINE__);
    return;
  }
  FrameworkLockGuard guard(WeakReferenceLock());
  if (ObjectProxy* proxy = ref->proxy) {
    ref->proxy = nullptr;
    // Rebinding to the same live target is fine: the holder's count keeps the proxy, which goes
    // from 2 to 1 and back to 2.
    ReleaseProxy(proxy);
  }
  if (ref->callback)
    ref->callback(ref->context, kWeakReferenceRebind, argument);
  else
    SafeAssert("Callback != 0", "processor/ref/ref", __LINE__);
  Bind(ref, newTarget);
}

void DeleteWeakReference(WeakReference* ref) {
  if (!ref)
    return;
  {
    // Taking the lock also waits for a callback running on another thread, so the record is not
    // freed beneath it.
    FrameworkLockGuard guard(WeakReferenceLock());
    if (ObjectProxy* proxy = ref->proxy) {
      ref->proxy = nullptr;
      ReleaseProxy(proxy);
    }
  }
  delete ref;
}

} // namespace Processor
