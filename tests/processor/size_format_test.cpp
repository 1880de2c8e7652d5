/*
 * Checks the formatter that turns a byte count into a scaled number with a unit, and reads such
 * texts back. Passing DSU__SIZE lets it choose the unit, and -1 lets it choose the number of
 * fraction digits. The large table builds its expected texts from ICU, while a second one compares
 * with fixed English texts, so an error shared with ICU's settings would still show. The formatter
 * keeps the locale it was made in, so a test switches the locale before creating it.
 */
#include "processor/format/size_format.h"

#include "tests/processor/assert_capture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using namespace Processor;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Powers of two are exact in a double, so products with small whole numbers can be compared for
// equality.
constexpr double KB = 1024.0;
constexpr double MB = KB * 1024;
constexpr double GB = MB * 1024;
constexpr double TB = GB * 1024;

class SizeFormatTest : public ::testing::Test {
protected:
  void SetUp() override { SetLocale("en_US"); }
  void TearDown() override { SetLocale("en_US"); }

  // Set before and after each test, as the default belongs to the whole process.
  static void SetLocale(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(name), status);
  }

  // The number as the locale's ICU format writes it with at most `digits`
  // fraction digits, followed by the unit's catalogue name.
  static std::string Expected(double scaled, int digits, const char* unitName) {
    // Uses the default locale at the time of the call, not the one a formatter was made in.
    // unitName brings its own leading blank.
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(status));
    number->setMaximumFractionDigits(digits);
    icu::UnicodeString text;
    number->format(scaled, text);
    return Utf8(text) + unitName;
  }
};

struct SizeCase {
  double bytes;
  int unit;
  int digits;
  // What it must show: the scaled number, its fraction digits and the unit.
  double scaled;
  int shownDigits;
  const char* unitName;
};

TEST_F(SizeFormatTest, FormatsWithUnitAndDigits) {
  // Units step by 1024 but change at 1000, which keeps the shown number below four digits: 999
  // stays in bytes, while 1000 becomes 1000 / 1024 = 0.977 KB. Fewer decimals are kept as the
  // number grows: 3 for 1.5, 2 for 10, 1 for 200 and 0 for 5000. These are maximums, so 10 MB
  // shows no decimals.
  const SizeCase cases[] = {
      {0, DSU__SIZE, -1, 0, 3, " bytes"},
      {500, DSU__SIZE, -1, 500, 1, " bytes"},
      {999, DSU__SIZE, -1, 999, 1, " bytes"},
      {999.5, DSU__SIZE, -1, 999.5 / KB, 3, " KB"},
      {1000, DSU__SIZE, -1, 1000 / KB, 3, " KB"},
      {1023, DSU__SIZE, -1, 1023 / KB, 3, " KB"},
      {1024, DSU__SIZE, -1, 1, 3, " KB"},
      {1536, DSU__SIZE, -1, 1.5, 3, " KB"},
      {200 * KB, DSU__SIZE, -1, 200, 1, " KB"},
      {1025 * KB, DSU__SIZE, -1, 1025 / KB, 3, " MB"},
      {10 * MB, DSU__SIZE, -1, 10, 2, " MB"},
      {999 * GB, DSU__SIZE, -1, 999, 1, " GB"},
      {1000 * GB, DSU__SIZE, -1, 1000 / KB, 3, " TB"},
      // Beyond the largest unit the number grows, grouped by the locale.
      {123456 * TB, DSU__SIZE, -1, 123456, 0, " TB"},
      // A forced unit, and forced digits.
      {5000, DSU_BYTES, -1, 5000, 0, " bytes"},
      {512, DSU_MB, -1, 512 / MB, 3, " MB"},
      {1536, DSU_KB, 0, 1.5, 0, " KB"},
      {1234567, DSU_KB, 2, 1234567 / KB, 2, " KB"},
  };
  auto format = CreateSizeFormat();
  for (const SizeCase& c : cases) {
    // Old text in the output shows that Format replaces it, and that the returned length counts
    // only the new text.
    icu::UnicodeString output(u"old text");
    const std::int32_t length = format->Format(output, c.bytes, c.unit, c.digits);
    EXPECT_EQ(Utf8(output), Expected(c.scaled, c.shownDigits, c.unitName)) << c.bytes << " unit " << c.unit;
    EXPECT_EQ(length, output.length());
  }
}

TEST_F(SizeFormatTest, EnglishExamplesReadAsExpected) {
  // Texts without grouping or locale choices, fixed in every ICU.
  auto format = CreateSizeFormat();
  // 1023 / 1024 is 0.99902 and rounds to 0.999, and 1025 / 1024 is 1.00098 and rounds to 1.001.
  const std::pair<double, const char*> cases[] = {
      {500, "500 bytes"}, {1000, "0.977 KB"}, {1536, "1.5 KB"}, {10 * MB, "10 MB"}, {1023, "0.999 KB"},
      {1024, "1 KB"},     {1025 * KB, "1.001 MB"},
  };
  for (const auto& c : cases) {
    icu::UnicodeString output;
    format->Format(output, c.first, DSU__SIZE, -1);
    EXPECT_EQ(Utf8(output), c.second);
  }
}

TEST_F(SizeFormatTest, FollowsTheLocaleItWasMadeIn) {
  SetLocale("de_DE");
  auto format = CreateSizeFormat();
  icu::UnicodeString output;
  format->Format(output, 1536, DSU__SIZE, -1);
  // Expected still runs under de_DE here, so it writes the German decimal separator.
  EXPECT_EQ(Utf8(output), Expected(1.5, 3, " KB"));
  EXPECT_NE(Utf8(output), "1.5 KB");
  // And reads its own texts back.
  std::int32_t consumed = 0;
  EXPECT_EQ(format->Parse(output, &consumed, DSU__SIZE), 1536);
  EXPECT_EQ(consumed, output.length());
}

TEST_F(SizeFormatTest, ChoosesUnitsAndDecimals) {
  auto format = CreateSizeFormat();
  // With 0 as second argument the unit follows the size. DSU_MB keeps even 10 bytes in megabytes,
  // and 9, which is past the last unit, is held at TB.
  EXPECT_EQ(format->ChooseUnit(999, 0), DSU_BYTES);
  EXPECT_EQ(format->ChooseUnit(1000, 0), DSU_KB);
  EXPECT_EQ(format->ChooseUnit(999 * KB, 0), DSU_KB);
  EXPECT_EQ(format->ChooseUnit(1000 * GB, 0), DSU_TB);
  // NaN compares false with everything, so its outcome is fixed here: the largest unit, and three
  // decimals further down.
  EXPECT_EQ(format->ChooseUnit(std::nan(""), 0), DSU_TB);
  EXPECT_EQ(format->ChooseUnit(10, DSU_MB), DSU_MB);
  EXPECT_EQ(format->ChooseUnit(10, 9), DSU_TB);

  // The last argument is an upper bound. 1536 bytes is 1.5 KB and would get 3 decimals; a bound of
  // 1 cuts that to 1, while 1000 leaves it alone.
  EXPECT_EQ(format->ChooseDecimals(1536, DSU__SIZE, 1), 1);
  EXPECT_EQ(format->ChooseDecimals(1536, DSU__SIZE, 1000), 3);
  EXPECT_EQ(format->ChooseDecimals(50 * KB, DSU_KB, 1000), 2);
  EXPECT_EQ(format->ChooseDecimals(5000, DSU_BYTES, 1000), 0);
  EXPECT_EQ(format->ChooseDecimals(std::nan(""), DSU_KB, 1000), 3);
  // A negative maximum bounds nothing.
  EXPECT_EQ(format->ChooseDecimals(1536, DSU_KB, -1), 3);
}

TEST_F(SizeFormatTest, OutOfRangeUnitsAndDigitsAreReportedAndHeld) {
  velmora_test::AssertCapture capture;
  auto format = CreateSizeFormat();
  icu::UnicodeString output;
  // A unit or digit count past its range is reported by an assert, but a usable text is still
  // written. Negative values fall back without failing: -3 ends up as bytes.
  format->Format(output, 2 * TB, 6, -1);
  EXPECT_EQ(Utf8(output), Expected(2, 3, " TB"));
  EXPECT_TRUE(capture.Reported("tmpDsu < DSU__SIZE"));

  format->Format(output, 1536, DSU_KB, 7);
  EXPECT_EQ(Utf8(output), Expected(1.5, 3, " KB"));
  EXPECT_TRUE(capture.Reported("tmpIndex < DISK_SIZE_FORMAT_COUNT"));

  format->Format(output, 100, -3, -5);
  EXPECT_EQ(Utf8(output), Expected(100, 0, " bytes"));
  EXPECT_EQ(format->ChooseDecimals(1536, 42, 1000), 3);
}

TEST_F(SizeFormatTest, FormatToBufferCopiesOnlyWhatFits) {
  auto format = CreateSizeFormat();
  char16_t buffer[16];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  const std::int32_t length = format->FormatToBuffer(buffer, 16, 1536, DSU__SIZE, -1);
  EXPECT_EQ(std::u16string(buffer, static_cast<std::size_t>(length)), u"1.5 KB");

  std::fill(std::begin(buffer), std::end(buffer), u'#');
  // Three places are too few for the six units of "1.5 KB", and the full length is returned all
  // the same. The place just past the stated size must stay untouched.
  EXPECT_EQ(format->FormatToBuffer(buffer, 3, 1536, DSU__SIZE, -1), 6);
  EXPECT_EQ(buffer[3], u'#');
}

struct ParseCase {
  const char16_t* text;
  // Applies when the text names no known unit: "7 parsecs" is 7 KB with DSU_KB, and only the
  // number and the blank are consumed.
  int defaultUnit;
  double bytes;
  std::int32_t consumed;  // -1: left as it was
};

TEST_F(SizeFormatTest, ParsesSizes) {
  // Without a unit or a usable default, "12" gives 0 and leaves the count alone. A zero ends the
  // parse early: "0 KB" consumes just the digit. Blanks before the unit are counted, so "3   TB"
  // consumes 6 units.
  const ParseCase cases[] = {
      {u"10 kb", DSU__SIZE, 10 * KB, 5},
      {u"2GB", DSU__SIZE, 2 * GB, 3},
      {u"1.5 MB and more", DSU__SIZE, 1.5 * MB, 6},
      {u"3   TB", DSU__SIZE, 3 * TB, 6},
      {u"12 bytes", DSU__SIZE, 12, 8},
      {u"7 parsecs", DSU_BYTES, 7, 2},
      {u"7 parsecs", DSU_KB, 7 * KB, 2},
      {u"0 KB", DSU__SIZE, 0, 1},
      {u"12", DSU__SIZE, 0, -1},
      {u"no number", DSU_BYTES, 0, 0},
      {u"", DSU_BYTES, 0, 0},
  };
  auto format = CreateSizeFormat();
  for (const ParseCase& c : cases) {
    // Starts at -1 to tell a count that was left alone from one that was set to 0.
    std::int32_t consumed = -1;
    EXPECT_EQ(format->Parse(icu::UnicodeString(c.text), &consumed, c.defaultUnit), c.bytes) << Utf8(c.text);
    EXPECT_EQ(consumed, c.consumed) << Utf8(c.text);
  }
  // The count is optional; null just drops it.
  EXPECT_EQ(format->Parse(icu::UnicodeString(u"4 kb"), nullptr, DSU__SIZE), 4 * KB);
}

TEST_F(SizeFormatTest, FormattedSizesParseBack) {
  auto format = CreateSizeFormat();
  for (double bytes : {1.0, 999.0, 1536.0, 10 * MB, 3 * GB, 5 * TB}) {
    icu::UnicodeString text;
    format->Format(text, bytes, DSU__SIZE, -1);
    std::int32_t consumed = 0;
    // The tolerance is relative because the text keeps at most three decimals: 1000 bytes written
    // as 0.977 KB would read back as 1000.448.
    EXPECT_NEAR(format->Parse(text, &consumed, DSU__SIZE), bytes, bytes * 1e-3) << Utf8(text);
    EXPECT_EQ(consumed, text.length()) << Utf8(text);
  }
}

} // namespace
