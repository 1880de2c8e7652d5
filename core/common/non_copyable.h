// The empty base of the core classes whose objects must not be copied:
// owners of handles, buffers and records.
#ifndef VELMORA_CORE_COMMON_NON_COPYABLE_H
#define VELMORA_CORE_COMMON_NON_COPYABLE_H

namespace Common {

class NonCopyable {
 public:
  NonCopyable(const NonCopyable&) = delete;
  NonCopyable& operator=(const NonCopyable&) = delete;

 protected:
  NonCopyable() = default;
  ~NonCopyable() = default;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_NON_COPYABLE_H
