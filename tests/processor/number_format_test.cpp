/*
 * Checks the number formatters made by CreateNumberFormat: the radix kinds, which write integers
 * as unsigned digits and parse from the start of a text, and the locale kind, whose output is
 * compared with ICU's own. The default ICU locale is shared by the whole process, and a formatter
 * keeps the one it was created under, so the tests set the locale first and create the formatter
 * afterwards. FormatWith makes a new formatter for each value, so no state passes from one case to
 * the next. Parsing tests check both the value and the count of characters consumed.
 */
#include "processor/format/number_format.h"

#include "processor/format/number_format_hex.h"
#include "processor/utils/binary_buffer.h"
#include "processor/utils/variant.h"
#include "tests/processor/assert_capture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <string>

namespace {

using Processor::CreateNumberFormat;
using Processor::NumberFormat;
using Processor::Variant;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The output starts as "old", so a formatter that appended instead of replacing the text would
// fail the comparison.
std::string FormatWith(int kind, const Variant& value, int minimumDigits = 0) {
  icu::UnicodeString text(u"old");
  CreateNumberFormat(kind)->Format(text, value, minimumDigits);
  return Utf8(text);
}

// Changes the default for the whole process; it stays in force for later tests until it is set
// again.
void SetLocale(const char* name) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(name), status);
}

// What ICU's own number format of the default locale writes, for texts that
// depend on the ICU version.
std::string IcuText(double value) {
  UErrorCode status = U_ZERO_ERROR;
  // The default locale is read at this call, so a caller that switches locales has to take its
  // expected text before the switch.
  std::unique_ptr<icu::NumberFormat> icu(icu::NumberFormat::createInstance(status));
  icu::UnicodeString text;
  icu->format(value, text);
  return Utf8(text);
}

struct RadixCase {
  int kind;
  Variant value;
  // Leading zeros fill the number up to this width: 5 with width 4 gives "0005". 0 asks for no
  // padding.
  int minimumDigits;
  const char* expected;
};

TEST(NumberFormatRadix, WritesUnsignedDigits) {
  // Negative values are written as the unsigned number with the same bits, at the width of their
  // own type: int32_t -1 gives eight F digits, and int64_t -2 gives 2^64 - 2.
  const RadixCase cases[] = {
      {Processor::kNumberFormatRadix16, Variant(uint32_t(255)), 0, "FF"},
      {Processor::kNumberFormatRadix16, Variant(uint32_t(0)), 0, "0"},
      {Processor::kNumberFormatRadix16, Variant(uint32_t(5)), 4, "0005"},
      {Processor::kNumberFormatRadix16, Variant(int32_t(-1)), 0, "FFFFFFFF"},
      {Processor::kNumberFormatRadix16, Variant(uint64_t(0xFFFFFFFFFFFFFFFFull)), 0, "FFFFFFFFFFFFFFFF"},
      {Processor::kNumberFormatRadix10, Variant(int32_t(-1)), 0, "4294967295"},
      {Processor::kNumberFormatRadix10, Variant(int64_t(-2)), 0, "18446744073709551614"},
      {Processor::kNumberFormatRadix10, Variant(uint32_t(42)), 5, "00042"},
      // Any kind but 0 and 1 is radix 10.
      {7, Variant(uint32_t(255)), 0, "255"},
  };
  for (const RadixCase& c : cases)
    EXPECT_EQ(FormatWith(c.kind, c.value, c.minimumDigits), c.expected) << c.expected;
}

// The radix kinds fill a short buffer with the last digits and return the count written. 0x123
// needs three places, so two places receive "23" and the result is 2, not 3. No terminator is
// added, as both places hold digits.
TEST(NumberFormatRadix, SmallBufferLosesTheMostSignificantDigits) {
  char16_t buffer[2] = {u'?', u'?'};
  auto hex = CreateNumberFormat(Processor::kNumberFormatRadix16);
  EXPECT_EQ(hex->FormatToBuffer(buffer, 2, Variant(uint32_t(0x123)), 0), 2);
  EXPECT_EQ(std::u16string(buffer, 2), u"23");
  EXPECT_EQ(hex->FormatToBuffer(buffer, 0, Variant(uint32_t(0x123)), 0), 0);
}

// No conversion is tried: the string "12" and a boolean are refused just like 1.5 and an empty
// variant. A refusal returns 0 and also clears the old text, so a caller can't mistake it for a
// result.
TEST(NumberFormatRadix, RejectsNonIntegerValues) {
  velmora_test::AssertCapture asserts;
  for (const Variant& value : {Variant(1.5), Variant(icu::UnicodeString(u"12")), Variant(true), Variant()}) {
    icu::UnicodeString text(u"old");
    EXPECT_EQ(CreateNumberFormat(Processor::kNumberFormatRadix16)->Format(text, value, 0), 0);
    EXPECT_TRUE(text.isEmpty());
  }
  EXPECT_TRUE(asserts.Reported("false"));
}

struct ParseCase {
  int kind;
  const char16_t* text;
  double value;
  // UTF-16 units read from the start of the text.
  int32_t consumed;
};

TEST(NumberFormatRadix, ParsesFromTheStartOfTheText) {
  // A 0x prefix switches to hexadecimal even for the radix 10 kind: "0x1F" gives 31 with 4 units
  // read. Without the leading 0 the x ends the number, so "x1F" reads nothing. A lone sign is
  // still consumed: "+-1" gives 0 with 1 unit read, so a count above zero does not prove that a
  // number was found.
  const ParseCase cases[] = {
      {Processor::kNumberFormatRadix10, u"42abc", 42, 2},
      {Processor::kNumberFormatRadix10, u"0x1F", 31, 4},
      {Processor::kNumberFormatRadix10, u"-0x10", -16, 5},
      {Processor::kNumberFormatRadix10, u"x1F", 0, 0},
      {Processor::kNumberFormatRadix10, u"1x", 1, 1},
      {Processor::kNumberFormatRadix10, u"+-1", 0, 1},
      {Processor::kNumberFormatRadix10, u"", 0, 0},
      {Processor::kNumberFormatRadix10, u".5", 0, 0},
      {Processor::kNumberFormatRadix10, u"12.5", 12, 2},
      {Processor::kNumberFormatRadix10, u"7 days", 7, 1},
      {Processor::kNumberFormatRadix10, u"18446744073709551615", 18446744073709551615.0, 20},
      {Processor::kNumberFormatRadix16, u"ff", 255, 2},
      {Processor::kNumberFormatRadix16, u"1:2", 1, 1},
      {Processor::kNumberFormatRadix16, u"0XAb", 171, 4},
  };
  for (const ParseCase& c : cases) {
    // No case expects -1, so a Parse that left the count unset would fail here.
    int32_t consumed = -1;
    const double value = CreateNumberFormat(c.kind)->Parse(icu::UnicodeString(c.text), &consumed);
    EXPECT_EQ(value, c.value) << Utf8(icu::UnicodeString(c.text));
    EXPECT_EQ(consumed, c.consumed) << Utf8(icu::UnicodeString(c.text));
  }
}

// The limit is 2^64 - 1, which the table above reads in full with 20 units. One more, written in
// decimal or as 0x1 followed by sixteen zeros, gives value 0 and count 0 instead of a wrapped or
// cut number.
TEST(NumberFormatRadix, OverflowingNumberIsNotConsumed) {
  for (const char16_t* text : {u"18446744073709551616", u"99999999999999999999999", u"0x10000000000000000"}) {
    int32_t consumed = -1;
    EXPECT_EQ(CreateNumberFormat(Processor::kNumberFormatRadix10)->Parse(icu::UnicodeString(text), &consumed), 0);
    EXPECT_EQ(consumed, 0) << Utf8(icu::UnicodeString(text));
  }
}

class NumberFormatLocale : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override { SetLocale(GetParam()); }
  // The default locale outlives the test, so a fixed one is put back before other tests run.
  void TearDown() override { SetLocale("en_US"); }
};

// Only values of up to 32 bits and doubles go through ICU. 64-bit integers are written as plain
// unsigned digits in each locale, so int64_t -1 comes out as 2^64 - 1.
TEST_P(NumberFormatLocale, GroupsThirtyTwoBitValuesButNotSixtyFourBitOnes) {
  EXPECT_EQ(FormatWith(Processor::kNumberFormatLocale, Variant(int32_t(1234567))), IcuText(1234567));
  EXPECT_EQ(FormatWith(Processor::kNumberFormatLocale, Variant(uint32_t(4000000000u))), IcuText(4000000000.0));
  EXPECT_EQ(FormatWith(Processor::kNumberFormatLocale, Variant(1234.5)), IcuText(1234.5));
  EXPECT_EQ(FormatWith(Processor::kNumberFormatLocale, Variant(int64_t(1234567))), "1234567");
  EXPECT_EQ(FormatWith(Processor::kNumberFormatLocale, Variant(int64_t(-1))), "18446744073709551615");
}

TEST_P(NumberFormatLocale, ParsesWhatItFormats) {
  auto format = CreateNumberFormat(Processor::kNumberFormatLocale);
  // These values are exact in binary and have few decimals, so the round trip can be compared for
  // equality. 5000000000 does not fit 32 bits, but as a double it still takes the ICU path.
  for (double value : {0.0, 42.0, 1234567.0, 2.25, 5000000000.0}) {
    icu::UnicodeString text;
    format->Format(text, Variant(value), 0);
    int32_t consumed = -1;
    EXPECT_EQ(format->Parse(text, &consumed), value) << Utf8(text);
    // Group separators must be read as part of the number; stopping at the first one would leave
    // the count short.
    EXPECT_EQ(consumed, text.length()) << Utf8(text);
  }
  int32_t consumed = -1;
  EXPECT_EQ(format->Parse(icu::UnicodeString(u"abc"), &consumed), 0);
  EXPECT_EQ(consumed, 0);
}

// 2.25 lies exactly halfway between 2.2 and 2.3, so the result depends on the rounding mode.
// Taking the expected text from ICU with the same limit keeps that rule and the decimal separator
// out of the test.
TEST_P(NumberFormatLocale, FractionDigitsAreCapped) {
  auto format = CreateNumberFormat(Processor::kNumberFormatLocale);
  format->SetFractionDigits(1);
  icu::UnicodeString text;
  format->Format(text, Variant(2.25), 0);
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> icu(icu::NumberFormat::createInstance(status));
  icu->setMaximumFractionDigits(1);
  icu::UnicodeString expected;
  icu->format(2.25, expected);
  EXPECT_EQ(Utf8(text), Utf8(expected));
}

INSTANTIATE_TEST_SUITE_P(Languages, NumberFormatLocale, ::testing::Values("en_US", "de_DE", "ru_RU"));

TEST(NumberFormatICU, GermanAndEnglishDifferInTheirSeparators) {
  SetLocale("de_DE");
  const std::string german = FormatWith(Processor::kNumberFormatLocale, Variant(1234.5));
  // Taken while de_DE is still the default; after the switch IcuText would write English.
  const std::string germanIcu = IcuText(1234.5);
  SetLocale("en_US");
  const std::string english = FormatWith(Processor::kNumberFormatLocale, Variant(1234.5));
  EXPECT_EQ(german, germanIcu);
  EXPECT_EQ(english, IcuText(1234.5));
  // Guards against a locale change that had no effect, in which case the two checks above would
  // pass without proving anything.
  EXPECT_NE(german, english);
}

TEST(NumberFormatICU, FormatterKeepsTheLocaleItWasMadeIn) {
  SetLocale("de_DE");
  auto german = CreateNumberFormat(Processor::kNumberFormatLocale);
  // Computed before the switch, so it is the German text that the formatter must still write under
  // en_US.
  const std::string expected = IcuText(1.5);
  SetLocale("en_US");
  icu::UnicodeString text;
  german->Format(text, Variant(1.5), 0);
  EXPECT_EQ(Utf8(text), expected);
  EXPECT_NE(Utf8(text), IcuText(1.5));
}

TEST(NumberFormatICU, BufferGetsTheTextOnlyWhenItFits) {
  SetLocale("en_US");
  auto format = CreateNumberFormat(Processor::kNumberFormatLocale);
  // Converted back to UTF-16, because the buffer size and the returned length count char16_t
  // units.
  const icu::UnicodeString expected = icu::UnicodeString::fromUTF8(IcuText(1234));
  const int32_t length = expected.length();
  char16_t buffer[16];
  std::fill(std::begin(buffer), std::end(buffer), u'?');
  EXPECT_EQ(format->FormatToBuffer(buffer, 16, Variant(int32_t(1234)), 0), length);
  EXPECT_EQ(icu::UnicodeString(buffer, length), expected);
  std::fill(std::begin(buffer), std::end(buffer), u'?');
  // Unlike the radix kinds, the locale kind copies nothing into a buffer that is one unit short,
  // yet returns the full length needed, so a caller must compare the result with its buffer size
  // before reading.
  EXPECT_EQ(format->FormatToBuffer(buffer, length - 1, Variant(int32_t(1234)), 0), length);
  EXPECT_EQ(buffer[0], u'?');
}

TEST(NumberFormatICU, RejectsValuesWithoutANumber) {
  velmora_test::AssertCapture asserts;
  Processor::BinaryBuffer* bytes = Processor::BinaryBuffer::Create("ab", 2);
  const Variant binary = Variant::Binary(bytes);
  // Gives up the creator's reference; binary is used below, so the variant has to keep the buffer
  // alive by itself.
  bytes->Release();
  for (int kind : {Processor::kNumberFormatLocale, Processor::kNumberFormatRadix16}) {
    icu::UnicodeString text(u"old");
    EXPECT_EQ(CreateNumberFormat(kind)->Format(text, binary, 0), 0);
    EXPECT_TRUE(text.isEmpty());
  }
  EXPECT_TRUE(asserts.Reported("false"));
}

TEST(NumberFormatICU, PatternFormatterUsesThePattern) {
  SetLocale("en_US");
  // Four zeros demand at least four integer digits, so 42 is padded by the pattern and not by the
  // minimumDigits argument.
  auto pattern = Processor::CreateNumberFormatFromPattern(icu::UnicodeString(u"0000"));
  icu::UnicodeString text;
  pattern->Format(text, Variant(int32_t(42)), 0);
  EXPECT_EQ(Utf8(text), "0042");
}

} // namespace
