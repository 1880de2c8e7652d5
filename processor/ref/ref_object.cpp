/*
 * Implements the counting, destruction and lazily created weak data of reference-counted objects.
 * The last Release calls Destroy, which sends the death notice before deleting; the destructor
 * then frees the holder.
 */
#include "processor/ref/ref_object.h"

#include "core/common/safe_assert.h"
#include "processor/ref/framework_lock.h"
#include "processor/ref/object_proxy.h"
#include "processor/ref/object_tracker.h"
#include "processor/singleton/framework_shutdown.h"

#include <new>

namespace Processor {

RefObject::RefObject() noexcept : m_refCount(1), m_weakData(nullptr) { ObjectTracker::Register(this); }

// Delegating to the default constructor registers the copy with the tracker too.
RefObject::RefObject(const RefObject&) noexcept : RefObject() {}

RefObject::~RefObject() {
  // After Destroy the holder's proxy is already null, so this only frees the holder; an object
  // deleted directly gets its death notice here.
  if (ObjectProxyHolder* holder = m_weakData.exchange(nullptr, std::memory_order_acq_rel))
    ReleaseObjectProxy(holder, true);
  ObjectTracker::Unregister(this);
}

void RefObject::Destroy() {
  // Weak references learn of the death before the memory goes; an object
  // nothing ever observed skips the weak-reference lock altogether.
  ObjectProxyHolder* holder = GetWeakData();
  // The holder is kept for now because the destructor still reads it through m_weakData.
  if (!holder || ReleaseObjectProxy(holder, false))
    delete this;
}

bool RefObject::TryAddRef() const noexcept {
  std::int32_t count = m_refCount.load(std::memory_order_relaxed);
  while (count >= 1) {
    // A failed exchange reloads count, so the loop tests the fresh value: if it fell from 1 to 0
    // meanwhile, the loop ends and the answer is false.
    if (m_refCount.compare_exchange_weak(count, count + 1, std::memory_order_acquire, std::memory_order_relaxed))
      return true;
  }
  return false;
}

void RefObject::Release() const noexcept {
  // fetch_sub returns the count before the drop: 2 leaves the object alive, 1 makes this the last
  // release.
  if (m_refCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
    const_cast<RefObject*>(this)->Destroy();
}

ObjectProxyHolder* RefObject::EnsureWeakData() {
  if (ObjectProxyHolder* holder = GetWeakData())
    return holder;
  FrameworkLockGuard guard(ObjectTracker::GetLock());
  ObjectProxyHolder* current = m_weakData.load(std::memory_order_acquire);
  if (current)
    return current;
  auto* holder = new ObjectProxyHolder;
  // On failure, current receives the holder already installed, which is then returned in place of
  // the new one.
  if (!m_weakData.compare_exchange_strong(current, holder, std::memory_order_acq_rel)) {
    // Someone installed a holder without the tracker lock.
    SafeAssert("_GCData == 0", "processor/ref/object", __LINE__);
    delete holder;
    return current;
  }
  return holder;
}

void* RefObject::operator new(std::size_t size) {
  MarkFrameworkRuntimeInUse();
  return ::operator new(size);
}

void RefObject::operator delete(void* memory) noexcept { ::operator delete(memory); }

} // namespace Processor
