/*
 * Writes byte counts as a scaled number with a unit name, and reads such text back into bytes. The
 * constructor prepares a formatter for each digit count, the upper-case unit names for parsing,
 * and the factor and limit of each unit. Format settles the unit first, then the digits, since the
 * digits depend on the scaled value. DSU__SIZE passed as a unit means that none was given:
 * formatting then chooses one, and parsing requires one in the text.
 */
#include "processor/format/size_format.h"

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "core/common/safe_assert.h"
#include "processor/format/number_format.h"
#include "processor/utils/variant.h"

#include <cmath>

namespace Processor {

namespace {

constexpr std::uint32_t kUnitNameMessages[DSU__SIZE] = {Common::Msg::SizeUnitBytes, Common::Msg::SizeUnitKB,
                                                        Common::Msg::SizeUnitMB, Common::Msg::SizeUnitGB,
                                                        Common::Msg::SizeUnitTB};

// Units and digit counts index the tables. Callers keep to the ranges;
// one that does not is reported and held to the nearest entry.
int CheckedUnit(int unit) {
  if (unit >= 0 && unit < DSU__SIZE)
    return unit;
  SafeAssert("tmpDsu < DSU__SIZE", __FILE__, __LINE__);
  return unit < 0 ? DSU_BYTES : DSU_TB;
}

int CheckedDigits(int digits) {
  if (digits >= 0 && digits < DISK_SIZE_FORMAT_COUNT)
    return digits;
  SafeAssert("tmpIndex < DISK_SIZE_FORMAT_COUNT", __FILE__, __LINE__);
  return digits < 0 ? 0 : DISK_SIZE_FORMAT_COUNT - 1;
}

} // namespace

// An index out of range gives the name for bytes, without a report. The reference stays valid
// because the table is static.
const icu::UnicodeString& SizeUnitName(int unit) {
  // Filled once, thread-safely, from the catalogue current at first use.
  static const std::array<icu::UnicodeString, DSU__SIZE> names = [] {
    std::array<icu::UnicodeString, DSU__SIZE> table;
    for (int u = 0; u < DSU__SIZE; ++u)
      table[u] = icu::UnicodeString(Common::translateMessage(kUnitNameMessages[u]));
    return table;
  }();
  return names[static_cast<std::size_t>(unit < 0 || unit >= DSU__SIZE ? DSU_BYTES : unit)];
}

SizeFormatImpl::SizeFormatImpl() {
  m_parser = CreateNumberFormat(kNumberFormatLocale);
  // One formatter per digit count, so Format selects by index and never changes a formatter's
  // setting.
  for (int digits = 0; digits < DISK_SIZE_FORMAT_COUNT; ++digits) {
    m_formats[digits] = CreateNumberFormat(kNumberFormatLocale);
    m_formats[digits]->SetFractionDigits(digits);
  }
  for (int unit = 0; unit < DSU__SIZE; ++unit) {
    // Works on a copy, so the names that Format appends keep their case and any spaces around
    // them. Parse compares against upper-case text after skipping spaces, hence the trimming and
    // upper-casing.
    icu::UnicodeString name = SizeUnitName(unit);
    name.trim();
    name.toUpper();
    m_parseNames[unit] = name;
  }
  for (int unit = 0; unit < DSU__SIZE; ++unit) {
    // Each unit is 1024 times the one before, but its limit is 999 of itself. So 1000 bytes
    // already move to the next unit and are written as about 0.977 of it.
    m_factors[unit] = std::ldexp(1.0, 10 * unit);
    m_limits[unit] = 999.0 * m_factors[unit];
  }
}

SizeFormatImpl::~SizeFormatImpl() = default;

int SizeFormatImpl::ChooseUnit(double bytes, int minimumUnit) {
  int unit = DSU_BYTES;
  // Written so that a NaN lies within no limit.
  while (unit < DSU_TB && !(bytes <= m_limits[unit]))
    ++unit;
  // The minimum can only raise the unit, and it is capped at the largest one.
  if (minimumUnit > unit)
    unit = minimumUnit > DSU_TB ? DSU_TB : minimumUnit;
  return unit;
}

int SizeFormatImpl::ChooseDecimals(double bytes, int unit, int maximum) {
  if (unit == DSU__SIZE)
    unit = ChooseUnit(bytes, DSU_BYTES);
  unit = CheckedUnit(unit);
  // Fewer decimals as the number grows, for at most four significant digits below 1000. For
  // example, 150000 bytes in KB are about 146.48, which allows one decimal.
  const double scaled = bytes / m_factors[unit];
  unsigned digits = 3;
  if (scaled >= 1000)
    digits = 0;
  else if (scaled >= 100)
    digits = 1;
  else if (scaled >= 10)
    digits = 2;
  // Compared as unsigned numbers, so a negative maximum sets no bound.
  return static_cast<unsigned>(maximum) < digits ? maximum : static_cast<int>(digits);
}

std::int32_t SizeFormatImpl::Format(icu::UnicodeString& output, double bytes, int unit, int fractionDigits) {
  if (unit == DSU__SIZE)
    unit = ChooseUnit(bytes, DSU_BYTES);
  unit = CheckedUnit(unit);
  // -1 asks for automatic digits. The maximum of 1000 sets no bound, because ChooseDecimals itself
  // never goes above 3.
  if (fractionDigits == -1)
    fractionDigits = ChooseDecimals(bytes, unit, 1000);
  fractionDigits = CheckedDigits(fractionDigits);

  // The formatter replaces whatever `output` held, so the unit name must be appended after it. No
  // space is added here; any gap has to be part of the name.
  m_formats[fractionDigits]->Format(output, Variant(bytes / m_factors[unit]), 0);
  output += SizeUnitName(unit);
  return output.length();
}

std::int32_t SizeFormatImpl::FormatToBuffer(char16_t* destination, std::int32_t capacity, double bytes, int unit,
                                            int fractionDigits) {
  icu::UnicodeString text;
  Format(text, bytes, unit, fractionDigits);
  UErrorCode status = U_ZERO_ERROR;
  text.extract(destination, capacity, status);
  return text.length();
}

double SizeFormatImpl::Parse(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit) {
  icu::UnicodeString upper(text);
  upper.toUpper();

  std::int32_t position = 0;
  const double value = m_parser->Parse(upper, &position);
  // Zero needs no unit, so the text after it is not read: for "0 KB" only one unit of text is
  // consumed.
  if (value == 0 || position == 0) {
    if (consumed)
      *consumed = position;
    return value;
  }

  while (position < upper.length() && upper[position] == u' ')
    ++position;
  int unit = -1;
  // Tried from the largest unit down, so if several names match, the larger unit wins. An empty
  // name is skipped because it would match at any position.
  for (int candidate = DSU_TB; candidate >= DSU_BYTES; --candidate) {
    const icu::UnicodeString& name = m_parseNames[candidate];
    if (!name.isEmpty() && upper.compare(position, name.length(), name) == 0) {
      unit = candidate;
      position += name.length();
      break;
    }
  }
  if (unit < 0) {
    if (defaultUnit == DSU__SIZE)
      return 0;
    unit = CheckedUnit(defaultUnit);
  }
  if (consumed)
    *consumed = position;
  // With "KB" as a unit name, "1.5 kb" gives 1.5 * 1024 = 1536 and consumes all six units of text.
  return value * m_factors[unit];
}

std::unique_ptr<SizeFormatImpl> CreateSizeFormat() { return std::make_unique<SizeFormatImpl>(); }

} // namespace Processor
