#ifndef VELMORA_PROCESSOR_REF_OBJECT_PROXY_H
#define VELMORA_PROCESSOR_REF_OBJECT_PROXY_H

#include <atomic>
#include <cstdint>

namespace Processor {

class FrameworkLock;

// The stand-in of one object for the weak references bound to it. It
// outlives the object while records still count it, and tells them whether
// the object has died.
class ObjectProxy {
public:
  ObjectProxy() = default;
  ObjectProxy(const ObjectProxy&) = delete;
  ObjectProxy& operator=(const ObjectProxy&) = delete;

  std::int32_t GetRefCount() const noexcept { return m_refCount.load(std::memory_order_acquire); }
  void AddRef() noexcept { m_refCount.fetch_add(1, std::memory_order_relaxed); }
  // Read and written under the weak-reference lock only.
  bool IsDead() const noexcept { return m_dead; }
  void MarkDead() noexcept { m_dead = true; }

private:
  friend void ReleaseProxy(ObjectProxy* proxy);

  std::atomic<std::int32_t> m_refCount{1};
  bool m_dead = false;
};

// The weak-reference data of an object: a word naming its proxy, or null
// while no weak reference observed the object.
struct ObjectProxyHolder {
  std::atomic<ObjectProxy*> proxy{nullptr};
};

// The holder's proxy, made on first need.
ObjectProxy* GetObjectProxy(ObjectProxyHolder* holder);
// The death notice of an object: its proxy (if any) is marked dead and
// released; with freeHolder the holder is freed as well. Answers whether the
// object may be deleted, which is always so.
bool ReleaseObjectProxy(ObjectProxyHolder* holder, bool freeHolder);
// Drops one count of a proxy; frees it at 0.
void ReleaseProxy(ObjectProxy* proxy);

// Guards proxy creation, locking, rebinding and death.
FrameworkLock& WeakReferenceLock();

} // namespace Processor

#endif
