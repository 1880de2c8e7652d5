#include "processor/format/number_format_hex.h"

#include "core/common/safe_assert.h"
#include "processor/utils/variant.h"

#include <algorithm>
#include <limits>

namespace Processor {

namespace {

constexpr char16_t kDigitTable[] = u"0123456789ABCDEF";
// Room for 64 bits in radix 2 and a spare unit: more than any radix used.
constexpr std::int32_t kFormatRoom = 33;

// A unit that can stand inside a number at all: "+" to "z" without the
// separators that end a number in running text.
bool CanContinueNumber(char16_t unit) {
  return unit >= u'+' && unit <= u'z' && unit != u',' && unit != u'.' && unit != u'/';
}

int DigitValue(char16_t unit) {
  if (unit >= u'0' && unit <= u'9')
    return unit - u'0';
  if (unit >= u'a' && unit <= u'z')
    return unit - u'a' + 10;
  if (unit >= u'A' && unit <= u'Z')
    return unit - u'A' + 10;
  return -1;
}

// The bits a radix formatter writes: 32-bit values read unsigned, 64-bit
// values read unsigned. False for the other types.
bool UnsignedBits(const Variant& value, std::uint64_t& bits) {
  switch (value.GetType()) {
  case Variant::TLong:
  case Variant::TULong:
    bits = static_cast<std::uint32_t>(value.GetRawBits());
    return true;
  case Variant::TLong64:
  case Variant::TULong64:
    bits = value.GetRawBits();
    return true;
  default:
    return false;
  }
}

} // namespace

std::int32_t NumberFormatHEX::WriteDigits(char16_t* destination, std::int32_t capacity, std::uint64_t value,
                                          std::uint32_t radix, std::int32_t minimumDigits) {
  if (!destination || capacity <= 0)
    return 0;
  std::int32_t start = capacity;
  do {
    destination[--start] = kDigitTable[value % radix];
    value /= radix;
  } while (value != 0 && start > 0);
  while (capacity - start < minimumDigits && start > 0)
    destination[--start] = u'0';
  const std::int32_t count = capacity - start;
  std::copy(destination + start, destination + capacity, destination);
  return count;
}

std::int32_t NumberFormatHEX::FormatToBuffer(char16_t* destination, std::int32_t capacity, const Variant& value,
                                             std::int32_t minimumDigits) {
  std::uint64_t bits = 0;
  if (!UnsignedBits(value, bits)) {
    VELMORA_ASSERT(false);
    return 0;
  }
  return WriteDigits(destination, capacity, bits, static_cast<std::uint32_t>(m_radix), minimumDigits);
}

std::int32_t NumberFormatHEX::Format(icu::UnicodeString& output, const Variant& value, std::int32_t minimumDigits) {
  char16_t digits[kFormatRoom];
  const std::int32_t count = FormatToBuffer(digits, kFormatRoom, value, minimumDigits);
  output.setTo(digits, count);
  return count;
}

double NumberFormatHEX::Parse(const icu::UnicodeString& text, std::int32_t* consumed) {
  const std::int32_t length = text.length();
  std::uint64_t radix = static_cast<std::uint64_t>(m_radix);
  std::uint64_t value = 0;
  bool negative = false;
  bool sign = false;
  bool leadingZero = false;
  bool prefix = false;
  bool digits = false;
  std::int32_t position = 0;

  for (; position < length; ++position) {
    const char16_t unit = text[position];
    if (!CanContinueNumber(unit))
      break;
    if (unit == u'+' || unit == u'-') {
      if (sign || leadingZero || digits)
        break;
      sign = true;
      negative = unit == u'-';
      continue;
    }
    if (unit == u'0' && !digits && !leadingZero) {
      leadingZero = true;
      continue;
    }
    if ((unit == u'x' || unit == u'X') && leadingZero && !digits && !prefix) {
      prefix = true;
      radix = 16;
      continue;
    }
    const int digit = DigitValue(unit);
    if (digit < 0 || static_cast<std::uint64_t>(digit) >= radix)
      break;
    // A number wider than 64 bits is not a number at all: reading on with
    // wrapped bits would hand the caller a plausible wrong value.
    if (value > (std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(digit)) / radix) {
      if (consumed)
        *consumed = 0;
      return 0.0;
    }
    value = value * radix + static_cast<std::uint64_t>(digit);
    digits = true;
  }

  if (consumed)
    *consumed = position;
  if (value == 0)
    return 0.0;
  const double magnitude = static_cast<double>(value);
  return negative ? -magnitude : magnitude;
}

} // namespace Processor
