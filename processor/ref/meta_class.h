#ifndef VELMORA_PROCESSOR_REF_META_CLASS_H
#define VELMORA_PROCESSOR_REF_META_CLASS_H

#include "processor/ref/interface_id.h"

#include <string>

namespace Processor {

class Interface;
class InterfaceRef;
class RefObject;

// Visitor handed to MetaClass::ForEachBase; called once for each base
// interface of an object, with the object re-typed to that base.
class InterfaceVisitor {
public:
  virtual ~InterfaceVisitor() = default;
  // Returning true ends the walk.
  virtual bool Visit(const InterfaceRef& base) = 0;
};

// The meta-class of one interface: names the interface and performs the
// reference operations and interface queries on objects seen through it.
//
// The object arguments are untyped pointers to the meta-class's own interface
// (an InterfaceRef carries such a pointer). There is one meta-class per
// interface (see InterfaceMetaClass); each one is linked into a process-wide
// list when constructed and lives until the process exits.
class MetaClass {
public:
  MetaClass(const MetaClass&) = delete;
  MetaClass& operator=(const MetaClass&) = delete;
  virtual ~MetaClass() = default;

  virtual InterfaceId GetInterfaceId() const = 0;
  // No interface of this system is named; the text is always empty.
  virtual std::string GetName() const { return std::string(); }
  // Null object: the empty reference. The own id: the object itself with one
  // more reference. Any other id: the object's own QueryInterface answer.
  virtual InterfaceRef Query(InterfaceId iid, void* object) = 0;
  // The own id: {object, this} (one more reference when not null); any other
  // id: the empty reference.
  virtual InterfaceRef Cast(InterfaceId iid, void* object) = 0;
  virtual RefObject* GetRefObject(void* object) const = 0;
  virtual Interface* GetInterface(void* object) const = 0;
  // Walks the interface's base interfaces; false when it has none but the root
  // or when no visit asked to stop.
  virtual bool ForEachBase(void* object, InterfaceVisitor& visitor) = 0;
  virtual RefObject* AddRef(void* object) = 0;
  virtual bool TryAddRef(void* object) = 0;
  virtual void Release(void* object) = 0;

  // The meta-class list, newest first.
  static MetaClass* GetFirst() noexcept;
  MetaClass* GetNext() const noexcept { return m_next; }

protected:
  // Pushes this meta-class onto the front of the list (under the reference lock).
  MetaClass();

private:
  MetaClass* m_next;
};

} // namespace Processor

#endif
