#ifndef VELMORA_PROCESSOR_REF_REF_PTR_H
#define VELMORA_PROCESSOR_REF_REF_PTR_H

#include "processor/ref/null_reference.h"
#include "processor/ref/ref_object.h"

#include <cstddef>
#include <utility>

namespace Processor {

// Owning pointer to a RefObject whose static type is known: holds one count
// and releases it directly on the object, without a meta-class.
template <class T> class RefPtr {
public:
  constexpr RefPtr() noexcept = default;
  constexpr RefPtr(std::nullptr_t) noexcept {}
  // Adds a reference of its own.
  explicit RefPtr(T* object) noexcept : m_object(object) {
    if (m_object)
      Counted(m_object)->AddRef();
  }
  // Takes over a reference the caller holds (a new object's first one, say).
  static RefPtr Adopt(T* object) noexcept {
    RefPtr taken;
    taken.m_object = object;
    return taken;
  }

  RefPtr(const RefPtr& other) noexcept : RefPtr(other.m_object) {}
  RefPtr(RefPtr&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
  template <class U> RefPtr(const RefPtr<U>& other) noexcept : RefPtr(other.get()) {}
  template <class U> RefPtr(RefPtr<U>&& other) noexcept : m_object(other.release()) {}
  RefPtr& operator=(RefPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }
  ~RefPtr() { reset(); }

  void reset() noexcept {
    if (T* object = std::exchange(m_object, nullptr))
      Counted(object)->Release();
  }
  // Hands the reference to the caller.
  T* release() noexcept { return std::exchange(m_object, nullptr); }

  T* get() const noexcept { return m_object; }
  explicit operator bool() const noexcept { return m_object != nullptr; }
  T* operator->() const {
    if (!m_object)
      ThrowNullReference();
    return m_object;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const RefPtr& a, const RefPtr& b) noexcept { return a.m_object == b.m_object; }
  friend bool operator!=(const RefPtr& a, const RefPtr& b) noexcept { return a.m_object != b.m_object; }

private:
  static const RefObject* Counted(const T* object) noexcept { return object; }

  T* m_object = nullptr;
};

// A new object of type T, owned through its first reference.
template <class T, class... Args> RefPtr<T> MakeRef(Args&&... args) {
  return RefPtr<T>::Adopt(new T(std::forward<Args>(args)...));
}

} // namespace Processor

#endif
