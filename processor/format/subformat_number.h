#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_NUMBER_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_NUMBER_H

#include "processor/format/number_format.h"
#include "processor/format/subformat_base.h"

#include <memory>
#include <string>

namespace Processor {

// "{0,number}" in the locale's form; styles "hex" (upper-case digits, no
// prefix), "simple" (plain decimal digits) and "integer" (the ICU pattern
// after the third comma). Styles are compared exactly: " hex" is no style.
//
// Each placeholder is written as a formatter made for it would write it.
// Making an ICU formatter costs far more than formatting, so the last one
// is kept and reused while the style, the pattern and ICU's default locale
// stay the same.
class SubformatNumber final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

private:
  NumberFormat& FormatFor(int kind, const String& pattern);

  std::unique_ptr<NumberFormat> m_format;
  int m_kind = -1;
  String m_pattern;
  std::string m_locale;
};

} // namespace Processor

#endif
