#ifndef VELMORA_PROCESSOR_REF_STRING_H
#define VELMORA_PROCESSOR_REF_STRING_H

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

namespace Processor {

// The framework's text type: an ICU UnicodeString with a destructor of its
// own, used by interfaces, variants and formats.
//
// 8-bit text (verb names, catalogue keys) is widened byte by byte to one
// UTF-16 unit each; no code page is involved.
class String : public icu::UnicodeString {
public:
  using icu::UnicodeString::UnicodeString;

  String() = default;
  String(const icu::UnicodeString& text) : icu::UnicodeString(text) {}
  String(icu::UnicodeString&& text) noexcept : icu::UnicodeString(std::move(text)) {}
  String(const char* narrow);
  String(const char* narrow, std::int32_t length);
  explicit String(const std::string& narrow);
  String(const String&) = default;
  String(String&&) noexcept = default;
  String& operator=(const String&) = default;
  String& operator=(String&&) noexcept = default;
  ~String() override;
};

} // namespace Processor

#endif
