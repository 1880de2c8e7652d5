#ifndef VELMORA_PROCESSOR_REFLECTION_METHOD_H
#define VELMORA_PROCESSOR_REFLECTION_METHOD_H

#include "processor/ref/ref_ptr.h"
#include "processor/reflection/iface_container.h"
#include "processor/reflection/member.h"
#include "processor/reflection/parameter.h"
#include "processor/utils/variant.h"

#include <cstdint>

namespace Processor {

// The description of a method: a member whose parameters it contains.
class MethodInfo : public IfaceContainer, public Member {
public:
  static constexpr InterfaceId kInterfaceId = 0x166B3DE6;
  using BaseInterfaces = InterfaceBases<Member, IfaceContainer>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // The parameter with a reference for the caller, or null.
  virtual RefPtr<ParameterInfo> GetParameterInfo() = 0;
  virtual std::uint32_t GetParameterCount() = 0;
};

// A method that can be invoked.
class Method : public MethodInfo, public ParametrizedMember {
public:
  static constexpr InterfaceId kInterfaceId = 0x0D63BDE6;
  using BaseInterfaces = InterfaceBases<MethodInfo, ParametrizedMember>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // Performs the member with its parameters' current values; the result goes
  // to `result`. Answers true.
  virtual bool Invoke(Variant& result) = 0;
};

} // namespace Processor

#endif
