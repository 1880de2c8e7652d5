/*
 * Checks the UTF-16 string class at its borders: to and from FOX strings and UTF-8 bytes,
 * narrowing to single bytes, and reading a number from the start of a text. Valid text must come
 * back unit for unit, while malformed input turns into U+FFFD instead of failing. Null pointers
 * and negative lengths give empty strings. The null string has no length either, yet compares
 * unequal to an empty one.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/fox/FXWString.h"

namespace {

using vfx::FXWString;

struct RoundTrip {
  // Also becomes part of the test's name, where GoogleTest takes only letters, digits and
  // underscores.
  const char* name;
  // Carries its own length, which the case with a NUL in the middle needs.
  std::u16string units;
};

// A case shows as its name, in test lists and in failure messages alike.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class WStringRoundTrip : public testing::TestWithParam<RoundTrip> {};

// Text goes to FOX as UTF-8 and comes back unchanged.
TEST_P(WStringRoundTrip, ThroughFoxStringAndUtf8) {
  const FXWString text(GetParam().units);
  const FX::FXString fox = text.toFXString();
  EXPECT_EQ(FXWString(fox).toU16String(), GetParam().units);
  EXPECT_EQ(vfx::CharToWide(text.toUTF8()).toU16String(), GetParam().units);
  EXPECT_EQ(vfx::CharToWide(vfx::WideToChar(text)).toU16String(), GetParam().units);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WStringRoundTrip,
    testing::Values(RoundTrip{"empty", u""}, RoundTrip{"ascii", u"Boot menu"},
                    RoundTrip{"latin1", u"K\u00f6nig \u00e9t\u00e9"},
                    RoundTrip{"bmp", u"\u0417\u0430\u0433\u0440\u0443\u0437\u043a\u0430 \u4e2d\u6587"},
                    RoundTrip{"surrogates", u"\U0001F600 and \U00010348"},
                    RoundTrip{"private_use_marks", u"\uF800quoted\uF800 \uF805\uF801\uF808 \uF880\uF8FF"},
                    RoundTrip{"hotkey_mark_and_tab", u"\u2382File\tCtrl+F\thelp"},
                    RoundTrip{"embedded_nul", std::u16string(u"a\0b", 3)}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

TEST(WString, LoneSurrogatesBecomeReplacementCharacters) {
  // A high surrogate with no low one after it, and a low one with no high one before it; each is
  // replaced singly and its neighbours stay.
  const std::u16string lone = {u'a', 0xD800, u'b', 0xDC00};
  const FXWString back(FXWString(lone).toFXString());
  EXPECT_EQ(back.toU16String(), (std::u16string{u'a', 0xFFFD, u'b', 0xFFFD}));
}

TEST(WString, MalformedUtf8BecomesReplacementCharacters) {
  // C3 opens a two-byte sequence, but 28 is no continuation byte; it is '(' and must not be
  // swallowed with the broken lead. FF occurs nowhere in UTF-8.
  const char bytes[] = {'o', 'k', char(0xC3), char(0x28), char(0xFF), 0};
  const FXWString text(bytes);
  EXPECT_EQ(text.charAt(0), u'o');
  EXPECT_EQ(text.charAt(1), u'k');
  EXPECT_EQ(text.charAt(2), 0xFFFD);
  EXPECT_NE(text.indexOf(u'('), -1);
}

TEST(WString, NullPointersGiveEmptyStrings) {
  EXPECT_TRUE(FXWString(static_cast<const char*>(nullptr)).isEmpty());
  EXPECT_TRUE(FXWString(static_cast<const char16_t*>(nullptr)).isEmpty());
  EXPECT_TRUE(FXWString(u"abc", -1).isEmpty());
}

TEST(WString, ByteConstructorReadsUtf8NotTheCodePage) {
  EXPECT_EQ(FXWString("\xC3\xA9t\xC3\xA9").toU16String(), u"\u00e9t\u00e9");
}

TEST(WString, LowByteNarrowingKeepsOneByteAUnit) {
  // U+0141 keeps only its low byte 41, the letter A, so 13 units give 13 bytes.
  EXPECT_EQ(vfx::WideToChar(FXWString(u"menu_default\u0141"), vfx::CHARCONV_LOWBYTE),
            std::string("menu_default\x41", 13));
}

struct Unsigned {
  const char* text;
  FXint radix;
  FXuint value;
  // Index of the first unit not read, counted from the start of the text with leading blanks
  // included: "  17px" stops at 4.
  FXint end;
};

TEST(WString, UnsignedValueAtTheStart) {
  // Radix 0 goes by the prefix, so "017" is octal, 1 * 8 + 7 = 15. In "0x" without digits only the
  // zero is read and the end is 1. A number too large gives the greatest value but is still read
  // to its last digit; radix 1 is no radix and reads nothing.
  const Unsigned cases[] = {
      {"42", 10, 42, 2},          {"  17px", 0, 17, 4},        {"0x1F", 0, 31, 4},
      {"0X1f", 16, 31, 4},        {"1f", 16, 31, 2},           {"017", 0, 15, 3},
      {"", 0, 0, 0},              {"help", 0, 0, 0},           {"+5", 10, 5, 2},
      {"0x", 0, 0, 1},            {"99999999999", 10, 0xFFFFFFFFu, 11},
      {"4294967295", 10, 4294967295u, 10},                     {"12", 1, 0, 0},
  };
  for (const Unsigned& c : cases) {
    // No case ends at -1, so an end left unset would show.
    FXint end = -1;
    EXPECT_EQ(FXWString(c.text).getUnsignedValue(c.radix, &end), c.value) << c.text;
    EXPECT_EQ(end, c.end) << c.text;
  }
}

}  // namespace

// Null is a state of its own that copying keeps; length alone cannot tell it from empty, isNull()
// and comparison can.
TEST(WString, NullIsNotEmpty) {
  const vfx::FXWString copy = vfx::FXWString::null;
  EXPECT_TRUE(vfx::FXWString::null.isNull());
  EXPECT_TRUE(copy.isNull()) << "a copy of the null string is null";
  EXPECT_FALSE(vfx::FXWString().isNull());
  EXPECT_NE(vfx::FXWString::null, vfx::FXWString());
  EXPECT_EQ(vfx::FXWString::null.length(), 0);
}
