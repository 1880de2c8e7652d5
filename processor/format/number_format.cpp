#include "processor/format/number_format.h"

#include "processor/format/number_format_hex.h"
#include "processor/format/number_format_icu.h"

#include <unicode/decimfmt.h>

namespace Processor {

std::unique_ptr<NumberFormat> CreateNumberFormat(int kind) {
  if (kind == kNumberFormatLocale) {
    UErrorCode status = U_ZERO_ERROR;
    return std::make_unique<NumberFormatICU>(
        std::unique_ptr<icu::NumberFormat>(icu::NumberFormat::createInstance(status)));
  }
  return std::make_unique<NumberFormatHEX>(kind == kNumberFormatRadix16 ? 16 : 10);
}

std::unique_ptr<NumberFormat> CreateNumberFormatFromPattern(const icu::UnicodeString& pattern) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> icu(new icu::DecimalFormat(pattern, status));
  // A pattern ICU rejects leaves a formatter without a usable pattern;
  // formatting then writes nothing rather than guessing a layout.
  if (U_FAILURE(status))
    icu.reset();
  return std::make_unique<NumberFormatICU>(std::move(icu));
}

} // namespace Processor
