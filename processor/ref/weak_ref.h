#ifndef VELMORA_PROCESSOR_REF_WEAK_REF_H
#define VELMORA_PROCESSOR_REF_WEAK_REF_H

#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/ref/weak_reference.h"

namespace Processor {

// A weak pointer to a reference-counted object: it never keeps the object
// alive, and once the object has died locking it yields nothing.
template <class T> class WeakRef {
public:
  WeakRef() : m_record(CreateWeakReference(nullptr, kObservingReference, this, &Callback)) {}
  explicit WeakRef(T* target) : WeakRef() { Reset(target); }
  explicit WeakRef(const RefPtr<T>& target) : WeakRef(target.get()) {}
  ~WeakRef() { DeleteWeakReference(m_record); }
  WeakRef(const WeakRef&) = delete;
  WeakRef& operator=(const WeakRef&) = delete;

  // Observes target (which the caller keeps alive for the call), or nothing.
  void Reset(T* target = nullptr) {
    RefObject* counted = target;
    RebindWeakReference(m_record, counted ? counted->EnsureWeakData() : nullptr, &target);
  }

  // The object with a reference of the caller's own, or null once it died.
  RefPtr<T> Lock() const {
    T* out = nullptr;
    LockWeakReference(m_record, &out);
    return RefPtr<T>::Adopt(out);
  }

private:
  static void Callback(void* context, std::int32_t operation, void* argument) {
    auto* self = static_cast<WeakRef*>(context);
    if (operation == kWeakReferenceRebind) {
      self->m_target = *static_cast<T**>(argument);
    } else if (operation == kWeakReferenceGet) {
      // The proxy is still alive, but the count may already have dropped to
      // 0 with the death notice on its way: such an object is not revived.
      T** out = static_cast<T**>(argument);
      const RefObject* counted = self->m_target;
      if (counted && counted->TryAddRef())
        *out = self->m_target;
    }
  }

  WeakReference* m_record;
  T* m_target = nullptr;  // written and read under the weak-reference lock
};

} // namespace Processor

#endif
