/*
 * Formats and parses numbers through an ICU handle, choosing the ICU call by the type of the
 * Variant. 64-bit integers go to NumberFormatHEX in radix 10 and need no handle. Each method first
 * checks that the handle is there; without it, formatting the other numbers yields empty text,
 * parsing yields 0 and the fraction setting is ignored.
 */
#include "processor/format/number_format_icu.h"

#include "core/common/safe_assert.h"
#include "processor/format/number_format_hex.h"
#include "processor/utils/variant.h"

namespace Processor {

std::int32_t NumberFormatICU::Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) {
  // Cleared first, so that each path that writes nothing also leaves no old text behind.
  // `minimumDigits` has an effect only on the 64-bit types.
  output.remove();
  // A formatter exists only once the library is loaded.
  const IcuFormats* icu = m_icu ? GetIcuFormats() : nullptr;
  UNumberFormat* format = m_icu.get();
  switch (value.GetType()) {
  case Variant::TLong64:
  case Variant::TULong64:
    // ICU would group them; 64-bit values are written as plain digits.
    return NumberFormatHEX(10).Format(output, value, minimumDigits);
  case Variant::TDouble:
    if (icu)
      AppendIcuText(output, [&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        return icu->formatDouble(format, value.GetDouble(), buffer, capacity, nullptr, status);
      });
    return output.length();
  case Variant::TLong:
    if (icu)
      AppendIcuText(output, [&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        return icu->formatLong(format, value.GetLong(), buffer, capacity, nullptr, status);
      });
    return output.length();
  case Variant::TULong:
    if (icu)
      AppendIcuText(output, [&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
        // Widened to 64 bits because the upper half of the unsigned range does not fit a signed
        // 32-bit value: 4294967295 would be passed as -1.
        return icu->formatInt64(format, static_cast<std::int64_t>(value.GetULong()), buffer, capacity, nullptr,
                                status);
      });
    return output.length();
  case Variant::TDate:
  case Variant::TString:
    // ICU's number formats take no date and no text: they write nothing.
    return 0;
  default:
    VELMORA_ASSERT(false);
    return 0;
  }
}

std::int32_t NumberFormatICU::FormatToBuffer(char16_t* destination, std::int32_t capacity, const Variant& value,
                                             std::int32_t minimumDigits) {
  icu::UnicodeString text;
  if (Format(text, value, minimumDigits) == 0)
    return 0;
  UErrorCode status = U_ZERO_ERROR;
  // The text is copied only when all of it fits. The status is not looked at, since the returned
  // length already tells the caller whether the capacity was enough.
  text.extract(destination, capacity, status);
  return text.length();
}

double NumberFormatICU::Parse(const icu::UnicodeString& text, std::int32_t* consumed) {
  // Set up front, so that the early returns below report nothing consumed.
  if (consumed)
    *consumed = 0;
  const IcuFormats* icu = m_icu ? GetIcuFormats() : nullptr;
  if (!icu)
    return 0.0;
  UErrorCode status = U_ZERO_ERROR;
  IcuFormattable result(icu->formattableOpen(&status));
  if (!result)
    return 0.0;
  std::int32_t position = 0;
  // Parsing starts at position 0 and leaves the position after the last unit used, so text may
  // follow the number.
  icu->parseNumber(m_icu.get(), result.get(), text.getBuffer(), text.length(), &position, &status);
  // Text that holds no number: nothing read, and the value 0.
  if (U_FAILURE(status))
    return 0.0;
  if (consumed)
    *consumed = position;
  // ICU stores the result in the type that suits the number, so it is read by that type and
  // widened to double.
  switch (icu->formattableType(result.get(), &status)) {
  case UFMT_LONG:
    return icu->formattableLong(result.get(), &status);
  case UFMT_INT64:
    return static_cast<double>(icu->formattableInt64(result.get(), &status));
  case UFMT_DOUBLE:
    return icu->formattableDouble(result.get(), &status);
  default:
    VELMORA_ASSERT(false);
    return 0.0;
  }
}

void NumberFormatICU::SetFractionDigits(std::int32_t count) {
  // Sets only the upper limit; this call does not pad shorter fractions with zeros.
  if (const IcuFormats* icu = m_icu ? GetIcuFormats() : nullptr)
    icu->setNumberAttribute(m_icu.get(), UNUM_MAX_FRACTION_DIGITS, count);
}

} // namespace Processor
