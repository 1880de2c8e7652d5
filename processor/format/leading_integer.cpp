/*
 * Parses in one forward pass: white space, one sign, then digits, clamping after each digit.
 */
#include "processor/format/leading_integer.h"

#include <limits>

namespace Processor {

namespace {

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsWhiteSpace(char16_t unit) {
  return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
}

} // namespace

std::int32_t ReadLeadingInteger(const icu::UnicodeString& text) {
  const std::int32_t length = text.length();
  std::int32_t position = 0;
  while (position < length && IsWhiteSpace(text[position]))
    ++position;
  bool negative = false;
  if (position < length && (text[position] == u'+' || text[position] == u'-')) {
    negative = text[position] == u'-';
    ++position;
  }
  // Accumulated as a negative number so that the most negative value fits.
  constexpr std::int64_t kLowest = std::numeric_limits<std::int32_t>::min();
  std::int64_t value = 0;
  for (; position < length && text[position] >= u'0' && text[position] <= u'9'; ++position) {
    // Clamping at each step keeps the 64-bit product small however many digits follow.
    value = value * 10 - (text[position] - u'0');
    if (value < kLowest)
      value = kLowest;
  }
  // The lowest value has no positive 32-bit counterpart, so "2147483648" gives 2147483647.
  if (!negative)
    value = value == kLowest ? std::numeric_limits<std::int32_t>::max() : -value;
  return static_cast<std::int32_t>(value);
}

} // namespace Processor
