#ifndef VELMORA_PROCESSOR_REFLECTION_MEMBER_LIST_H
#define VELMORA_PROCESSOR_REFLECTION_MEMBER_LIST_H

#include "processor/ref/ref_ptr.h"
#include "processor/reflection/iface_container.h"
#include "processor/reflection/member.h"

#include <cstdint>
#include <string>

namespace Processor {

// The description of an object's members; iterating it yields the members.
class MemberListInfo : public IfaceContainer {
public:
  static constexpr InterfaceId kInterfaceId = 0x08B73DE6;
  using BaseInterfaces = InterfaceBases<IfaceContainer>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  virtual std::string GetName() = 0;
  virtual std::uint32_t GetFlags() = 0;
  // A new member object with the caller's reference, or null.
  virtual RefPtr<Member> FindMember(std::uint32_t id) = 0;
  virtual RefPtr<Member> FindMember(const std::string& name) = 0;
};

// The members of an object, as its QueryInterface hands them out.
class MemberList : public MemberListInfo {
public:
  static constexpr InterfaceId kInterfaceId = 0x1CF3BDE6;
  using BaseInterfaces = InterfaceBases<MemberListInfo>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // This object as its description, with one more reference.
  virtual RefPtr<MemberListInfo> GetInfo() = 0;
};

} // namespace Processor

#endif
