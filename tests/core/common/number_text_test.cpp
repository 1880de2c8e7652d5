/*
 * Checks Common::ParseNumberText against a table of texts, bases and expected results, then with a
 * null pointer and with counted views. The output starts from a known value, because a refused
 * text must both return false and leave that value as it was.
 */
#include "core/common/number_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NumberCase {
  const char16_t* text;
  int base;
  bool ok;
  uint64_t value;
};

// Base 10 also detects hexadecimal, by a leading 0x or a trailing h but not by both: 0x1F and 1Fh
// give 31, while 0x1Fh is refused. Blanks are skipped around a number, not inside it.
// 18446744073709551615 is the largest 64-bit value, and one more is refused rather than wrapped.
// Bases 1 and 37 are out of range.
const NumberCase kNumberCases[] = {
    {u"42", 10, true, 42},
    {u"0", 10, true, 0},
    {u"0x1F", 10, true, 31},
    {u"0X1f", 10, true, 31},
    {u"1Fh", 10, true, 31},
    {u"1fH", 10, true, 31},
    {u"00x10", 10, true, 16},
    {u"  42", 10, true, 42},
    {u"\t1", 10, false, 0},   // a tab is not a blank
    {u"1\t", 10, false, 0},
    {u"42  ", 10, true, 42},
    {u"  0x1F  ", 10, true, 31},
    {u" 1Fh ", 10, true, 31},
    {u"18446744073709551615", 10, true, 0xFFFFFFFFFFFFFFFFull},
    {u"0xFFFFFFFFFFFFFFFF", 10, true, 0xFFFFFFFFFFFFFFFFull},
    {u"4 2", 10, false, 0},
    {u"42x", 10, false, 0},
    {u"x1", 10, false, 0},
    {u"0x", 10, false, 0},
    {u"0x ", 10, false, 0},
    {u"1x5", 10, false, 0},
    {u"0x0x5", 10, false, 0},
    {u"0x1Fh", 10, false, 0},
    {u"h", 10, false, 0},
    {u"1F", 10, false, 0},
    {u"1h2", 10, false, 0},
    {u"-1", 10, false, 0},
    {u"", 10, false, 0},
    {u"   ", 10, false, 0},
    {u"18446744073709551616", 10, false, 0},
    {u"0x10000000000000000", 10, false, 0},
    {u"99999999999999999999", 10, false, 0},
    {u"\u0661", 10, false, 0},  // digits of other scripts are not digits here
    {u"1010", 2, true, 10},
    {u"12", 2, false, 0},
    {u"ff", 16, true, 255},
    {u"0x1F", 16, false, 0},  // a base given explicitly detects nothing
    {u"zz", 36, true, 36 * 35 + 35},
    {u"Zz", 36, true, 36 * 35 + 35},
    {u"777", 8, true, 511},
    {u"1", 1, false, 0},
    {u"1", 37, false, 0},
};

TEST(ParseNumberTextTest, Cases) {
  for (const NumberCase& c : kNumberCases) {
    SCOPED_TRACE(testing::Message() << "base " << c.base << " text #"
                                    << (&c - kNumberCases));
    // No row expects this value, so an untouched output can be told from a written one.
    uint64_t value = 12345;
    EXPECT_EQ(Common::ParseNumberText(value, c.text, c.base), c.ok);
    EXPECT_EQ(value, c.ok ? c.value : 12345u);
  }
}

TEST(ParseNumberTextTest, NullAndCountedTexts) {
  uint64_t value = 7;
  EXPECT_FALSE(Common::ParseNumberText(value, static_cast<const char16_t*>(nullptr)));
  EXPECT_EQ(value, 7u);
  // A counted text ends where its size says, not at a NUL.
  const std::u16string withNul(u"12\0" u"3", 4);
  // The NUL is the third of four units and is refused like other non-digits; the view of the two
  // units before it gives 12.
  EXPECT_FALSE(Common::ParseNumberText(value, std::u16string_view(withNul)));
  EXPECT_TRUE(Common::ParseNumberText(value, std::u16string_view(withNul.data(), 2)));
  EXPECT_EQ(value, 12u);
}

}  // namespace
