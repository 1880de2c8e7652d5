#ifndef VELMORA_PROCESSOR_REF_INTERFACE_META_CLASS_H
#define VELMORA_PROCESSOR_REF_INTERFACE_META_CLASS_H

#include "processor/ref/interface.h"
#include "processor/ref/interface_ref.h"
#include "processor/ref/meta_class.h"
#include "processor/ref/ref_lock.h"

namespace Processor {

// The meta-class of interface T: one singleton per interface, made on first
// use under the reference lock and deleted only when the process exits.
//
// T declares kInterfaceId and BaseInterfaces (see Interface). Every object
// pointer handed in is a T*; the count is reached through T's RefObject part,
// which the compiler finds also through a virtual Interface base.
template <class T> class InterfaceMetaClass final : public MetaClass {
public:
  static InterfaceMetaClass* Get() {
    RefLockGuard guard;
    if (!s_instance)
      s_instance = new InterfaceMetaClass();
    return s_instance;
  }

  InterfaceId GetInterfaceId() const override { return T::kInterfaceId; }

  InterfaceRef Query(InterfaceId iid, void* object) override {
    if (!object)
      return InterfaceRef();
    if (iid == T::kInterfaceId) {
      AddRef(object);
      return InterfaceRef::Adopt(object, this);
    }
    return Typed(object)->QueryInterface(iid);
  }

  InterfaceRef Cast(InterfaceId iid, void* object) override {
    if (iid != T::kInterfaceId)
      return InterfaceRef();
    AddRef(object);
    return InterfaceRef::Adopt(object, this);
  }

  RefObject* GetRefObject(void* object) const override {
    return object ? static_cast<RefObject*>(Typed(object)) : nullptr;
  }
  Interface* GetInterface(void* object) const override {
    return object ? static_cast<Interface*>(Typed(object)) : nullptr;
  }

  bool ForEachBase(void* object, InterfaceVisitor& visitor) override {
    if (!object)
      return false;
    return VisitBases(Typed(object), visitor, typename T::BaseInterfaces());
  }

  RefObject* AddRef(void* object) override {
    RefObject* counted = GetRefObject(object);
    if (counted)
      counted->AddRef();
    return counted;
  }
  bool TryAddRef(void* object) override {
    RefObject* counted = GetRefObject(object);
    return counted && counted->TryAddRef();
  }
  void Release(void* object) override {
    if (RefObject* counted = GetRefObject(object))
      counted->Release();
  }

  ~InterfaceMetaClass() override { s_instance = nullptr; }

private:
  InterfaceMetaClass() = default;

  static T* Typed(void* object) { return static_cast<T*>(object); }

  template <class... Bases>
  static bool VisitBases(T* object, InterfaceVisitor& visitor, InterfaceBases<Bases...>) {
    (void)object;
    (void)visitor;
    bool stopped = false;
    ((stopped = stopped || VisitBase<Bases>(object, visitor)), ...);
    return stopped;
  }
  template <class Base> static bool VisitBase(Base* base, InterfaceVisitor& visitor) {
    MetaClass* baseClass = InterfaceMetaClass<Base>::Get();
    if (visitor.Visit(InterfaceRef::Share(base, baseClass)))
      return true;
    return baseClass->ForEachBase(base, visitor);
  }

  static inline InterfaceMetaClass* s_instance = nullptr;
};

// The meta-class of interface T.
template <class T> MetaClass* MetaClassOf() { return InterfaceMetaClass<T>::Get(); }

template <class T> InterfaceRef InterfaceRef::Adopt(T* object) {
  return Adopt(static_cast<void*>(object), MetaClassOf<T>());
}
template <class T> InterfaceRef InterfaceRef::Share(T* object) {
  return Share(static_cast<void*>(object), MetaClassOf<T>());
}

} // namespace Processor

#endif
