#ifndef VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_H

#include "processor/ref/string.h"

#include <cstdint>
#include <memory>

namespace Processor {

class Variant;

// Formats and parses numbers. Made per use by CreateNumberFormat and owned
// by its user.
class NumberFormat {
public:
  virtual ~NumberFormat() = default;

  // Replaces `output` with the formatted value and returns its length; 0
  // with nothing written for a value of a type the formatter does not take.
  virtual std::int32_t Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) = 0;
  // Reads a number from the start of `text` and stores in `consumed` (when
  // given) how many UTF-16 units it used; text that is no number gives 0
  // with consumed 0.
  virtual double Parse(const icu::UnicodeString& text, std::int32_t* consumed) = 0;
  // The most fraction digits written.
  virtual void SetFractionDigits(std::int32_t count) = 0;
  // Writes the formatted value to `destination` (no terminating 0) and
  // returns the length of the whole text, which may exceed `capacity`.
  virtual std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, const Variant& value,
                                      std::int32_t minimumDigits) = 0;
};

// The kinds CreateNumberFormat makes.
enum NumberFormatKind : int {
  kNumberFormatLocale = 0,   // ICU's number format of the default locale
  kNumberFormatRadix16 = 1,  // plain upper-case hexadecimal digits
  kNumberFormatRadix10 = 2,  // plain decimal digits (any other kind too)
};

std::unique_ptr<NumberFormat> CreateNumberFormat(int kind);
// An ICU DecimalFormat built from `pattern` with the default locale's
// symbols.
std::unique_ptr<NumberFormat> CreateNumberFormatFromPattern(const icu::UnicodeString& pattern);

} // namespace Processor

#endif
