// Test hooks of the error records' memory: a heap that runs out after a
// given number of blocks, so that the record builders' and the blob
// reader's out-of-memory paths can be shown. The module never sets a limit.
#ifndef VELMORA_CORE_COMMON_ERROR_MEMORY_TEST_HOOKS_H
#define VELMORA_CORE_COMMON_ERROR_MEMORY_TEST_HOOKS_H

namespace ErrorMemoryTestHooks {

// From now on `allowed` more blocks (record blocks and the buffers records
// are built in) are given, then none; a negative count lifts the limit.
void LimitBlocks(int allowed);

}  // namespace ErrorMemoryTestHooks

namespace Common {

// Whether one more block may be allocated under the limit (and counts it).
bool MayAllocateErrorBlock();

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_MEMORY_TEST_HOOKS_H
