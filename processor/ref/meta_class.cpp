#include "processor/ref/meta_class.h"

#include "processor/ref/framework_lock.h"
#include "processor/ref/interface.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/singleton/framework_shutdown.h"

#include <atomic>

namespace Processor {

namespace {

// Newest first. Pushed under the reference lock; read without it only when
// the process exits.
std::atomic<MetaClass*> g_metaClassList{nullptr};

} // namespace

MetaClass::MetaClass() {
  FrameworkLockGuard guard(RefLock());
  m_next = g_metaClassList.load(std::memory_order_relaxed);
  g_metaClassList.store(this, std::memory_order_release);
}

MetaClass* MetaClass::GetFirst() noexcept { return g_metaClassList.load(std::memory_order_acquire); }

namespace {

// Runs after the ordinary static destructors: shuts the framework down, then
// deletes every meta-class, newest first, reading each link before its
// meta-class goes.
__attribute__((destructor(101))) void ShutDownAtExit() {
  ShutdownFramework();
  MetaClass* metaClass = g_metaClassList.exchange(nullptr, std::memory_order_acq_rel);
  while (metaClass) {
    MetaClass* next = metaClass->GetNext();
    delete metaClass;
    metaClass = next;
  }
}

} // namespace

const InterfaceRef EmptyInterfaceRef;

InterfaceRef InterfaceRef::Query(InterfaceId iid) const {
  if (!m_object || !m_metaClass)
    return InterfaceRef();
  return m_metaClass->Query(iid, m_object);
}

InterfaceRef Interface::QueryInterface(InterfaceId) { return InterfaceRef(); }

MetaClass* Interface::GetMetaClass() const { return MetaClassOf<Interface>(); }

} // namespace Processor
