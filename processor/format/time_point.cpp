/*
 * Breaks a count of seconds since 1970 into calendar fields, in UTC or local time. The constructor
 * leaves seconds that fit 32 bits to the C library and computes the others here. UTC fields come
 * from day arithmetic, while local ones borrow their offset from a similar year the library can
 * handle. A failed conversion ends in the one invalid state.
 */
#include "processor/format/time_point.h"

#include <cstring>

namespace Processor {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day comes last.
  year -= month <= 2;
  // Rounds down for negative years too, which keeps yearOfEra within 0 to 399.
  const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
  const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
  // March is month 0 here. For 1970-01-01 the year is 1969, the era 4, yearOfEra 369 and dayOfYear
  // 306, so dayOfEra is 135080 and the result 584388 + 135080 - 719468 = 0.
  const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, unsigned& month, unsigned& day) {
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
  // Takes the leap days out before dividing by 365. The last term matters on the era's final day:
  // 146096 - 100 + 4 - 1 = 145999 gives year 399, not 400.
  const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned mp = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * mp + 2) / 5 + 1;
  month = mp < 10 ? mp + 3 : mp - 9;
  // January and February go back to the calendar year that follows the March-based one.
  year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
}

bool IsLeap(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The UTC fields of any second in range, as gmtime would write them.
std::tm UtcFields(std::int64_t seconds) {
  std::int64_t days = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Division rounds toward zero, so moments before 1970 need a borrowed day: second -1 becomes day
  // -1 with 86399 seconds, 23:59:59 on 1969-12-31.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --days;
  }
  std::int64_t year;
  unsigned month, day;
  CivilFromDays(days, year, month, day);
  std::tm fields;
  std::memset(&fields, 0, sizeof fields);
  fields.tm_year = static_cast<int>(year - 1900);
  fields.tm_mon = static_cast<int>(month - 1);
  fields.tm_mday = static_cast<int>(day);
  fields.tm_hour = static_cast<int>(rest / 3600);
  fields.tm_min = static_cast<int>(rest % 3600 / 60);
  fields.tm_sec = static_cast<int>(rest % 60);
  // Adding 11 is 4 for Thursday plus 7 to keep the sum positive: day 0 gives 4, day -1 gives 3.
  fields.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  fields.tm_yday = static_cast<int>(days - DaysFromCivil(year, 1, 1));
  return fields;
}

// Local fields outside the host's 32-bit range: the offset is taken from
// the year within 1970-2037 that has the same length and starts on the
// same weekday, so that rules tied to weekdays fall on the same dates. The
// latest such year is taken: its rules are the ones still in force.
bool LocalFieldsMapped(std::int64_t seconds, std::tm& out) {
  const std::tm utc = UtcFields(seconds);
  const std::int64_t year = utc.tm_year + 1900LL;
  const std::int64_t firstDay = DaysFromCivil(year, 1, 1);
  const int weekday = static_cast<int>(((firstDay % 7) + 11) % 7);
  // The range holds all fourteen combinations of length and first weekday, so a match turns up.
  // 2040, a leap year starting on a Sunday, maps to 2012.
  for (std::int64_t candidate = 2037; candidate >= 1970; --candidate) {
    const std::int64_t candidateFirst = DaysFromCivil(candidate, 1, 1);
    if (IsLeap(candidate) != IsLeap(year) || static_cast<int>(((candidateFirst % 7) + 11) % 7) != weekday)
      continue;
    // A shift of whole days between the two year starts keeps the day of the year and the time of
    // day.
    const std::int64_t shift = (firstDay - candidateFirst) * kSecondsPerDay;
    const std::time_t mapped = static_cast<std::time_t>(seconds - shift);
    std::tm local;
    if (!localtime_r(&mapped, &local))
      return false;
    // The offset in the mapped year applies to the real one.
    const std::tm mappedUtc = UtcFields(mapped);
    // Day numbers are compared because local time may fall in another month or year. With UTC at
    // 23:00 on 31 December and local time at 01:00 on 1 January, this is 86400 - 22 * 3600 = 7200.
    const std::int64_t offset =
        (DaysFromCivil(local.tm_year + 1900LL, local.tm_mon + 1, local.tm_mday) -
         DaysFromCivil(mappedUtc.tm_year + 1900LL, mappedUtc.tm_mon + 1, mappedUtc.tm_mday)) *
            kSecondsPerDay +
        (local.tm_hour - mappedUtc.tm_hour) * 3600LL + (local.tm_min - mappedUtc.tm_min) * 60LL +
        (local.tm_sec - mappedUtc.tm_sec);
    out = UtcFields(seconds + offset);
    out.tm_isdst = local.tm_isdst;
#if defined(__GLIBC__)
    // UtcFields leaves these two at zero, so they are copied from the mapped local time.
    out.tm_gmtoff = local.tm_gmtoff;
    out.tm_zone = local.tm_zone;
#endif
    return true;
  }
  return false;
}

} // namespace

TimePoint::TimePoint(std::int64_t secondsValue, std::int32_t nanosecondsValue, std::int32_t kindValue)
    : seconds(secondsValue), nanoseconds(nanosecondsValue), kind(kindValue) {
  std::memset(&fields, 0, sizeof fields);
  if (seconds == kInvalidSeconds) {
    nanoseconds = 0;
    return;
  }
  bool converted = false;
  if (seconds >= 0 && seconds <= 2147483647LL) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    converted = kind == kLocal ? localtime_r(&value, &fields) != nullptr : gmtime_r(&value, &fields) != nullptr;
  } else if (seconds >= kEarliestSeconds && seconds <= kLatestSeconds) {
    if (kind == kLocal) {
      converted = LocalFieldsMapped(seconds, fields);
    } else {
      fields = UtcFields(seconds);
      converted = true;
    }
  }
  // Covers seconds out of range as well as a failed library call; clearing everything keeps
  // invalid time points alike.
  if (!converted) {
    seconds = kInvalidSeconds;
    nanoseconds = 0;
    std::memset(&fields, 0, sizeof fields);
  }
}

const TimePoint TimePoint::kEarliest(TimePoint::kEarliestSeconds, 0, TimePoint::kUtc);
const TimePoint TimePoint::kLatest(TimePoint::kLatestSeconds, 999999999, TimePoint::kUtc);
const TimePoint TimePoint::kEpoch(0, 0, TimePoint::kUtc);
const TimePoint TimePoint::kEnd32(2147483647LL, 999999999, TimePoint::kUtc);

} // namespace Processor
