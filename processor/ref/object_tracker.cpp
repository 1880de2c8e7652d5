#include "processor/ref/object_tracker.h"

#include "processor/ref/framework_lock.h"

#include <atomic>
#include <map>

namespace Processor {

namespace {

std::atomic<int> g_trackingLevel{0};

// Never torn down, like the framework's locks: objects may die after the
// ordinary static destructors have run.
std::multimap<const RefObject*, std::string>& TrackedObjects() {
  static auto* const objects = new std::multimap<const RefObject*, std::string>;
  return *objects;
}

} // namespace

FrameworkLock& ObjectTracker::GetLock() {
  static FrameworkLock* const lock = new FrameworkLock;
  return *lock;
}

void ObjectTracker::Register(const RefObject* object) {
  if (g_trackingLevel.load(std::memory_order_relaxed) == 0)
    return;
  FrameworkLockGuard guard(GetLock());
  // Class names are not recorded by this module.
  TrackedObjects().emplace(object, std::string());
}

void ObjectTracker::Unregister(const RefObject* object) {
  if (g_trackingLevel.load(std::memory_order_relaxed) == 0)
    return;
  FrameworkLockGuard guard(GetLock());
  TrackedObjects().erase(object);
}

int ObjectTracker::GetLevel() noexcept { return g_trackingLevel.load(std::memory_order_relaxed); }

void ObjectTracker::SetLevel(int level) noexcept { g_trackingLevel.store(level, std::memory_order_relaxed); }

std::size_t ObjectTracker::GetTrackedCount() {
  FrameworkLockGuard guard(GetLock());
  return TrackedObjects().size();
}

} // namespace Processor
