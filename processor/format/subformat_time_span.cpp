/*
 * Reduces a numeric argument to 32 bits of milliseconds and appends the text its formatter makes
 * of them. An argument of another type gets a marker text instead.
 */
#include "processor/format/subformat_time_span.h"

#include "core/common/safe_assert.h"
#include "processor/format/time_span_format.h"
#include "processor/utils/variant.h"

#include <cmath>

namespace Processor {

SubformatTimeSpan::SubformatTimeSpan() : m_format(CreateTimeSpanFormat()) {}
SubformatTimeSpan::~SubformatTimeSpan() = default;

std::int32_t SubformatTimeSpan::Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts&) {
  std::uint32_t milliseconds = 0;
  switch (argument.GetType()) {
  case Variant::TDouble: {
    // Truncated into 64 bits, then its low 32 bits; values outside 64 bits
    // are no span at all.
    const double value = std::trunc(argument.GetDouble());
    // The negated test also catches NaN, which fails every comparison; converting such values to
    // an integer would be undefined. For example, -1.5 is cut to -1, whose low 32 bits are
    // 4294967295, shown as "1193:02:47".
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
    // The cast keeps only the low 32 bits, as for doubles.
    milliseconds = static_cast<std::uint32_t>(argument.GetRawBits());
    break;
  default:
    VELMORA_ASSERT(false);
    output += u"<invalid time span>";
    return output.length();
  }
  icu::UnicodeString text;
  m_format->Format(text, milliseconds, false);
  output += text;
  return output.length();
}

} // namespace Processor
