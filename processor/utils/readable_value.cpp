/*
 * Answers the one id of ReadableValue with this object and other ids with an empty InterfaceRef.
 */
#include "processor/utils/readable_value.h"

#include "processor/ref/interface_meta_class.h"

namespace Processor {

MetaClass* ReadableValue::GetMetaClass() const { return MetaClassOf<ReadableValue>(); }

InterfaceRef ReadableValue::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<ReadableValue>(this) : InterfaceRef();
}

} // namespace Processor
