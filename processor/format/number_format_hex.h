#ifndef VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_HEX_H
#define VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_HEX_H

#include "processor/format/number_format.h"

namespace Processor {

// Plain digits in radix 16 or 10: no sign, grouping or prefix. Integers are
// written as their unsigned bits, so -1 as a TLong is FFFFFFFF.
class NumberFormatHEX final : public NumberFormat {
public:
  explicit NumberFormatHEX(std::int32_t radix) : m_radix(radix == 16 ? 16 : 10) {}

  std::int32_t Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) override;
  // Accepts an optional sign, and "0x" to switch to radix 16; stops at the
  // first unit that cannot continue the number. A number too large for 64
  // bits is no number: it gives 0 with consumed 0.
  double Parse(const icu::UnicodeString& text, std::int32_t* consumed) override;
  void SetFractionDigits(std::int32_t) override {}
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, const Variant& value,
                              std::int32_t minimumDigits) override;

  // The digits of `value` into `destination`, most significant digits
  // dropped when it is too small; returns the count written.
  static std::int32_t WriteDigits(char16_t* destination, std::int32_t capacity, std::uint64_t value,
                                  std::uint32_t radix, std::int32_t minimumDigits);

private:
  std::int32_t m_radix;
};

} // namespace Processor

#endif
