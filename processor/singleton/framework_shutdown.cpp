/*
 * Keeps one atomic flag for whether the run time is in use and lets it gate the shutdown.
 */
#include "processor/singleton/framework_shutdown.h"

#include "processor/singleton/singleton_base.h"

#include <atomic>

namespace Processor {

namespace {

std::atomic<int> g_runtimeInUse{0};

} // namespace

void MarkFrameworkRuntimeInUse() noexcept {
  // Reading first spares repeated calls a write to the shared flag.
  if (g_runtimeInUse.load(std::memory_order_relaxed) == 0)
    g_runtimeInUse.store(1, std::memory_order_relaxed);
}

bool IsFrameworkRuntimeInUse() noexcept { return g_runtimeInUse.load(std::memory_order_relaxed) != 0; }

void ShutdownFramework() {
  if (!IsFrameworkRuntimeInUse())
    return;
  SingletonBase::ShutdownAll();
  // Cleared last, so singletons released above still see the run time in use.
  g_runtimeInUse.store(0, std::memory_order_relaxed);
}

} // namespace Processor
