#ifndef VELMORA_PROCESSOR_REFLECTION_MEMBER_H
#define VELMORA_PROCESSOR_REFLECTION_MEMBER_H

#include "processor/ref/interface.h"
#include "processor/ref/ref_ptr.h"
#include "processor/reflection/type_descriptor.h"

#include <cstdint>
#include <string>

namespace Processor {

class Parameter;

// One callable member of an object.
class Member : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x20F3BDE6;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  virtual std::uint32_t GetId() = 0;
  virtual std::string GetName() = 0;
  virtual TypeDescriptor GetType() = 0;
};

// A member that takes a parameter.
class ParametrizedMember : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x00F1C9E6;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // The parameter with a reference for the caller, or null.
  virtual RefPtr<Parameter> GetParameter() = 0;
};

} // namespace Processor

#endif
