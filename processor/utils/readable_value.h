#ifndef VELMORA_PROCESSOR_UTILS_READABLE_VALUE_H
#define VELMORA_PROCESSOR_UTILS_READABLE_VALUE_H

#include "processor/ref/interface.h"
#include "processor/utils/variant.h"

namespace Processor {

// A member whose value can be read, such as the "Name" member through
// which an object names itself in message texts.
class ReadableValue : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x1B0849E6;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  virtual Variant GetValue() = 0;
};

} // namespace Processor

#endif
