/*
 * Resolves interface ids for the reflection interfaces. A QueryInterface that recognises its own
 * id answers with this object viewed as that interface. Otherwise the derived interfaces pass the
 * id to their bases' versions, and an id that none of them knows ends as an empty InterfaceRef.
 * GetMetaClass takes no part in this lookup; it names the class it is defined in.
 */
#include "processor/ref/interface_meta_class.h"
#include "processor/reflection/iface_container.h"
#include "processor/reflection/member.h"
#include "processor/reflection/member_list.h"
#include "processor/reflection/method.h"
#include "processor/reflection/parameter.h"

// Each interface answers its own id and then, in a fixed order, the ids of
// the interfaces it is built on; the first match wins.

namespace Processor {

MetaClass* IfaceContainer::GetMetaClass() const { return MetaClassOf<IfaceContainer>(); }
InterfaceRef IfaceContainer::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<IfaceContainer>(this) : InterfaceRef();
}

MetaClass* MemberListInfo::GetMetaClass() const { return MetaClassOf<MemberListInfo>(); }
InterfaceRef MemberListInfo::QueryInterface(InterfaceId iid) {
  if (iid == kInterfaceId)
    return InterfaceRef::Share<MemberListInfo>(this);
  // The qualified name makes this a direct call to the base's version; an unqualified call would
  // be virtual and could land in this override again without end.
  return IfaceContainer::QueryInterface(iid);
}

MetaClass* MemberList::GetMetaClass() const { return MetaClassOf<MemberList>(); }
InterfaceRef MemberList::QueryInterface(InterfaceId iid) {
  if (iid == kInterfaceId)
    return InterfaceRef::Share<MemberList>(this);
  return MemberListInfo::QueryInterface(iid);
}

MetaClass* Member::GetMetaClass() const { return MetaClassOf<Member>(); }
InterfaceRef Member::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<Member>(this) : InterfaceRef();
}

MetaClass* ParametrizedMember::GetMetaClass() const { return MetaClassOf<ParametrizedMember>(); }
InterfaceRef ParametrizedMember::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<ParametrizedMember>(this) : InterfaceRef();
}

MetaClass* MethodInfo::GetMetaClass() const { return MetaClassOf<MethodInfo>(); }
InterfaceRef MethodInfo::QueryInterface(InterfaceId iid) {
  if (iid == kInterfaceId)
    return InterfaceRef::Share<MethodInfo>(this);
  // Member is asked before IfaceContainer, the order BaseInterfaces lists them in, though the
  // class derives from them the other way round. An empty reference tests false and means "not
  // mine", so the search goes on.
  if (InterfaceRef member = Member::QueryInterface(iid))
    return member;
  return IfaceContainer::QueryInterface(iid);
}

MetaClass* Method::GetMetaClass() const { return MetaClassOf<Method>(); }
InterfaceRef Method::QueryInterface(InterfaceId iid) {
  if (iid == kInterfaceId)
    return InterfaceRef::Share<Method>(this);
  // For example, 0x20122E10 asked of a Method fails here, in MethodInfo and in Member before
  // IfaceContainer answers it; ParametrizedMember is then not asked.
  if (InterfaceRef info = MethodInfo::QueryInterface(iid))
    return info;
  return ParametrizedMember::QueryInterface(iid);
}

MetaClass* ParameterInfo::GetMetaClass() const { return MetaClassOf<ParameterInfo>(); }
InterfaceRef ParameterInfo::QueryInterface(InterfaceId iid) {
  return iid == kInterfaceId ? InterfaceRef::Share<ParameterInfo>(this) : InterfaceRef();
}

MetaClass* Parameter::GetMetaClass() const { return MetaClassOf<Parameter>(); }
InterfaceRef Parameter::QueryInterface(InterfaceId iid) {
  if (iid == kInterfaceId)
    return InterfaceRef::Share<Parameter>(this);
  return ParameterInfo::QueryInterface(iid);
}

} // namespace Processor
