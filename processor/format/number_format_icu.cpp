#include "processor/format/number_format_icu.h"

#include "core/common/safe_assert.h"
#include "processor/format/number_format_hex.h"
#include "processor/utils/variant.h"

#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/parsepos.h>

namespace Processor {

std::int32_t NumberFormatICU::Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) {
  output.remove();
  switch (value.GetType()) {
  case Variant::TLong64:
  case Variant::TULong64:
    // ICU would group them; 64-bit values are written as plain digits.
    return NumberFormatHEX(10).Format(output, value, minimumDigits);
  case Variant::TDouble:
    if (m_icu)
      m_icu->format(value.GetDouble(), output);
    return output.length();
  case Variant::TLong:
    if (m_icu)
      m_icu->format(value.GetLong(), output);
    return output.length();
  case Variant::TULong:
    if (m_icu)
      m_icu->format(static_cast<std::int64_t>(value.GetULong()), output);
    return output.length();
  case Variant::TDate:
  case Variant::TString: {
    if (!m_icu)
      return 0;
    const icu::Formattable formattable = value.GetType() == Variant::TDate
                                             ? icu::Formattable(value.GetDate(), icu::Formattable::kIsDate)
                                             : icu::Formattable(value.GetString());
    UErrorCode status = U_ZERO_ERROR;
    m_icu->format(formattable, output, status);
    return output.length();
  }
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
  text.extract(destination, capacity, status);
  return text.length();
}

double NumberFormatICU::Parse(const icu::UnicodeString& text, std::int32_t* consumed) {
  if (consumed)
    *consumed = 0;
  if (!m_icu)
    return 0.0;
  icu::Formattable result;
  icu::ParsePosition position(0);
  m_icu->parse(text, result, position);
  if (consumed)
    *consumed = position.getIndex();
  switch (result.getType()) {
  case icu::Formattable::kLong:
    return result.getLong();
  case icu::Formattable::kInt64:
    return static_cast<double>(result.getInt64());
  case icu::Formattable::kDouble:
    return result.getDouble();
  default:
    VELMORA_ASSERT(false);
    return 0.0;
  }
}

void NumberFormatICU::SetFractionDigits(std::int32_t count) {
  if (m_icu)
    m_icu->setMaximumFractionDigits(count);
}

} // namespace Processor
