/*
 * Keeps an atomic allowance of blocks that one function sets and the other spends, one block per
 * granted request.
 */
#include "core/common/error_memory_test_hooks.h"

#include <atomic>

namespace {

// Blocks still allowed; negative: no limit.
std::atomic<int> allowedBlocks{-1};

}  // namespace

namespace ErrorMemoryTestHooks {

void LimitBlocks(int allowed) { allowedBlocks.store(allowed < 0 ? -1 : allowed); }

}  // namespace ErrorMemoryTestHooks

namespace Common {

bool MayAllocateErrorBlock() {
  int allowed = allowedBlocks.load(std::memory_order_relaxed);
  while (allowed >= 0) {
    if (allowed == 0) return false;
    // A failed exchange reloads allowed, so the loop tests the fresh count again.
    if (allowedBlocks.compare_exchange_weak(allowed, allowed - 1)) return true;
  }
  return true;
}

}  // namespace Common
