#ifndef VELMORA_PROCESSOR_REF_REF_OBJECT_H
#define VELMORA_PROCESSOR_REF_REF_OBJECT_H

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace Processor {

struct ObjectProxyHolder;

// Base of every reference-counted framework object.
//
// A new object has count 1, which belongs to its creator. Holders never delete
// an object: they release it, and the release that takes the count from 1 to 0
// calls Destroy, which announces the death to weak references and deletes the
// object. Classes that must veto or defer their destruction override Destroy.
class RefObject {
public:
  RefObject() noexcept;
  // A copy is a new object: it starts with its own count of 1 and no weak data.
  RefObject(const RefObject&) noexcept;
  // Assignment copies the derived state only; count and weak data stay.
  RefObject& operator=(const RefObject&) noexcept { return *this; }
  virtual ~RefObject();

  // Called by the release that drops the count to 0.
  virtual void Destroy();

  void AddRef() const noexcept { m_refCount.fetch_add(1, std::memory_order_relaxed); }
  // Adds a reference unless the count has already reached 0; a dying object
  // is never revived this way.
  bool TryAddRef() const noexcept;
  void Release() const noexcept;
  // Adds a reference and answers the count it had before, 0 included. Only
  // an owner that serialises against Destroy may take a count back from 0
  // (the singletons do).
  std::int32_t AddRefFromAnyCount() const noexcept { return m_refCount.fetch_add(1, std::memory_order_acq_rel); }
  std::int32_t GetRefCount() const noexcept { return m_refCount.load(std::memory_order_acquire); }

  // The proxy holder of the weak-reference machinery, or null while nothing
  // needed one.
  ObjectProxyHolder* GetWeakData() const noexcept { return m_weakData.load(std::memory_order_acquire); }
  // Creates the holder on first need (under the object tracker's lock).
  ObjectProxyHolder* EnsureWeakData();

  // Allocation marks the framework's run time as in use, so that the framework
  // shutdown at exit knows it has work to do.
  static void* operator new(std::size_t size);
  static void operator delete(void* memory) noexcept;
  static void* operator new(std::size_t, void* place) noexcept { return place; }
  static void operator delete(void*, void*) noexcept {}

private:
  mutable std::atomic<std::int32_t> m_refCount;
  std::atomic<ObjectProxyHolder*> m_weakData;
};

} // namespace Processor

#endif
