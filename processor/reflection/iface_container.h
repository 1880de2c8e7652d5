#ifndef VELMORA_PROCESSOR_REFLECTION_IFACE_CONTAINER_H
#define VELMORA_PROCESSOR_REFLECTION_IFACE_CONTAINER_H

#include "processor/break_iterator.h"
#include "processor/ref/interface.h"
#include "processor/ref/ref_ptr.h"

#include <memory>
#include <utility>
#include <vector>

namespace Processor {

// Walks the interfaces a container holds.
class InterfaceIterator : public Iterator {
public:
  // The current element with a reference for the caller, or null.
  virtual RefPtr<Interface> GetCurrent() = 0;
};

// An object that holds further interfaces (a member list, a method's
// parameters).
class IfaceContainer : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x20122E10;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // A new iterator at the first element, owned by the caller.
  virtual std::unique_ptr<InterfaceIterator> CreateIterator() = 0;
};

// The plain iterator over a list of counted elements; it holds each element
// for as long as it lives, so the container may go first.
template <class T> class StlIterator final : public InterfaceIterator {
public:
  explicit StlIterator(std::vector<RefPtr<T>> elements) : m_elements(std::move(elements)) {}

  bool Previous() override {
    if (m_current == 0)
      return false;
    --m_current;
    return true;
  }
  bool Next() override {
    if (m_current == m_elements.size())
      return false;
    ++m_current;
    return true;
  }
  bool IsValid() const override { return m_current != m_elements.size(); }
  RefPtr<Interface> GetCurrent() override {
    if (!IsValid() || !m_elements[m_current])
      return nullptr;
    return RefPtr<Interface>(static_cast<Interface*>(m_elements[m_current].get()));
  }

private:
  std::vector<RefPtr<T>> m_elements;
  std::size_t m_current = 0;
};

} // namespace Processor

#endif
