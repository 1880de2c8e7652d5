#ifndef VELMORA_PROCESSOR_CONVERT_CONVERTER_UTF8_H
#define VELMORA_PROCESSOR_CONVERT_CONVERTER_UTF8_H

#include "processor/convert/converter.h"

namespace Processor {

// The framework's own UTF-8 coder, which needs no ICU converter.
//
// Encoding takes each unit on its own: one, two or three bytes, a
// surrogate unit being three bytes of its own, so that any UTF-16 text,
// even one with a lone surrogate, comes back unchanged.
//
// Decoding never reads past the bytes it is given. A well-formed sequence
// gives its code point, one above U+FFFF a surrogate pair; a byte that
// starts no well-formed sequence (a stray continuation byte, a lead byte
// whose continuation is cut off or missing) is taken as the unit of the
// same value, as text in Latin-1 would be.
class ConverterUTF8 final : public Converter {
public:
  std::int32_t GetMaxBytes(std::int32_t units) const override;
  std::int32_t GetMaxBytes(const icu::UnicodeString& text) const override;
  std::int32_t ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                         std::int32_t count) override;
  // Appends the decoded units to `destination`.
  std::int32_t ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) override;
  // Stops before a character that would not fit; reports a capacity below
  // four bytes a unit.
  std::int32_t FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                           std::int32_t count) override;
  std::int32_t FromUnicodeString(char* destination, std::int32_t capacity, const icu::UnicodeString& text) override;
};

} // namespace Processor

#endif
