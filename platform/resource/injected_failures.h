// The failures that the test hooks queue up, as the layer's operations see
// them.
#pragma once

#include <atomic>

#include "platform/resource/resource_test_hooks.h"

namespace ResourceStandIn {

// True when a failure of `operation` is queued; it is taken off the queue and
// `withBlob` tells whether it leaves an error chain.
bool TakeInjectedFailure(ResourceTestHooks::Operation operation, bool& withBlob);

// What ModuleCallsSoFar answers; counted by OpenModule and CloseModule.
std::atomic<int>& ModuleOpensSoFar();
std::atomic<int>& ModuleClosesSoFar();

}  // namespace ResourceStandIn
