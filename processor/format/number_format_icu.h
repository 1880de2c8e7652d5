#ifndef VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_ICU_H
#define VELMORA_PROCESSOR_FORMAT_NUMBER_FORMAT_ICU_H

#include "processor/format/icu_formats.h"
#include "processor/format/number_format.h"

namespace Processor {

// Numbers as ICU's default locale writes them, the locale taken when the
// object is made. 64-bit integers bypass ICU and are written as plain
// decimal digits.
class NumberFormatICU final : public NumberFormat {
public:
  explicit NumberFormatICU(IcuNumberFormat icu) : m_icu(std::move(icu)) {}

  std::int32_t Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) override;
  double Parse(const icu::UnicodeString& text, std::int32_t* consumed) override;
  void SetFractionDigits(std::int32_t count) override;
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, const Variant& value,
                              std::int32_t minimumDigits) override;

private:
  IcuNumberFormat m_icu;
};

} // namespace Processor

#endif
