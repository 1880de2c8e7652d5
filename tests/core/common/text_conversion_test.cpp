/*
 * Checks the conversions between UTF-8 and UTF-16 and the environment lookup built on the same
 * encodings. Tables pin down malformed, cut and limited input, and a round trip runs code points
 * through both directions. Decoding reports whether the input was well formed and still yields
 * text, whereas the environment lookup gives an empty text for a malformed value.
 */
#include "core/common/text_conversion.h"
#include "core/common/environment_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using Common::Utf16ToUtf8;
using Common::Utf8ToUtf16;

// A limit of -1 reads up to the terminating zero; otherwise at most that many bytes are read.
// clean is the expected return value, false when something had to be replaced or was overlong.
struct Utf8Case {
  const char* name;
  std::string bytes;
  std::ptrdiff_t limit;
  std::u16string units;
  bool clean;
};

// Overlong forms keep their value but are not clean: E0 81 81 carries 1 * 64 + 1 = 65, the letter
// A. Bytes that form no sequence become one U+FFFD apiece, so the cut pair E2 82 gives two.
// Literals such as "\x80" "a" are split because a hex escape would otherwise take in the following
// letter.
const Utf8Case kUtf8Cases[] = {
    {"ascii", "abc", -1, u"abc", true},
    {"two bytes", "\xC3\xA9", -1, u"\u00E9", true},
    {"three bytes", "\xE2\x82\xAC", -1, u"\u20AC", true},
    {"four bytes make a pair", "\xF0\x9F\x98\x80", -1, u"\xD83D\xDE00", true},
    {"overlong zero is kept", std::string("\xC0\x80", 2), 2, std::u16string(1, u'\0'), false},
    {"overlong three bytes", "\xE0\x81\x81", -1, u"\u0041", false},
    {"overlong four bytes", "\xF0\x80\x81\x81", -1, u"\u0041", false},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", -1, u"\uFFFD", false},
    {"surrogate value passes", "\xED\xA0\x80", -1, u"\xD800", true},
    {"stray continuation", "\x80", -1, u"\uFFFD", false},
    {"stray then ascii", "\x80" "a", -1, u"\uFFFDa", false},
    {"lead without continuation", "\xC3" "a", -1, u"\uFFFDa", false},
    {"lead cut by the end", "\xE2\x82", -1, u"\uFFFD\uFFFD", false},
    {"lead cut by the limit", "\xC3\xA9", 1, u"\uFFFD", false},
    {"four-byte lead cut by the limit", "\xF0\x9F\x98\x80", 3, u"\uFFFD\uFFFD\uFFFD", false},
    {"bytes F8 to FF", "\xF8\xFF", -1, u"\uFFFD\uFFFD", false},
    {"limit stops early", "abcdef", 3, u"abc", true},
    {"zero byte stops", std::string("ab\0cd", 5), 5, u"ab", true},
    {"empty", "", -1, u"", true},
};

TEST(Utf8ToUtf16Test, Cases) {
  for (const Utf8Case& c : kUtf8Cases) {
    SCOPED_TRACE(c.name);
    // Both converters must replace what the output held, not append to it.
    std::u16string out = u"old contents";
    EXPECT_EQ(Utf8ToUtf16(out, c.bytes.c_str(), c.limit), c.clean);
    EXPECT_EQ(out, c.units);
  }
}

struct Utf16Case {
  const char* name;
  std::u16string units;
  std::ptrdiff_t limit;
  std::string bytes;
};

// Unpaired surrogates are encoded by value as three bytes. With a limit of 1, the pair D83D DE00
// loses its second half and D83D alone becomes ED A0 BD.
const Utf16Case kUtf16Cases[] = {
    {"ascii", u"abc", -1, "abc"},
    {"two bytes", u"\u07FF", -1, "\xDF\xBF"},
    {"three bytes", u"\u0800", -1, "\xE0\xA0\x80"},
    {"pair", u"\xD83D\xDE00", -1, "\xF0\x9F\x98\x80"},
    {"lone high surrogate", u"\xD800", -1, "\xED\xA0\x80"},
    {"lone low surrogate", u"\xDC00", -1, "\xED\xB0\x80"},
    {"pair cut by the limit", u"\xD83D\xDE00", 1, "\xED\xA0\xBD"},
    {"reversed pair", u"\xDE00\xD83D", -1, "\xED\xB8\x80\xED\xA0\xBD"},
    {"limit", u"abcdef", 2, "ab"},
    {"zero unit stops", std::u16string(u"ab\0cd", 5), 5, "ab"},
};

TEST(Utf16ToUtf8Test, Cases) {
  for (const Utf16Case& c : kUtf16Cases) {
    SCOPED_TRACE(c.name);
    std::string out = "old contents";
    Utf16ToUtf8(out, c.units.c_str(), c.limit);
    EXPECT_EQ(out, c.bytes);
  }
}

TEST(TextConversionTest, NullTextsGiveEmptyResults) {
  std::string narrow = "x";
  Utf16ToUtf8(narrow, nullptr);
  EXPECT_EQ(narrow, "");
  std::u16string wide = u"x";
  EXPECT_TRUE(Utf8ToUtf16(wide, nullptr));
  EXPECT_EQ(wide, u"");
}

TEST(TextConversionTest, EveryCodePointRoundTrips) {
  // Starts at 1 because a zero would end the text. Below 0x3000 the step is 1; above it, 0x101
  // samples the range and changes the low byte too, and still lands on surrogate values.
  for (char32_t c = 1; c <= 0x10FFFF; c += (c < 0x3000 ? 1 : 0x101)) {
    std::u16string units;
    if (c < 0x10000) {
      units.push_back(char16_t(c));
    } else {
      // For U+1F600 the offset is 0xF600: its upper bits give 0x3D and so D83D, its lower ten bits
      // give 0x200 and so DE00.
      units.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
      units.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
    }
    std::string bytes;
    Utf16ToUtf8(bytes, units.c_str());
    std::u16string back;
    // Surrogate values alone are encoded and decoded by value, cleanly.
    ASSERT_TRUE(Utf8ToUtf16(back, bytes.c_str())) << std::hex << uint32_t(c);
    ASSERT_EQ(back, units) << std::hex << uint32_t(c);
  }
}

struct EnvCase {
  const char* name;
  const char* value;  // null: unset
  std::u16string expected;
};

TEST(GetEnvironmentTextTest, Cases) {
  // Unset, empty and malformed values look the same to the caller: "ab\xFF" yields nothing, not
  // "ab" with a replacement character.
  const EnvCase cases[] = {
      {"unset", nullptr, u""},
      {"ascii", "C:\\BOOT", u"C:\\BOOT"},
      {"utf-8", "Gr\xC3\xBC\xC3\x9F" "e", u"Gr\u00FC\u00DFe"},
      {"malformed value", "ab\xFF", u""},
      {"empty value", "", u""},
  };
  for (const EnvCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.value) ::setenv("VELMORA_TEST_ENV_TEXT", c.value, 1);
    else ::unsetenv("VELMORA_TEST_ENV_TEXT");
    EXPECT_EQ(Common::GetEnvironmentText(u"VELMORA_TEST_ENV_TEXT"), c.expected);
  }
  ::unsetenv("VELMORA_TEST_ENV_TEXT");
}

TEST(GetEnvironmentTextTest, NameIsEncodedAsUtf8) {
  ::setenv("VELMORA_\xC3\x84_TEXT", "yes", 1);
  // U+00C4 is C3 84 in UTF-8, the bytes under which the variable was set.
  EXPECT_EQ(Common::GetEnvironmentText(u"VELMORA_\u00C4_TEXT"), u"yes");
  ::unsetenv("VELMORA_\xC3\x84_TEXT");
}

}  // namespace
