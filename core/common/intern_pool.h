// The intern pool: one process-wide copy of each 8-bit text that records
// keep by pointer (source files and functions read from error blobs).
#ifndef VELMORA_CORE_COMMON_INTERN_POOL_H
#define VELMORA_CORE_COMMON_INTERN_POOL_H

namespace Common {

// The pooled copy of `text`, added when absent; equal texts give the same
// pointer. Pooled texts live until process exit. Null for a null text or
// when memory runs out (nothing is left behind then). Safe on any thread.
const char* InternString(const char* text);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_INTERN_POOL_H
