#ifndef VELMORA_PROCESSOR_REF_OBJECT_TRACKER_H
#define VELMORA_PROCESSOR_REF_OBJECT_TRACKER_H

#include <cstddef>
#include <string>

namespace Processor {

class FrameworkLock;
class RefObject;

// Debugging aid that records live reference-counted objects.
//
// Every RefObject constructor registers its object and every destructor
// unregisters it. At tracking level 0, the level the module runs at, both
// return at once and the map stays empty.
class ObjectTracker {
public:
  static void Register(const RefObject* object);
  static void Unregister(const RefObject* object);

  static int GetLevel() noexcept;
  // For diagnostic builds; the module never raises the level.
  static void SetLevel(int level) noexcept;
  static std::size_t GetTrackedCount();

  // Guards the map and the one-time creation of each object's proxy holder.
  static FrameworkLock& GetLock();
};

} // namespace Processor

#endif
