/*
 * Holds the queued failures and the module call counters through which tests steer and observe the
 * resource layer. InjectFailure fills the slot of one operation, and TakeInjectedFailure uses it
 * up one call at a time under the same mutex.
 */
#include "platform/resource/resource_test_hooks.h"

#include <atomic>
#include <mutex>

#include "platform/resource/injected_failures.h"
#include "platform/resource/language_state.h"

namespace {

struct Queued {
  int count = 0;
  bool withBlob = false;
};

std::mutex gMutex;
// One slot per Operation, indexed by its value; a further enumerator needs a larger array.
Queued gQueued[3];

}  // namespace

namespace ResourceTestHooks {

void InjectFailure(Operation operation, int count, bool withBlob) {
  std::lock_guard<std::mutex> lock(gMutex);
  // Replaces the slot instead of adding to it: a count of 3 followed by 1 leaves 1, and a negative
  // count becomes 0.
  gQueued[int(operation)] = Queued{count > 0 ? count : 0, withBlob};
}

void ClearInjectedFailures() {
  std::lock_guard<std::mutex> lock(gMutex);
  for (Queued& q : gQueued) q = Queued{};
}

void ResetLanguage() { ResourceStandIn::LanguageState::Instance().Reset(); }

ModuleCalls ModuleCallsSoFar() {
  return ModuleCalls{ResourceStandIn::ModuleOpensSoFar().load(), ResourceStandIn::ModuleClosesSoFar().load()};
}

}  // namespace ResourceTestHooks

namespace ResourceStandIn {

std::atomic<int>& ModuleOpensSoFar() {
  static std::atomic<int> count{0};
  return count;
}

std::atomic<int>& ModuleClosesSoFar() {
  static std::atomic<int> count{0};
  return count;
}

}  // namespace ResourceStandIn

namespace ResourceStandIn {

bool TakeInjectedFailure(ResourceTestHooks::Operation operation, bool& withBlob) {
  std::lock_guard<std::mutex> lock(gMutex);
  Queued& q = gQueued[int(operation)];
  // With nothing queued, withBlob keeps the caller's value.
  if (q.count == 0) return false;
  --q.count;
  withBlob = q.withBlob;
  return true;
}

}  // namespace ResourceStandIn
