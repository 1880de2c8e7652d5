#ifndef VELMORA_PROCESSOR_REF_INTERFACE_REF_H
#define VELMORA_PROCESSOR_REF_INTERFACE_REF_H

#include "processor/ref/interface_id.h"
#include "processor/ref/meta_class.h"
#include "processor/ref/null_reference.h"

#include <utility>

namespace Processor {

template <class T> class InterfaceMetaClass;

// A counted reference to an object seen through one interface: the object
// pointer (already adjusted to that interface) and the interface's meta-class.
//
// A reference owns one count of its object: copying adds one through the
// meta-class, destroying or overwriting releases it. The empty reference is
// {null, null}; using it throws std::invalid_argument "Attempt to use null
// reference.".
class InterfaceRef {
public:
  constexpr InterfaceRef() noexcept = default;

  // Takes over one reference the caller already holds.
  static InterfaceRef Adopt(void* object, MetaClass* metaClass) noexcept {
    return InterfaceRef(object, metaClass);
  }
  // Adds a reference of its own.
  static InterfaceRef Share(void* object, MetaClass* metaClass) {
    if (object && metaClass)
      metaClass->AddRef(object);
    return InterfaceRef(object, metaClass);
  }
  template <class T> static InterfaceRef Adopt(T* object);
  template <class T> static InterfaceRef Share(T* object);

  InterfaceRef(const InterfaceRef& other) : m_object(other.m_object), m_metaClass(other.m_metaClass) {
    if (m_object && m_metaClass)
      m_metaClass->AddRef(m_object);
  }
  InterfaceRef(InterfaceRef&& other) noexcept
      : m_object(std::exchange(other.m_object, nullptr)),
        m_metaClass(std::exchange(other.m_metaClass, nullptr)) {}
  InterfaceRef& operator=(const InterfaceRef& other) {
    InterfaceRef copy(other);
    swap(copy);
    return *this;
  }
  InterfaceRef& operator=(InterfaceRef&& other) noexcept {
    InterfaceRef taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~InterfaceRef() { Reset(); }

  void Reset() noexcept {
    void* object = std::exchange(m_object, nullptr);
    MetaClass* metaClass = std::exchange(m_metaClass, nullptr);
    if (object && metaClass)
      metaClass->Release(object);
  }
  void swap(InterfaceRef& other) noexcept {
    std::swap(m_object, other.m_object);
    std::swap(m_metaClass, other.m_metaClass);
  }

  void* GetObject() const noexcept { return m_object; }
  MetaClass* GetMetaClass() const noexcept { return m_metaClass; }
  bool IsNull() const noexcept { return m_object == nullptr; }
  explicit operator bool() const noexcept { return m_object != nullptr; }

  // The object's root interface; throws on an empty reference.
  Interface* operator->() const { return &**this; }
  Interface& operator*() const {
    if (!m_object || !m_metaClass)
      ThrowNullReference();
    return *m_metaClass->GetInterface(m_object);
  }
  RefObject* GetRefObject() const noexcept {
    return m_object && m_metaClass ? m_metaClass->GetRefObject(m_object) : nullptr;
  }

  // The object as T when this reference is one to interface T, else null.
  template <class T> T* As() const noexcept {
    if (!m_object || !m_metaClass || m_metaClass->GetInterfaceId() != T::kInterfaceId)
      return nullptr;
    return static_cast<T*>(m_object);
  }
  // As As, but a reference that holds no T is used as a null reference.
  template <class T> T& Get() const {
    T* object = As<T>();
    if (!object)
      ThrowNullReference();
    return *object;
  }
  // Re-types the object through its meta-class; empty when it lacks iid.
  InterfaceRef Query(InterfaceId iid) const;
  template <class T> InterfaceRef Query() const { return Query(T::kInterfaceId); }

  friend bool operator==(const InterfaceRef& a, const InterfaceRef& b) noexcept {
    return a.m_object == b.m_object && a.m_metaClass == b.m_metaClass;
  }
  friend bool operator!=(const InterfaceRef& a, const InterfaceRef& b) noexcept { return !(a == b); }

private:
  InterfaceRef(void* object, MetaClass* metaClass) noexcept : m_object(object), m_metaClass(metaClass) {}

  void* m_object = nullptr;
  MetaClass* m_metaClass = nullptr;
};

// What queries answer on failure; zero from the start of the process.
extern const InterfaceRef EmptyInterfaceRef;

} // namespace Processor

#endif
