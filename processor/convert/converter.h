#ifndef VELMORA_PROCESSOR_CONVERT_CONVERTER_H
#define VELMORA_PROCESSOR_CONVERT_CONVERTER_H

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

namespace Processor {

// Turns 8-bit text of one encoding into UTF-16 and back. Units are UTF-16
// code units, bytes are 8-bit. Made by CreateConverter and owned by its
// user.
class Converter {
public:
  // Bytes needed at most to hold `units` units (or the units of `text`).
  virtual std::int32_t GetMaxBytes(std::int32_t units) const = 0;
  virtual std::int32_t GetMaxBytes(const icu::UnicodeString& text) const = 0;
  // Decodes `count` bytes into at most `capacity` units; returns the units
  // written, 0 on failure.
  virtual std::int32_t ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                                 std::int32_t count) = 0;
  // Decodes `count` bytes into `destination`; returns its length.
  virtual std::int32_t ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) = 0;
  // Encodes `count` units into at most `capacity` bytes; returns the bytes
  // written, 0 on failure.
  virtual std::int32_t FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                                   std::int32_t count) = 0;
  virtual std::int32_t FromUnicodeString(char* destination, std::int32_t capacity, const icu::UnicodeString& text) = 0;
  // What encoding does with a character the encoding lacks (kind 0: 0
  // substitute, 1 skip, 2 stop). False where the converter has no choice.
  virtual bool SetFallback(std::int32_t mode) { return false; }
  virtual ~Converter() = default;
};

// The kinds CreateConverter makes.
enum ConverterKind : int {
  kConverterDefault = 0,   // the default encoding (see DecodeDefaultText)
  kConverterUtf8 = 1,      // the framework's own UTF-8 coder
  kConverterCodePage = 2,  // the interface language's DOS code page
  kConverterIcuUtf8 = 3,   // ICU's UTF-8
  kConverterEncode = 4,    // the stored-text scrambler (converter_encode.h)
};

// 8-bit text in "the default code page" (count -1: up to its NUL) as UTF-16:
// under the boot loader the DOS code page the locale state handed to ICU,
// else ICU's default encoding.
icu::UnicodeString DecodeDefaultText(const char* bytes, std::int32_t count);

// A new converter of `kind`; null for a kind it does not know.
std::unique_ptr<Converter> CreateConverter(int kind);

// Decodes a stored text of the zone-password file (a line of the
// scrambler's symbols) into `destination`. False, with the destination
// left alone, for an empty text; otherwise true when the decoded text is
// not empty.
bool ConvertUnicodeString(icu::UnicodeString& destination, const icu::UnicodeString& stored);

} // namespace Processor

#endif
