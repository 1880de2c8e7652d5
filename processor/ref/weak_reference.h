#ifndef VELMORA_PROCESSOR_REF_WEAK_REFERENCE_H
#define VELMORA_PROCESSOR_REF_WEAK_REFERENCE_H

#include <cstdint>

namespace Processor {

class ObjectProxy;
struct ObjectProxyHolder;

// Kinds of weak-reference record.
enum WeakReferenceKind : std::int32_t {
  // Binds no proxy: locking always reaches the callback (reference links).
  kLinkReference = 5,
  // Binds the target's proxy, so the record learns of the target's death.
  kObservingReference = 7,
};

// Operations a record's callback is asked to perform.
enum WeakReferenceOperation : std::int32_t {
  // Rebinding; the argument describes the new target.
  kWeakReferenceRebind = 1,
  // Locking; the argument is the caller's out-slot.
  kWeakReferenceGet = 3,
};

// Runs under the weak-reference lock.
using WeakReferenceCallback = void (*)(void* context, std::int32_t operation, void* argument);

// One weak-reference record: its meaning is given by the callback.
struct WeakReference {
  ObjectProxy* proxy;
  std::int32_t kind;
  void* context;
  WeakReferenceCallback callback;
};

WeakReference* CreateWeakReference(ObjectProxyHolder* target, std::int32_t kind, void* context,
                                   WeakReferenceCallback callback);
// Calls the get operation unless the bound target has died, in which case the
// argument stays untouched.
void LockWeakReference(WeakReference* ref, void* argument);
// Calls the rebind operation and binds the record to the new target.
void RebindWeakReference(WeakReference* ref, ObjectProxyHolder* newTarget, void* argument);
void DeleteWeakReference(WeakReference* ref);

} // namespace Processor

#endif
