#include "processor/format/size_text.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/format/number_format.h"
#include "processor/utils/variant.h"

#include <cmath>

namespace Processor {

namespace {

constexpr int kUnitCount = 5;
// Catalogue entries of the unit names, each with its leading blank.
constexpr std::uint32_t kUnitNameMessages[kUnitCount] = {Common::Msg::SizeUnitBytes, Common::Msg::SizeUnitKB,
                                                         Common::Msg::SizeUnitMB, Common::Msg::SizeUnitGB,
                                                         Common::Msg::SizeUnitTB};

double Factor(int unit) { return std::ldexp(1.0, 10 * unit); }
double Limit(int unit) { return 999.0 * Factor(unit); }

int ChooseUnit(double bytes) {
  int unit = 0;
  // A NaN lies within no limit and ends in the largest unit.
  while (unit < kUnitCount - 1 && !(bytes <= Limit(unit)))
    ++unit;
  return unit;
}

int ChooseDecimals(double scaled) {
  if (scaled >= 1000)
    return 0;
  if (scaled >= 100)
    return 1;
  if (scaled >= 10)
    return 2;
  return 3;
}

icu::UnicodeString UnitName(int unit) { return icu::UnicodeString(Common::translateMessage(kUnitNameMessages[unit])); }

} // namespace

icu::UnicodeString FormatSizeText(double bytes, int unit, int fractionDigits) {
  if (unit < 0 || unit >= kUnitCount)
    unit = ChooseUnit(bytes);
  const double scaled = bytes / Factor(unit);
  if (fractionDigits < 0 || fractionDigits > 3)
    fractionDigits = ChooseDecimals(scaled);

  std::unique_ptr<NumberFormat> number = CreateNumberFormat(kNumberFormatLocale);
  number->SetFractionDigits(fractionDigits);
  icu::UnicodeString text;
  number->Format(text, Variant(scaled), 0);
  text += UnitName(unit);
  return text;
}

double ParseSizeText(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit) {
  icu::UnicodeString upper(text);
  upper.toUpper();

  std::unique_ptr<NumberFormat> number = CreateNumberFormat(kNumberFormatLocale);
  std::int32_t position = 0;
  const double value = number->Parse(upper, &position);
  if (value == 0 || position == 0) {
    if (consumed)
      *consumed = position;
    return value;
  }

  while (position < upper.length() && upper[position] == u' ')
    ++position;
  int unit = -1;
  for (int candidate = kUnitCount - 1; candidate >= 0; --candidate) {
    icu::UnicodeString name = UnitName(candidate);
    name.trim();
    name.toUpper();
    if (!name.isEmpty() && upper.compare(position, name.length(), name) == 0) {
      unit = candidate;
      position += name.length();
      break;
    }
  }
  if (unit < 0) {
    if (defaultUnit < 0 || defaultUnit >= kUnitCount)
      return 0;
    unit = defaultUnit;
  }
  if (consumed)
    *consumed = position;
  return value * Factor(unit);
}

} // namespace Processor
