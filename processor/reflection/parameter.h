#ifndef VELMORA_PROCESSOR_REFLECTION_PARAMETER_H
#define VELMORA_PROCESSOR_REFLECTION_PARAMETER_H

#include "processor/ref/interface.h"
#include "processor/reflection/type_descriptor.h"
#include "processor/utils/variant.h"

#include <string>

namespace Processor {

// The description of a member's parameter.
class ParameterInfo : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x16F849E6;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  virtual std::string GetName() = 0;
  virtual TypeDescriptor GetType() = 0;
  virtual Variant GetDefaultValue() = 0;
  virtual bool GetFlag() = 0;
};

// A parameter with a current value.
class Parameter : public ParameterInfo {
public:
  static constexpr InterfaceId kInterfaceId = 0x1F01C9E6;
  using BaseInterfaces = InterfaceBases<ParameterInfo>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  virtual Variant GetValue() = 0;
  // Answers true; a value that cannot be converted throws and changes nothing.
  virtual bool SetValue(const Variant& value) = 0;
};

} // namespace Processor

#endif
