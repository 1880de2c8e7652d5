/*
 * Runs a table of millisecond counts through one formatter, first without and then with the
 * millisecond part, and compares the texts.
 */
#include "processor/format/time_span_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SpanCase {
  // Hours are not wrapped into days: 4294967295 is 4294967 whole seconds and 295 milliseconds,
  // hence 1193:02:47.295.
  std::uint32_t milliseconds;
  const char* plain;
  const char* withMilliseconds;
};

TEST(TimeSpanFormatTest, HoursMinutesSecondsAndMilliseconds) {
  const SpanCase cases[] = {
      {0, "00:00:00", "00:00:00.000"},
      {999, "00:00:00", "00:00:00.999"},
      {59999, "00:00:59", "00:00:59.999"},
      {60000, "00:01:00", "00:01:00.000"},
      {3600000 + 2 * 60000 + 3 * 1000 + 4, "01:02:03", "01:02:03.004"},
      {100u * 3600000, "100:00:00", "100:00:00.000"},
      {4294967295u, "1193:02:47", "1193:02:47.295"},
  };
  auto format = Processor::CreateTimeSpanFormat();
  for (const SpanCase& c : cases) {
    // Starts non-empty to show that Format replaces the old text instead of appending.
    icu::UnicodeString output(u"replaced");
    const std::int32_t length = format->Format(output, c.milliseconds, false);
    EXPECT_EQ(length, output.length());
    std::string text;
    EXPECT_EQ(output.toUTF8String(text), c.plain);
    text.clear();
    format->Format(output, c.milliseconds, true);
    EXPECT_EQ(output.toUTF8String(text), c.withMilliseconds);
  }
}

} // namespace
