#ifndef VELMORA_PROCESSOR_SINGLETON_SINGLETON_H
#define VELMORA_PROCESSOR_SINGLETON_SINGLETON_H

#include "processor/ref/framework_lock.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/singleton/singleton_base.h"

#include <atomic>

namespace Processor {

// T with its shutdown-list node; the node leaves the list before T's own
// destructor runs.
template <class T> class SingletonShutdown : public T, public SingletonBase {
public:
  SingletonShutdown() : T(), SingletonBase(static_cast<RefObject*>(static_cast<T*>(this))) {}
  ~SingletonShutdown() override { Unlink(); }
};

// The process-wide instance of T (a RefObject), made on first use.
//
//   RefPtr<Allocator> allocator = Singleton<Allocator>::Instance();
//
// The shutdown list keeps the instance alive until the framework shuts down;
// each user holds a reference of its own while it works with it.
template <class T> class Singleton final : public SingletonShutdown<T> {
public:
  // The instance with a reference for the caller; a new one when there is
  // none. A failed construction leaves no instance behind and passes the
  // exception on.
  static RefPtr<T> Instance() {
    FrameworkLockGuard guard(TypeLock());
    if (Singleton* instance = s_instance.load(std::memory_order_acquire)) {
      // May revive an instance whose count has just reached 0: the Destroy
      // that release started is then stale and must keep the instance.
      if (static_cast<RefObject*>(instance)->AddRefFromAnyCount() == 0)
        ++instance->m_staleDestroys;
      return RefPtr<T>::Adopt(instance);
    }
    auto* instance = new Singleton();
    s_instance.store(instance, std::memory_order_release);
    return RefPtr<T>::Adopt(instance);
  }

  // Whether an instance exists right now.
  static bool Exists() {
    FrameworkLockGuard guard(TypeLock());
    return s_instance.load(std::memory_order_acquire) != nullptr;
  }

  void Destroy() override {
    {
      FrameworkLockGuard guard(TypeLock());
      // Every release to 0 starts one Destroy; a revived instance can have
      // several waiting here. Each revival leaves one of them stale, and a
      // stale one must not even look at the count: the last one may already
      // have deleted the instance by the time a later one would.
      if (m_staleDestroys > 0) {
        --m_staleDestroys;
        return;
      }
      if (static_cast<RefObject*>(this)->GetRefCount() != 0)
        return;  // held again
      Singleton* expected = this;
      if (!s_instance.compare_exchange_strong(expected, nullptr, std::memory_order_acq_rel))
        return;
    }
    RefObject::Destroy();
  }

private:
  Singleton() = default;

  int m_staleDestroys = 0;  // guarded by the type's lock

  static FrameworkLock& TypeLock() {
    static FrameworkLock* const lock = new FrameworkLock;
    return *lock;
  }

  static inline std::atomic<Singleton*> s_instance{nullptr};
};

} // namespace Processor

#endif
