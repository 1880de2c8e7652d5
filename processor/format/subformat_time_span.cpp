#include "processor/format/subformat_time_span.h"

#include "core/common/safe_assert.h"
#include "processor/format/number_format_hex.h"
#include "processor/utils/variant.h"

#include <cmath>

namespace Processor {

namespace {

void AppendField(icu::UnicodeString& output, std::uint32_t value, std::int32_t digits) {
  char16_t buffer[16];
  const std::int32_t count = NumberFormatHEX::WriteDigits(buffer, 16, value, 10, digits);
  output.append(buffer, count);
}

} // namespace

std::int32_t SubformatTimeSpan::Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts&) {
  std::uint32_t milliseconds = 0;
  switch (argument.GetType()) {
  case Variant::TDouble: {
    // Truncated into 64 bits, then its low 32 bits; values outside 64 bits
    // are no span at all.
    const double value = std::trunc(argument.GetDouble());
    if (!(std::fabs(value) < 9.2233720368547758e18))
      milliseconds = 0;
    else
      milliseconds = static_cast<std::uint32_t>(static_cast<std::int64_t>(value));
    break;
  }
  case Variant::TLong:
  case Variant::TULong:
  case Variant::TLong64:
  case Variant::TULong64:
    milliseconds = static_cast<std::uint32_t>(argument.GetRawBits());
    break;
  default:
    VELMORA_ASSERT(false);
    output += u"<invalid time span>";
    return output.length();
  }
  AppendField(output, milliseconds / 3600000u, 2);
  output += u':';
  AppendField(output, milliseconds % 3600000u / 60000u, 2);
  output += u':';
  AppendField(output, milliseconds % 3600000u % 60000u / 1000u, 2);
  return output.length();
}

} // namespace Processor
