/*
 * Writes a date, a time or both by turning the argument into milliseconds and handing them to a
 * DateFormatICU. The format is kept between calls and remade only when the style changes.
 */
#include "processor/format/subformat_date.h"

#include "core/common/safe_assert.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

// The match is exact, so " full" with its blank gets 0, as an empty or unknown style does.
int StyleCode(const String& style) {
  if (style == u"full")
    return 3;
  if (style == u"long")
    return 2;
  if (style == u"medium")
    return 1;
  return 0;
}

} // namespace

std::int32_t SubformatDate::Format(const Variant& argument, icu::UnicodeString& output,
                                   const PlaceholderParts& parts) {
  const int styleCode = StyleCode(parts[SEGMENT_STYLE]);
  if (!m_format || m_styleCode != styleCode) {
    m_format = CreateDateFormatOfKind(m_kind, styleCode);
    m_styleCode = styleCode;
  }

  double date = 0;
  switch (argument.GetType()) {
  case Variant::TDate:
  case Variant::TDouble:
    date = argument.ToDouble();
    break;
  case Variant::TLong:
  case Variant::TULong:
    // The 32 bits are read as unsigned, and widened to double before the multiplication so that it
    // cannot overflow: 0x80000000 gives 2147483648000 milliseconds.
    date = static_cast<double>(static_cast<std::uint32_t>(argument.GetRawBits())) * 1000.0;
    break;
  case Variant::TLong64:
    date = static_cast<double>(argument.GetLong64());
    break;
  case Variant::TULong64:
    date = static_cast<double>(argument.GetULong64());
    break;
  case Variant::TString:
    output += argument.GetString();
    return output.length();
  default:
    VELMORA_ASSERT(false);
    output += u"<invalid date>";
    return output.length();
  }
  return m_format && m_format->Format(output, &date) > 0 ? output.length() : 0;
}

} // namespace Processor
