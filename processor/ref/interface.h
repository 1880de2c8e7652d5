#ifndef VELMORA_PROCESSOR_REF_INTERFACE_H
#define VELMORA_PROCESSOR_REF_INTERFACE_H

#include "processor/ref/interface_id.h"
#include "processor/ref/interface_ref.h"
#include "processor/ref/ref_object.h"

namespace Processor {

class MetaClass;

// The direct base interfaces of an interface, in the order its meta-class
// visits them (see MetaClass::ForEachBase). Every interface names its own.
template <class... Bases> struct InterfaceBases {};

// The root of all framework interfaces.
//
// Interfaces meant to be combined in one object derive from it as a virtual
// base so the object keeps exactly one count. Each interface declares its id
// as kInterfaceId, its direct bases as BaseInterfaces, and overrides
// GetMetaClass and QueryInterface.
class Interface : public RefObject {
public:
  static constexpr InterfaceId kInterfaceId = 0;
  using BaseInterfaces = InterfaceBases<>;

  // The root answers every id, 0 included, with the empty reference: only the
  // interfaces an object really implements answer. (The root meta-class still
  // re-types any object to id 0, see MetaClass::Query.)
  virtual InterfaceRef QueryInterface(InterfaceId iid);
  virtual MetaClass* GetMetaClass() const;
};

} // namespace Processor

#endif
