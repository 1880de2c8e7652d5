/*
 * Drives a link through a weak-reference record of the link kind, with the link's own address as
 * callback context, so the link must stay in place from Create until Destroy. Such a record binds
 * no proxy.
 */
#include "processor/ref/ref_link.h"

namespace Processor {

void RefLink::Create(RefLink* link, RefObject* owner, RefObject* target, WeakReferenceCallback callback) {
  if (owner)
    owner->EnsureWeakData();
  if (target)
    target->EnsureWeakData();
  link->record = CreateWeakReference(nullptr, kLinkReference, link, callback);
}

void RefLink::Get(RefLink* link, void** out) { LockWeakReference(link->record, out); }

void RefLink::Set(RefLink* link, RefLinkSetArgument* argument) {
  // Without a target object the holder is null, yet the rebind callback still runs and exchanges
  // the stored pointer.
  ObjectProxyHolder* holder = argument && argument->targetObject ? argument->targetObject->EnsureWeakData() : nullptr;
  RebindWeakReference(link->record, holder, argument);
}

void RefLink::Destroy(RefLink* link) {
  DeleteWeakReference(link->record);
  link->record = nullptr;
}

} // namespace Processor
