// Reading an environment variable as 16-bit text.
#ifndef VELMORA_CORE_COMMON_ENVIRONMENT_TEXT_H
#define VELMORA_CORE_COMMON_ENVIRONMENT_TEXT_H

#include <string>

namespace Common {

// The value of the variable `name`, decoded from UTF-8. An unset variable, or
// a value that is not clean UTF-8, gives the empty string.
std::u16string GetEnvironmentText(const std::u16string& name);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ENVIRONMENT_TEXT_H
