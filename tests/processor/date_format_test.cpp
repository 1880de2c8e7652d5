/*
 * Checks date formatting and parsing against ICU's own output, and the calendar fields of time
 * points against the host's C library. The fixture's Use sets the process-wide locale and zone,
 * and a format is created after it, so the two calls must stay in that order. Expected texts come
 * either from ICU under the same defaults or from literals where the pattern is fixed. The parsing
 * tests go the other way, turning text back into milliseconds and splitting those into fields in
 * the default zone. Time points count in seconds, dates in milliseconds.
 */
#include "processor/format/date_format.h"

#include "processor/format/time_point.h"

#include <gtest/gtest.h>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace {

using namespace Processor;

// toUTF8String appends, so the string starts empty. UTF-8 lets results be compared with plain
// literals.
std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// 2024-07-01 12:00:00 UTC, a summer day in both hemispheres' terms.
constexpr double kSummerNoonUtc = 1719835200000.0;

// The defaults changed here belong to the whole process. TearDown therefore puts en_US and UTC in
// place, which are fixed values and not those found before the test.
class DateFormatTest : public ::testing::Test {
protected:
  void SetUp() override { Use("en_US", "Europe/Berlin"); }
  void TearDown() override { Use("en_US", "UTC"); }

  // Sets ICU's default locale and zone, and the host's zone for the
  // local-time fields of time points.
  static void Use(const char* locale, const char* zone) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(locale), status);
    // adoptDefault takes ownership of the new zone, so it is not deleted here. The zone name is
    // plain ASCII, hence the invariant conversion.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(icu::UnicodeString(zone, -1, US_INV)));
    // The 1 overwrites a TZ left by an earlier call, and tzset makes the C library read it.
    // Without this pair ICU and the host's local time could be in different zones.
    setenv("TZ", zone, 1);
    tzset();
  }

  // The expected text, made by ICU under the current defaults. For date and time together the
  // style applies to the date part alone, while the time part stays medium.
  static std::string IcuText(int kind, icu::DateFormat::EStyle style, double date) {
    std::unique_ptr<icu::DateFormat> format;
    if (kind == kDateFormatDate)
      format.reset(icu::DateFormat::createDateInstance(style));
    else if (kind == kDateFormatTime)
      format.reset(icu::DateFormat::createTimeInstance(style));
    else
      format.reset(icu::DateFormat::createDateTimeInstance(style, icu::DateFormat::kMedium));
    icu::UnicodeString text;
    format->format(date, text);
    return Utf8(text);
  }

  // Takes the date by value and passes its address on, so the copy in before shows whether Format
  // wrote through the pointer.
  static std::string Format(DateFormat& format, double date) {
    icu::UnicodeString output;
    const double before = date;
    format.Format(output, &date);
    EXPECT_EQ(date, before) << "the date given is not changed";
    return Utf8(output);
  }
};

TEST_F(DateFormatTest, StylesFollowIcuInTwoLanguages) {
  // Indexed by style code: 0 is short, 1 medium, 2 long and 3 full.
  const icu::DateFormat::EStyle styles[] = {icu::DateFormat::kShort, icu::DateFormat::kMedium,
                                            icu::DateFormat::kLong, icu::DateFormat::kFull};
  for (const char* locale : {"en_US", "de_DE"}) {
    Use(locale, "Europe/Berlin");
    // Stepping through the kinds relies on their constants being consecutive, with the date kind
    // first and the date-time kind last.
    for (int kind = kDateFormatDate; kind <= kDateFormatDateTime; ++kind) {
      for (std::int32_t code = 0; code <= 3; ++code) {
        auto format = CreateDateFormatOfKind(kind, code);
        EXPECT_EQ(Format(*format, kSummerNoonUtc), IcuText(kind, styles[code], kSummerNoonUtc))
            << locale << " kind " << kind << " code " << code;
      }
      // Unknown codes are short.
      EXPECT_EQ(Format(*CreateDateFormatOfKind(kind, 9), kSummerNoonUtc),
                IcuText(kind, icu::DateFormat::kShort, kSummerNoonUtc));
    }
  }
  // The two languages do write dates differently.
  Use("de_DE", "Europe/Berlin");
  // The German text is kept as a string before the locale changes, since both formats draw on the
  // same process-wide default.
  const std::string german = Format(*CreateDateFormat(3), kSummerNoonUtc);
  Use("en_US", "Europe/Berlin");
  EXPECT_NE(Format(*CreateDateFormat(3), kSummerNoonUtc), german);
}

// One instant with the texts expected for it. The zone is the local one in force, which must not
// show in the texts.
struct UtcCase {
  const char* zone;
  double date;
  const char* dateTime;
  const char* time;
};

// The fixed pattern ignores locale and zone. Noon UTC is 14:00 in Berlin and 22:00 in Sydney, yet
// both must show 12:00:00.
TEST_F(DateFormatTest, FixedPatternsShowUtcAndParseBack) {
  const UtcCase cases[] = {
      {"Europe/Berlin", kSummerNoonUtc, "2024-07-01 12:00:00 UNC", "12:00:00 UNC"},
      {"Australia/Sydney", kSummerNoonUtc, "2024-07-01 12:00:00 UNC", "12:00:00 UNC"},
      {"America/New_York", 1704096300000.0, "2024-01-01 08:05:00 UNC", "08:05:00 UNC"},
      // UTC's wall-clock time lies in Berlin's spring-forward gap.
      {"Europe/Berlin", 1711852200000.0, "2024-03-31 02:30:00 UNC", "02:30:00 UNC"},
      // And in the hour Berlin repeats in autumn.
      {"Europe/Berlin", 1729989000000.0, "2024-10-27 00:30:00 UNC", "00:30:00 UNC"},
  };
  for (const UtcCase& c : cases) {
    for (const char* locale : {"en_US", "de_DE"}) {
      Use(locale, c.zone);
      auto dateTime = CreateDateFormat(kDateStyleUtcPattern);
      EXPECT_EQ(Format(*dateTime, c.date), c.dateTime) << c.zone << " " << locale;
      EXPECT_EQ(Format(*CreateTimeFormat(kDateStyleUtcPattern), c.date), c.time) << c.zone;
      // The date-only text is the first ten characters of the date-time text, such as 2024-07-01.
      EXPECT_EQ(Format(*CreateDateOnlyFormat(kDateStyleUtcPattern), c.date), std::string(c.dateTime, 10));

      double parsed = 0;
      // Parse returns 0 on success. Reading the text as local time would shift the result by the
      // zone's offset, and 02:30 on 2024-03-31 does not exist in Berlin at all.
      EXPECT_EQ(dateTime->Parse(icu::UnicodeString(c.dateTime, -1, US_INV), &parsed), 0);
      // Exact equality works because the dates in the table are whole seconds, so the pattern
      // loses nothing.
      EXPECT_EQ(parsed, c.date) << c.zone << " " << locale;
    }
  }
}

// The calendar fields of `date` in ICU's default zone.
struct Fields {
  // The month counts from 0, as ICU gives it, so July is 6. FieldsOf fills the members by
  // position, so their order matters.
  std::int32_t year, month, day, hour, minute, second, millisecond;
};

// The calendar is created on each call and so follows the zone set by the latest Use.
Fields FieldsOf(double date) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(status));
  calendar->setTime(date, status);
  return {calendar->get(UCAL_YEAR, status),        calendar->get(UCAL_MONTH, status),
          calendar->get(UCAL_DATE, status),        calendar->get(UCAL_HOUR_OF_DAY, status),
          calendar->get(UCAL_MINUTE, status),      calendar->get(UCAL_SECOND, status),
          calendar->get(UCAL_MILLISECOND, status)};
}

// Leaves the time of day out, so two moments on one date match whatever their hours.
bool SameDay(const Fields& a, const Fields& b) { return a.year == b.year && a.month == b.month && a.day == b.day; }

// A time is placed on today at the wall-clock time written, whatever
// offset today has: one of the two zones keeps daylight-saving time on
// any day of the year.
TEST_F(DateFormatTest, ParsedTimeLandsOnTodayAtTheTimeWritten) {
  for (const char* zone : {"Europe/Berlin", "Australia/Sydney"}) {
    for (const char* locale : {"en_US", "de_DE"}) {
      Use(locale, zone);
      // Code 1 is the medium style, which writes seconds. The short style would drop the 15
      // checked below.
      auto format = CreateTimeFormat(1);
      // 14:30:15 local on a winter day, written in this language.
      UErrorCode status = U_ZERO_ERROR;
      std::unique_ptr<icu::Calendar> written(icu::Calendar::createInstance(status));
      // A new calendar holds the current moment, and set below does not touch milliseconds.
      // Clearing first makes them 0.
      written->clear();
      written->set(2023, UCAL_JANUARY, 10, 14, 30, 15);
      icu::UnicodeString text;
      double writtenDate = written->getTime(status);
      format->Format(text, &writtenDate);

      // Today is taken before and after parsing, since midnight may pass in between. The result
      // may fall on either day.
      const Fields before = FieldsOf(icu::Calendar::getNow());
      double parsed = 0;
      ASSERT_EQ(format->Parse(text, &parsed), 0) << Utf8(text);
      const Fields after = FieldsOf(icu::Calendar::getNow());
      const Fields got = FieldsOf(parsed);
      EXPECT_TRUE(SameDay(got, before) || SameDay(got, after)) << zone;
      EXPECT_EQ(got.hour, 14) << zone << " " << locale;
      EXPECT_EQ(got.minute, 30);
      EXPECT_EQ(got.second, 15);
      EXPECT_EQ(got.millisecond, 0) << "milliseconds are those written, not the current ones";
    }
  }
}

TEST_F(DateFormatTest, ParsedDateKeepsTheCurrentTimeOfDay) {
  Use("de_DE", "Europe/Berlin");
  // The medium German date has a four-digit year, 01.07.2024, so the year is read back without
  // guessing a century.
  auto format = CreateDateOnlyFormat(1);
  icu::UnicodeString text;
  double date = kSummerNoonUtc;
  format->Format(text, &date);
  const double before = icu::Calendar::getNow();
  double parsed = 0;
  ASSERT_EQ(format->Parse(text, &parsed), 0) << Utf8(text);
  const double after = icu::Calendar::getNow();
  const Fields got = FieldsOf(parsed);
  EXPECT_EQ(got.year, 2024);
  EXPECT_EQ(got.month, UCAL_JULY);
  EXPECT_EQ(got.day, 1);
  // Its time of day lies between the times of day before and after.
  auto secondOfDay = [](const Fields& f) { return f.hour * 3600 + f.minute * 60 + f.second; };
  const int low = secondOfDay(FieldsOf(before)), high = secondOfDay(FieldsOf(after));
  // If midnight passes between the two readings, low may be 86399 and high 0. No simple range
  // holds then, so the check is skipped.
  if (low <= high) {
    EXPECT_GE(secondOfDay(got), low);
    EXPECT_LE(secondOfDay(got), high);
  }
}

TEST_F(DateFormatTest, FailuresLeaveTheValueAlone) {
  auto format = CreateDateFormat(0);
  // The 42 here and the 7 below are markers that a failed parse must leave in place.
  double date = 42;
  EXPECT_NE(format->Parse(icu::UnicodeString(u"no date at all"), &date), 0);
  EXPECT_EQ(date, 42);
  std::uint32_t seconds = 7;
  EXPECT_NE(format->ParseSeconds(icu::UnicodeString(u"no date at all"), &seconds), 0);
  EXPECT_EQ(seconds, 7u);

  auto utc = CreateDateFormat(kDateStyleUtcPattern);
  EXPECT_EQ(utc->ParseSeconds(icu::UnicodeString(u"2024-07-01 12:00:00 UNC"), &seconds), 0);
  // ParseSeconds gives whole seconds, here 1719835200000 milliseconds divided by 1000.
  EXPECT_EQ(seconds, 1719835200u);
}

TEST_F(DateFormatTest, FormatToBufferCopiesTheStart) {
  auto format = CreateDateFormat(kDateStyleUtcPattern);
  char16_t buffer[12];
  // The filler shows which places were not written.
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  double date = kSummerNoonUtc;
  // The result is the length of the whole text, 23, though just 10 characters fit. The # left at
  // index 10 shows that no terminator is added after them.
  EXPECT_EQ(format->FormatToBuffer(buffer, 10, &date), 23);
  EXPECT_EQ(std::u16string(buffer, 11), u"2024-07-01#");
  EXPECT_EQ(format->FormatToBuffer(buffer, 12, &date), 23);
}

TEST_F(DateFormatTest, TimePointFieldsMatchTheHostBeyondThirtyTwoBits) {
  // The values lie on both sides of the epoch and of the 32-bit limit: 2147483647 is its last
  // second and 2147483648 the first one past it. -11644473600 is the start of 1601 and
  // 253402300799 the last second of 9999.
  const std::int64_t cases[] = {
      -1, -86400LL * 365 * 100, -11644473600LL, 2147483648LL, 4102444800LL, 4118083200LL + 12 * 3600,
      253402300799LL, 0, 2147483647LL,
  };
  for (std::int64_t seconds : cases) {
    const std::time_t value = static_cast<std::time_t>(seconds);
    std::tm expected;
    // gmtime_r gives the reference fields in UTC and returns null if the year cannot be
    // represented.
    ASSERT_NE(gmtime_r(&value, &expected), nullptr);
    const TimePoint point(seconds, 5, TimePoint::kUtc);
    ASSERT_TRUE(point.valid()) << seconds;
    EXPECT_EQ(point.fields.tm_year, expected.tm_year) << seconds;
    EXPECT_EQ(point.fields.tm_mon, expected.tm_mon) << seconds;
    EXPECT_EQ(point.fields.tm_mday, expected.tm_mday) << seconds;
    EXPECT_EQ(point.fields.tm_hour, expected.tm_hour) << seconds;
    EXPECT_EQ(point.fields.tm_min, expected.tm_min) << seconds;
    EXPECT_EQ(point.fields.tm_sec, expected.tm_sec) << seconds;
    EXPECT_EQ(point.fields.tm_wday, expected.tm_wday) << seconds;
    EXPECT_EQ(point.fields.tm_yday, expected.tm_yday) << seconds;
    EXPECT_EQ(point.nanoseconds, 5);
  }
  // Local time after 2038 follows the zone's rules: 2100-07-01 12:00 UTC
  // is 14:00 summer time in Berlin.
  const TimePoint local(4118083200LL + 12 * 3600, 0, TimePoint::kLocal);
  ASSERT_TRUE(local.valid());
  // tm_year counts from 1900, so 200 is the year 2100.
  EXPECT_EQ(local.fields.tm_year, 200);
  EXPECT_EQ(local.fields.tm_hour, 14);
  EXPECT_EQ(local.fields.tm_isdst, 1);
}

TEST_F(DateFormatTest, TimePointRange) {
  const TimePoint& earliest = TimePoint::kEarliest;
  EXPECT_TRUE(earliest.valid());
  // Years before 1900 are negative in tm_year, here -299.
  EXPECT_EQ(earliest.fields.tm_year, 1601 - 1900);
  EXPECT_EQ(earliest.fields.tm_mon, 0);
  EXPECT_EQ(earliest.fields.tm_mday, 1);
  EXPECT_EQ(earliest.fields.tm_hour, 0);
  EXPECT_EQ(earliest.fields.tm_wday, 1);  // a Monday
  EXPECT_TRUE(TimePoint::kLatest.valid());
  EXPECT_EQ(TimePoint::kEpoch.fields.tm_year, 70);
  EXPECT_EQ(TimePoint::kEnd32.fields.tm_year, 138);

  // One second outside either limit is already invalid, as are the largest 64-bit value and the
  // invalid marker.
  for (std::int64_t seconds : {INT64_MAX, TimePoint::kLatestSeconds + 1, TimePoint::kEarliestSeconds - 1,
                               TimePoint::kInvalidSeconds}) {
    const TimePoint point(seconds, 7, TimePoint::kUtc);
    EXPECT_FALSE(point.valid()) << seconds;
    // An invalid point does not keep the 7 nanoseconds it was given, and its year field reads 0.
    EXPECT_EQ(point.nanoseconds, 0);
    EXPECT_EQ(point.fields.tm_year, 0);
  }
}

} // namespace
