/*
 * Ties the progress interface to its meta-class and answers a query for its own id with a counted
 * reference, otherwise an empty one.
 */
#include "processor/progress/progress.h"

#include "processor/ref/interface_meta_class.h"

namespace Processor {

MetaClass* Progress::GetMetaClass() const { return MetaClassOf<Progress>(); }

InterfaceRef Progress::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<Progress>(this) : InterfaceRef();
}

} // namespace Processor
