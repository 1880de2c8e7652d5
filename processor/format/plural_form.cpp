/*
 * Picks the plural form of a number by a rule kind that GetPluralForm reads from the message
 * catalogue on each call.
 */
#include "processor/format/plural_form.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/format/leading_integer.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace Processor {

int getPluralRuleKind() {
  const char* text = Common::translateMessageBytes(Common::Msg::PluralRuleKind);
  // A missing entry counts as kind 0, the three-form rule.
  return text ? ReadLeadingInteger(icu::UnicodeString(text, -1, US_INV)) : 0;
}

int GetPluralFormOfKind(int kind, double value) {
  if (kind != 0)
    return value == 1 ? 0 : 1;
  // A value beyond 32 bits or not a number has no integer form either.
  if (!(std::fabs(value) < 2147483648.0))
    return 1;
  const std::int32_t whole = static_cast<std::int32_t>(value);
  if (whole != value)
    return 1;
  // The sign is dropped, so -21 takes the same form as 21.
  const std::int32_t lastTwo = std::abs(whole % 100);
  // Tested before the last digit: 111 gives 11 and form 2, although it ends in 1.
  if (lastTwo >= 5 && lastTwo <= 20)
    return 2;
  const std::int32_t last = lastTwo % 10;
  if (last == 1)
    return 0;
  if (last >= 2 && last <= 4)
    return 1;
  return 2;
}

int GetPluralForm(double value) { return GetPluralFormOfKind(getPluralRuleKind(), value); }

} // namespace Processor
