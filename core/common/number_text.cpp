#include "core/common/number_text.h"

#include <limits>

namespace Common {

namespace {

constexpr char16_t kBlank = u' ';

// The value of a digit character, or 36 for anything that is not one.
int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  return 36;
}

}  // namespace

bool ParseNumberText(uint64_t& value, std::u16string_view text, int base) {
  if (base < 2 || base > 36) return false;
  const bool detecting = base == 10;

  size_t end = text.size();
  while (end > 0 && text[end - 1] == kBlank) --end;
  bool suffixForm = false;
  if (detecting && end > 0 && (text[end - 1] == u'h' || text[end - 1] == u'H')) {
    suffixForm = true;
    base = 16;
    --end;  // the suffix is not a digit
  }

  size_t i = 0;
  while (i < end && text[i] == kBlank) ++i;

  const uint64_t max = std::numeric_limits<uint64_t>::max();
  uint64_t result = 0;
  int digits = 0;
  bool prefixForm = false;
  for (; i < end; ++i) {
    const char16_t c = text[i];
    if (c == kBlank) break;
    if (detecting && (c == u'x' || c == u'X')) {
      // Only after leading zeros, once, and never together with the suffix.
      if (digits == 0 || result != 0 || prefixForm || suffixForm) return false;
      prefixForm = true;
      base = 16;
      digits = 0;  // at least one digit must follow the prefix
      continue;
    }
    const int digit = DigitValue(c);
    if (digit >= base) return false;
    if (result > (max - uint64_t(digit)) / uint64_t(base)) return false;
    result = result * uint64_t(base) + uint64_t(digit);
    ++digits;
  }
  // After the number only blanks may follow.
  for (; i < end; ++i)
    if (text[i] != kBlank) return false;
  if (digits == 0) return false;
  value = result;
  return true;
}

bool ParseNumberText(uint64_t& value, const char16_t* text, int base) {
  if (text == nullptr) return false;
  return ParseNumberText(value, std::u16string_view(text), base);
}

}  // namespace Common
