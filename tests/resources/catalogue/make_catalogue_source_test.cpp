/*
 * Feeds small catalogue sources to ParseSource and checks the entries or the error text that come
 * back. One test then takes a parsed catalogue through BuildCatalogue and reads the bytes back
 * with Common::CatalogueTable, which holds writer and reader to one layout. Parsing adds to the
 * catalogue it is given, so tests start from an empty one and parse twice only to check
 * replacement. The two parameterised suites keep each case as a source literal with its expected
 * result. Locale lists are checked apart from all this, on plain strings.
 */
#include "resources/tools/make_catalogue_source.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/common/message_catalogue_table.h"

namespace MakeCatalogue {
namespace {

// The fixed file name is what the error cases look for: "test.txt:2:" means the second line of the
// source was refused.
bool Parse(const std::string& source, Catalogue& catalogue, std::string& error) {
  return ParseSource(source, "test.txt", catalogue, error);
}

// Test names from a case's own words, numbered because several cases share
// their words.
std::string CaseName(const std::string& words, size_t number) {
  // A run of other characters becomes one underscore, and none is put at the start, since gtest
  // accepts only letters, digits and underscores here. "\x is for 8-bit texts" as case 12 gives
  // x_is_for_8_bit_texts_12.
  std::string name;
  for (char c : words) {
    // The cast matters because isalnum is undefined for negative values, which a plain char above
    // 0x7F can have.
    const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
    if (letter) name += c;
    else if (!name.empty() && name.back() != '_') name += '_';
  }
  return name + (name.empty() || name.back() == '_' ? "" : "_") + std::to_string(number);
}

struct TextCase {
  const char* source;
  uint32_t index;
  std::u16string text;
};

// gtest finds this by argument type and uses it in failure output; going through std::string shows
// quotes and line ends escaped instead of a bare pointer.
void PrintTo(const TextCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.source)); }

class SourceTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(SourceTextTest, EntryHoldsTheText) {
  Catalogue catalogue;
  std::string error;
  ASSERT_TRUE(Parse(GetParam().source, catalogue, error)) << error;
  const Entry& entry = catalogue.entries[GetParam().index];
  EXPECT_TRUE(entry.present);
  EXPECT_FALSE(entry.bytes);
  EXPECT_EQ(entry.text, GetParam().text);
}

// Indexes 0 and 1499 are the two ends of the accepted range. The Fran case is split into two
// literals because a C++ hex escape would otherwise take the following "a" as a further digit. The
// emoji is given once as an escape and once as UTF-8, and both must end as the same surrogate
// pair.
INSTANTIATE_TEST_SUITE_P(
    Texts, SourceTextTest,
    ::testing::Values(
        TextCase{"843 \"English US\"\n", 843, u"English US"},
        TextCase{"0 \"\"", 0, u""},
        TextCase{"1499 \"last\"\r\n", 1499, u"last"},
        TextCase{"101 \"Turn Off\\tCtrl+F4\\tHelp\"", 101, u"Turn Off\tCtrl+F4\tHelp"},
        TextCase{"7 \"a\\nb\\r\\\\\\\"\"", 7, u"a\nb\r\\\""},
        TextCase{"7 \"\\uF800{0}\\uF800\"", 7, u"\uF800{0}\uF800"},
        TextCase{"86 \"O\xE2\x8E\x82K\"", 86, u"O\u2382K"},
        TextCase{"5 \"Fran\xC3\xA7" "ais\"", 5, u"Fran\u00e7ais"},
        TextCase{"5 \"\\U0001F600\"", 5, u"\U0001F600"},
        TextCase{"5 \"\xF0\x9F\x98\x80\"", 5, u"\U0001F600"},
        TextCase{"5 \"one \" \"two\"", 5, u"one two"},
        TextCase{"# comment\n\n5 \"first\"\n    \"second\"\n\t\"third\"", 5, u"firstsecondthird"}),
    [](const ::testing::TestParamInfo<TextCase>& info) {
      return CaseName("entry " + std::to_string(info.param.index), info.index);
    });

struct ErrorCase {
  const char* source;
  const char* message;  // a piece of the expected error
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.source)); }

class SourceErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(SourceErrorTest, SourceIsRefusedWithItsLine) {
  Catalogue catalogue;
  std::string error;
  EXPECT_FALSE(Parse(GetParam().source, catalogue, error));
  // Position and reason are looked for separately, so a case may name only the reason, or join
  // both where the line number is the point.
  EXPECT_NE(error.find("test.txt:"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

// The number with twenty digits does not fit 64 bits and must still be reported as out of range,
// not wrapped. C0 AF is an overlong form of a slash and ED A0 80 an encoded surrogate, both
// forbidden in UTF-8. A comment line ends an entry, so the indented text after it has nothing to
// continue.
INSTANTIATE_TEST_SUITE_P(
    Errors, SourceErrorTest,
    ::testing::Values(
        ErrorCase{"1500 \"x\"", "out of range"},
        ErrorCase{"99999999999999999999 \"x\"", "out of range"},
        ErrorCase{"x \"y\"", "expected an entry index"},
        ErrorCase{"5", "expected a quoted text"},
        ErrorCase{"5 text", "expected a quoted text"},
        ErrorCase{"5 \"open", "missing closing quote"},
        ErrorCase{"5 \"a\"\n5 \"b\"", "test.txt:2: entry given twice"},
        ErrorCase{"5 \"\\q\"", "unknown escape"},
        ErrorCase{"5 \"\\u0000\"", "cannot hold a 0"},
        ErrorCase{"5 \"\\uD800\"", "not a Unicode scalar value"},
        ErrorCase{"5 \"\\U00110000\"", "not a Unicode scalar value"},
        ErrorCase{"5 \"\\u12\"", "bad hexadecimal escape"},
        ErrorCase{"5 \"\\x41\"", "\\x is for 8-bit texts"},
        ErrorCase{"5 \"\xC3\"", "invalid UTF-8"},
        ErrorCase{"5 \"\xC0\xAF\"", "invalid UTF-8"},
        ErrorCase{"5 \"\xED\xA0\x80\"", "invalid UTF-8"},
        ErrorCase{"  \"orphan\"", "continuation without an entry"},
        ErrorCase{"5 \"a\"\n# note\n  \"b\"", "test.txt:3: continuation without an entry"},
        ErrorCase{"5 b\"bytes\"", "only for the 8-bit entries"},
        ErrorCase{"263 \"windows-850\"", "8-bit setting"},
        ErrorCase{"263 b\"a\" \"b\"", "changes between 8-bit and 16-bit"},
        ErrorCase{"263 b\"\\u0041\"", "\\u is for 16-bit texts"},
        ErrorCase{"263 b\"\xC3\xA7\"", "ASCII only"},
        ErrorCase{"263 b\"\\x00\"", "cannot hold a 0"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return CaseName(info.param.message, info.index); });

TEST(SourceTest, ByteEntriesHoldBytes) {
  Catalogue catalogue;
  std::string error;
  // The escape E9 must arrive as that single byte, with no conversion to UTF-8 or UTF-16.
  ASSERT_TRUE(Parse("263 b\"windows-850\"\n1339 b\"a\\xE9\"", catalogue, error)) << error;
  EXPECT_TRUE(catalogue.entries[263].bytes);
  EXPECT_EQ(catalogue.entries[263].byteText, "windows-850");
  EXPECT_EQ(catalogue.entries[1339].byteText, "a\xE9");
}

TEST(SourceTest, LaterSourceReplacesOnlyTheEntriesItGives) {
  Catalogue catalogue;
  std::string error;
  ASSERT_TRUE(Parse("1 \"one\"\n2 \"two\"", catalogue, error)) << error;
  // Giving entry 2 again is an error within one source, but a second call on the same catalogue
  // replaces it and leaves entry 1 alone.
  ASSERT_TRUE(Parse("2 \"zwei\"", catalogue, error)) << error;
  EXPECT_EQ(catalogue.entries[1].text, u"one");
  EXPECT_EQ(catalogue.entries[2].text, u"zwei");
}

TEST(BuildCatalogueTest, EveryEntryReadsBackAndTextsStayAligned) {
  Catalogue catalogue;
  std::string error;
  // Byte entries of odd and even length side by side with 16-bit texts.
  ASSERT_TRUE(Parse("261 \"before\"\n262 b\"ab\"\n263 b\"abc\"\n264 b\"\"\n265 \"after\"\n"
                    "1499 \"last\"",
                    catalogue, error))
      << error;
  const std::vector<unsigned char> file = BuildCatalogue(catalogue);
  // An assertion, because the table is only worth reading once the check has accepted the bytes.
  ASSERT_EQ(Common::CatalogueTable::Check(file.data(), file.size()),
            Common::CatalogueTable::Verdict::Ok);
  const Common::CatalogueTable table(file.data(), uint32_t(file.size()));
  EXPECT_TRUE(table.textsAligned());
  EXPECT_EQ(table.copyText(261), u"before");
  EXPECT_EQ(table.copyBytes(262), "ab");
  EXPECT_EQ(table.copyBytes(263), "abc");
  EXPECT_EQ(table.copyBytes(264), "");
  EXPECT_EQ(table.copyText(265), u"after");
  EXPECT_EQ(table.copyText(1499), u"last");
  // Entry 0 was never given, and it reads back as an empty text.
  EXPECT_EQ(table.copyText(0), u"");
}

struct LocaleCase {
  const char* source;
  const char* list;
};

TEST(LocaleListTest, CodesAreJoinedByCommasWithoutLineEnd) {
  // Commas, blanks and line ends all separate codes, and empty pieces vanish: "en, de ,\r\nfr,,"
  // gives three codes and no trailing comma. An empty source is valid and gives an empty list.
  const LocaleCase cases[] = {
      {"en,de,fr\n", "en,de,fr"},
      {"en, de ,\r\nfr,,", "en,de,fr"},
      {"pt_BR zh-TW", "pt_BR,zh-TW"},
      {"", ""},
  };
  for (const LocaleCase& c : cases) {
    std::string list, error;
    ASSERT_TRUE(BuildLocaleList(c.source, list, error)) << c.source << ": " << error;
    EXPECT_EQ(list, c.list) << c.source;
  }
  std::string list, error;
  // A dot, slash or semicolon makes the whole list fail; it is neither dropped nor taken as a
  // separator.
  EXPECT_FALSE(BuildLocaleList("en,../de", list, error));
  EXPECT_FALSE(BuildLocaleList("en;de", list, error));
}

}  // namespace
}  // namespace MakeCatalogue
