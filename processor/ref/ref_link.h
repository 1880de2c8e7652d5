#ifndef VELMORA_PROCESSOR_REF_REF_LINK_H
#define VELMORA_PROCESSOR_REF_REF_LINK_H

#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"
#include "processor/ref/weak_reference.h"

#include <atomic>

namespace Processor {

// What a link's set operation is handed: the pointer to store, the object
// that pointer stands for, and the slot that receives the pointer stored
// before.
struct RefLinkSetArgument {
  void* newTarget;
  RefObject* targetObject;
  void** out;
};

// A small handle that stores a target pointer and manages it through a
// callback chosen by its owner. The links of this system own one reference
// to what they store (see CountedLink).
struct RefLink {
  WeakReference* record = nullptr;
  std::atomic<void*> stored{nullptr};

  static void Create(RefLink* link, RefObject* owner, RefObject* target, WeakReferenceCallback callback);
  // Asks the callback to hand out the stored pointer (into *out).
  static void Get(RefLink* link, void** out);
  static void Set(RefLink* link, RefLinkSetArgument* argument);
  static void Destroy(RefLink* link);
};

// Maps a stored pointer to the object whose count it holds; the plain case,
// where the pointer is the counted object itself.
template <class T> struct CountedSelf {
  static RefObject* Of(T* target) noexcept { return target; }
};

// A link that owns one reference to what it stores: the owner of the count is
// OwnerOf::Of(stored). Getting hands out a further reference; setting hands
// the old pointer back, and the caller releases it outside the weak-reference
// lock, so no object dies while that lock is held.
template <class T, class OwnerOf = CountedSelf<T>> class CountedLink {
public:
  explicit CountedLink(RefObject* owner) { RefLink::Create(&m_link, owner, nullptr, &Callback); }
  ~CountedLink() {
    Release(Exchange(nullptr, nullptr));
    RefLink::Destroy(&m_link);
  }
  CountedLink(const CountedLink&) = delete;
  CountedLink& operator=(const CountedLink&) = delete;

  // The stored pointer with one reference for the caller, or null.
  T* Retain() {
    void* out = nullptr;
    RefLink::Get(&m_link, &out);
    return static_cast<T*>(out);
  }
  // Stores newTarget, whose reference the caller has already added, and hands
  // back the pointer stored before with its reference.
  T* Exchange(T* newTarget, RefObject* targetObject) {
    void* old = nullptr;
    RefLinkSetArgument argument{newTarget, targetObject, &old};
    RefLink::Set(&m_link, &argument);
    return static_cast<T*>(old);
  }
  // Stores target with a reference of the link's own and releases the old one.
  void Assign(T* target) {
    RefObject* counted = target ? OwnerOf::Of(target) : nullptr;
    if (counted)
      counted->AddRef();
    Release(Exchange(target, counted));
  }
  void Clear() { Release(Exchange(nullptr, nullptr)); }
  bool IsEmpty() const noexcept { return Peek() == nullptr; }
  // The stored pointer without a reference: for comparing, never for use.
  T* Peek() const noexcept { return static_cast<T*>(m_link.stored.load(std::memory_order_acquire)); }

  static void Release(T* target) {
    if (target)
      OwnerOf::Of(target)->Release();
  }

private:
  static void Callback(void* context, std::int32_t operation, void* argument) {
    RefLink* link = static_cast<RefLink*>(context);
    if (operation == kWeakReferenceRebind) {
      auto* set = static_cast<RefLinkSetArgument*>(argument);
      void* old = link->stored.exchange(set ? set->newTarget : nullptr, std::memory_order_acq_rel);
      if (set && set->out)
        *set->out = old;
      else
        Release(static_cast<T*>(old));
    } else if (operation == kWeakReferenceGet && argument) {
      void** out = static_cast<void**>(argument);
      T* stored = static_cast<T*>(link->stored.load(std::memory_order_acquire));
      if (stored)
        OwnerOf::Of(stored)->AddRef();
      Release(static_cast<T*>(*out));
      *out = stored;
    }
  }

  RefLink m_link;
};

// A counted link over a plain reference-counted type, in RefPtr terms.
template <class T> class Link {
public:
  explicit Link(RefObject* owner) : m_link(owner) {}
  RefPtr<T> Get() { return RefPtr<T>::Adopt(m_link.Retain()); }
  void Set(const RefPtr<T>& target) { m_link.Assign(target.get()); }
  void Clear() { m_link.Clear(); }
  bool IsEmpty() const noexcept { return m_link.IsEmpty(); }

private:
  CountedLink<T> m_link;
};

} // namespace Processor

#endif
