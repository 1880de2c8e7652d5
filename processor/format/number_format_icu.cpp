#include "processor/format/number_format_icu.h"

#include "core/common/safe_assert.h"
#include "processor/format/number_format_hex.h"
#include "processor/utils/variant.h"

#include <unicode/fieldpos.h>
#include <unicode/fmtable.h>
#include <unicode/parsepos.h>

namespace Processor {

namespace {

enum class Way { Radix10, Icu, Unsupported };

// Which way a value is written, and for ICU the Formattable it becomes.
Way Classify(const Variant& value, icu::Formattable& formattable) {
  switch (value.GetType()) {
  case Variant::TLong64:
  case Variant::TULong64:
    return Way::Radix10;
  case Variant::TDate:
    formattable = icu::Formattable(value.GetDate(), icu::Formattable::kIsDate);
    return Way::Icu;
  case Variant::TDouble:
    formattable = icu::Formattable(value.GetDouble());
    return Way::Icu;
  case Variant::TLong:
    formattable = icu::Formattable(value.GetLong());
    return Way::Icu;
  case Variant::TULong:
    formattable = icu::Formattable(static_cast<std::int64_t>(value.GetULong()));
    return Way::Icu;
  case Variant::TString:
    formattable = icu::Formattable(value.GetString());
    return Way::Icu;
  default:
    return Way::Unsupported;
  }
}

} // namespace

std::int32_t NumberFormatICU::Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) {
  output.remove();
  icu::Formattable formattable;
  switch (Classify(value, formattable)) {
  case Way::Radix10:
    return NumberFormatHEX(10).Format(output, value, minimumDigits);
  case Way::Icu:
    if (m_icu) {
      UErrorCode status = U_ZERO_ERROR;
      m_icu->format(formattable, output, status);
    }
    return output.length();
  case Way::Unsupported:
    break;
  }
  VELMORA_ASSERT(false);
  return 0;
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
