/*
 * Looks up a variable by its UTF-8 name, returning a fresh empty string when conversion fails,
 * whatever text then holds.
 */
#include "core/common/environment_text.h"

#include <cstdlib>

#include "core/common/text_conversion.h"

namespace Common {

std::u16string GetEnvironmentText(const std::u16string& name) {
  const std::string key = ToUtf8(name);
  const char* value = std::getenv(key.c_str());
  std::u16string text;
  if (value == nullptr || !Utf8ToUtf16(text, value)) return std::u16string();
  return text;
}

}  // namespace Common
