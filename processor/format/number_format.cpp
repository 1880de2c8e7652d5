/*
 * Builds the number formatter for a kind or an ICU pattern and hands its ownership to the caller.
 * The result is never null: when ICU is unavailable or refuses to open a format, the caller gets a
 * NumberFormatICU with an empty handle, which still writes 64-bit integers but leaves other values
 * unwritten and parses everything as 0.
 */
#include "processor/format/number_format.h"

#include "processor/format/number_format_hex.h"
#include "processor/format/number_format_icu.h"

namespace Processor {

std::unique_ptr<NumberFormat> CreateNumberFormat(int kind) {
  if (kind == kNumberFormatLocale) {
    IcuNumberFormat icu;
    if (const IcuFormats* formats = GetIcuFormats()) {
      UErrorCode status = U_ZERO_ERROR;
      // A null locale makes ICU take the default locale at this moment.
      icu.reset(formats->numberOpen(UNUM_DECIMAL, nullptr, 0, nullptr, nullptr, &status));
      if (U_FAILURE(status))
        icu.reset();
    }
    return std::make_unique<NumberFormatICU>(std::move(icu));
  }
  return std::make_unique<NumberFormatHEX>(kind == kNumberFormatRadix16 ? 16 : 10);
}

std::unique_ptr<NumberFormat> CreateNumberFormatFromPattern(const icu::UnicodeString& pattern) {
  IcuNumberFormat icu;
  if (const IcuFormats* formats = GetIcuFormats()) {
    UErrorCode status = U_ZERO_ERROR;
    icu.reset(formats->numberOpen(UNUM_PATTERN_DECIMAL, pattern.getBuffer(), pattern.length(), nullptr, nullptr,
                                  &status));
    // A pattern ICU rejects leaves a formatter without a usable pattern;
    // formatting then writes nothing rather than guessing a layout.
    if (U_FAILURE(status))
      icu.reset();
  }
  return std::make_unique<NumberFormatICU>(std::move(icu));
}

} // namespace Processor
