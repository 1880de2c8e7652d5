#ifndef VELMORA_PROCESSOR_REF_PROTECTED_OBJECT_H
#define VELMORA_PROCESSOR_REF_PROTECTED_OBJECT_H

#include "core/common/mutex.h"

#include <memory>

namespace Processor {

// Gives a lockable framework object a scheduler mutex of its own, made with
// the object and gone with it. The derived class decides what it guards.
class ProtectedObject {
public:
  ProtectedObject() : m_mutex(std::make_unique<Common::Mutex>()) {}
  virtual ~ProtectedObject() = default;
  ProtectedObject(const ProtectedObject&) = delete;
  ProtectedObject& operator=(const ProtectedObject&) = delete;

  Common::Mutex& GetMutex() const noexcept { return *m_mutex; }

private:
  std::unique_ptr<Common::Mutex> m_mutex;
};

} // namespace Processor

#endif
