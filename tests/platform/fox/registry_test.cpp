// The layer's settings store: FOX's settings text, line by line, and the
// store's parse and unparse through its file hooks. The hooks here keep the
// file in memory; no display is needed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_settings.h"

namespace {

using vfx::FXSettingsLine;

// One line of settings text and what the parser must make of it. The name becomes the suffix of
// the generated test, so it may hold letters, digits and underscores but no blanks.
struct LineCase {
  const char* name;
  std::string text;
  FXSettingsLine::Kind kind;
  std::string key;    // or section name
  std::string value;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// dump the struct's raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class SettingsLine : public testing::TestWithParam<LineCase> {};

TEST_P(SettingsLine, ReadsAsFoxWritesIt) {
  const LineCase& c = GetParam();
  // The text goes in with its length, so where the line ends does not depend on a terminating NUL.
  const FXSettingsLine line = vfx::fxparsesettingsline(c.text.data(), c.text.size());
  EXPECT_EQ(c.kind, line.kind);
  // Cases of kind NOTHING and DAMAGED expect an empty name and value, so the parser may not leave
  // half-read text in either field.
  EXPECT_EQ(c.key, line.name);
  EXPECT_EQ(c.value, line.value);
}

// The escape cases fix how digits are taken: \x4 followed by a backslash is the single byte 0x04,
// \x without digits is a plain x, \101 is octal for 65, the letter A, and the unknown \q is just
// q. An escaped NUL ends the value, so ab\x00cd gives ab.
INSTANTIATE_TEST_SUITE_P(
    Lines, SettingsLine,
    testing::Values(
        LineCase{"blank", "  \t ", FXSettingsLine::NOTHING, "", ""},
        LineCase{"hashComment", "# k=v", FXSettingsLine::NOTHING, "", ""},
        LineCase{"semicolonComment", "  ; k=v", FXSettingsLine::NOTHING, "", ""},
        LineCase{"section", "[MAIN]", FXSettingsLine::SECTION, "MAIN", ""},
        LineCase{"sectionBlanksKept", "  [ Sp ] trailing", FXSettingsLine::SECTION, " Sp ", ""},
        LineCase{"sectionWithoutClose", "[MAIN", FXSettingsLine::DAMAGED, "", ""},
        LineCase{"sectionEmpty", "[]", FXSettingsLine::DAMAGED, "", ""},
        LineCase{"entry", "LAYOUTMODE=menu", FXSettingsLine::ENTRY, "LAYOUTMODE", "menu"},
        LineCase{"entryBlanks", "  k2 = v2  ", FXSettingsLine::ENTRY, "k2", "v2"},
        LineCase{"keyWithSpace", "key with space=v", FXSettingsLine::ENTRY, "key with space", "v"},
        LineCase{"valueWithEquals", "k=a=b", FXSettingsLine::ENTRY, "k", "a=b"},
        LineCase{"emptyValue", "k=", FXSettingsLine::ENTRY, "k", ""},
        LineCase{"emptyKey", "=value", FXSettingsLine::DAMAGED, "", ""},
        LineCase{"noEquals", "just words", FXSettingsLine::DAMAGED, "", ""},
        LineCase{"quoted", "k=\" lead\"", FXSettingsLine::ENTRY, "k", " lead"},
        LineCase{"quotedEscapes", "k=\"q\\\"t\\\\b\\n\\t\\'\"", FXSettingsLine::ENTRY, "k", "q\"t\\b\n\t'"},
        LineCase{"hexEscapes", "k=\"\\xC3\\xA9t\\x4\\x\"", FXSettingsLine::ENTRY, "k", "\xC3\xA9t\x04x"},
        LineCase{"octalEscape", "k=\"\\101\\q\"", FXSettingsLine::ENTRY, "k", "Aq"},
        LineCase{"textAfterQuote", "k=\"quoted\" trailing", FXSettingsLine::ENTRY, "k", "quoted"},
        LineCase{"unterminatedQuote", "k=\"open", FXSettingsLine::ENTRY, "k", "open"},
        LineCase{"escapedNulEnds", "k=\"ab\\x00cd\"", FXSettingsLine::ENTRY, "k", "ab"},
        LineCase{"backslashAtEnd", "k=\"ab\\", FXSettingsLine::ENTRY, "k", "ab"},
        LineCase{"rawBytesKept", "k=\xFF\xFEz", FXSettingsLine::ENTRY, "k", "\xFF\xFEz"}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Blanks around an unquoted value are dropped on reading, so " lead" has to be written in quotes
// to survive. Bytes outside printable ASCII grow to four characters: 0xC3 becomes \xC3.
TEST(SettingsText, ValuesAreQuotedWhereFoxQuotesThem) {
  const std::pair<std::string, std::string> cases[] = {
      {"plain", "plain"},
      {"with space", "with space"},
      {"", ""},
      {"hash#semi;eq=[x]", "hash#semi;eq=[x]"},
      {" lead", "\" lead\""},
      {"trail ", "\"trail \""},
      {"q\"uote", "\"q\\\"uote\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"apos'x", "\"apos\\'x\""},
      {"tab\tnl\ncr\r", "\"tab\\tnl\\ncr\\r\""},
      {"\xC3\xA9t\xC3\xA9", "\"\\xC3\\xA9t\\xC3\\xA9\""},
      {"\x7F\x01", "\"\\x7F\\x01\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    const std::string written = vfx::fxenquotesetting(c.first);
    EXPECT_EQ(c.second, written);
    // The key in front turns the written value into a full entry line, so the same parser that
    // reads settings files proves the round trip.
    const std::string line = "k=" + written;
    EXPECT_EQ(c.first, vfx::fxparsesettingsline(line.data(), line.size()).value);
  }
}

TEST(SettingsText, NamesAndKeysAreWrittenOnlyWhenTheyReadBack) {
  EXPECT_TRUE(vfx::fxwritablesectionname("MAIN"));
  EXPECT_TRUE(vfx::fxwritablesectionname(" Sp "));
  // An empty name would give the damaged header [], and a line break would split the header over
  // two lines.
  for (const char* name : {"", "a]b", "a\nb", "a\rb"}) EXPECT_FALSE(vfx::fxwritablesectionname(name)) << name;
  EXPECT_TRUE(vfx::fxwritablesettingkey("key with space"));
  // Each of these would come back as something else: "a=b" splits at its first equals sign, outer
  // blanks are trimmed, and a leading # or ; makes the line a comment.
  for (const char* key : {"", "a=b", " lead", "trail ", "#c", ";c", "[c", "a\nb"})
    EXPECT_FALSE(vfx::fxwritablesettingkey(key)) << key;
}

// A store whose file is a string: reading hands out its lines as the
// toolkit's reader does (carriage returns dropped, long lines in pieces),
// writing appends to `written`.
class MemoryRegistry : public vfx::FXRegistry {
public:
  std::string file;
  bool fileExists = true;
  // Keeps its text after closing, so a test can search it or parse it again; the next opening for
  // writing empties it.
  std::string written;
  bool writable = true;
  // Counts successful openings for reading and writing together; compared with `closed` to show
  // that no file is left open.
  int opened = 0;
  int closed = 0;

protected:
  void openFileForRead(vfx::uni_file& slot, const vfx::FXWString&) override {
    position_ = 0;
    // The store needs a non-null handle to see the file as open. The address of the position
    // serves as one and is not read through.
    slot.file = fileExists ? &position_ : nullptr;
    // The flag adds 1 when the file exists and 0 when it does not, so failed openings are not
    // counted.
    opened += fileExists;
  }
  void openFileForWrite(vfx::uni_file& slot, const vfx::FXWString&) override {
    written.clear();
    // Here the handle is the output string itself, which the two write hooks cast back and append
    // to.
    slot.file = writable ? &written : nullptr;
    opened += writable;
  }
  // Returns false only at the end of the text. A full buffer ends a piece early without any mark,
  // and the next call goes on where it stopped.
  bool readLine(char* buffer, FXuint size, vfx::uni_file&) override {
    FXuint count = 0, at = 0;
    // The "+ 1" keeps room for the closing NUL: a buffer of 4096 takes at most 4095 characters a
    // call.
    while (position_ < file.size() && at + 1 < size) {
      const char c = file[position_++];
      // Counts consumed characters, dropped ones included, so an empty line still returns true
      // with an empty buffer and is not taken for the end.
      ++count;
      if (c == '\n') break;
      if (c != '\r') buffer[at++] = c;
    }
    buffer[at] = '\0';
    return count != 0;
  }
  void closeFile(vfx::uni_file& slot, bool) override {
    slot.file = nullptr;
    ++closed;
  }
  bool writeToFile(const char* text, vfx::uni_file& slot) override {
    // Valid only for a slot filled by openFileForWrite; a slot opened for reading holds the
    // address of a number instead.
    static_cast<std::string*>(slot.file)->append(text);
    return true;
  }
  bool writeEmptyLine(vfx::uni_file& slot) override {
    static_cast<std::string*>(slot.file)->append("\r\n");
    return true;
  }

private:
  // Set back to 0 by each opening for reading, so one store can parse its text more than once.
  std::size_t position_ = 0;
};

using Entries = vfx_test::SettingsEntries;
using vfx_test::entriesOf;

// Loads the text into a fresh store and returns its entries. Parsing must succeed even when lines
// are damaged, and must close what it opened.
Entries parse(const std::string& text) {
  MemoryRegistry store;
  store.file = text;
  EXPECT_TRUE(store.parseFile("settings.ini", false));
  EXPECT_EQ(store.opened, store.closed);
  return entriesOf(store);
}

// A whole settings text and the entries that must remain once its damaged lines are skipped.
struct DamageCase {
  const char* name;
  std::string text;
  Entries entries;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class SettingsDamage : public testing::TestWithParam<DamageCase> {};

TEST_P(SettingsDamage, DamagedLinesAreSkippedAndTheRestStays) { EXPECT_EQ(GetParam().entries, parse(GetParam().text)); }

// With "long=" in front the line has 5005 characters, more than one 4095-character piece, so its
// remainder must be skipped too and not read as a new line.
const std::string kLongValue(5000, 'x');

// The lengths sit around a piece of 4095 characters. "long=" and 4090 x fill it exactly, so
// "b=stolen" starts the next piece and must not become an entry. "k=" and 4092 z make 4094, which
// is still taken. The 1100 bytes of 0x7F fit as read but need 4400 characters once escaped, so
// that entry is dropped.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsDamage,
    testing::Values(
        DamageCase{"entryBeforeSection", "k0=early\n[S]\nk=v\n", {{"S", {{"k", "v"}}}}},
        DamageCase{"neitherHeaderNorEntry", "[S]\na=1\njust words\nb=2\n", {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"headerWithoutClose", "[S]\na=1\n[T\nb=2\n", {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"emptyHeader", "[S]\na=1\n[]\nb=2\n[T]\nc=3\n",
                   {{"S", {{"a", "1"}, {"b", "2"}}}, {"T", {{"c", "3"}}}}},
        DamageCase{"emptyKey", "[S]\n=x\na=1\n", {{"S", {{"a", "1"}}}}},
        DamageCase{"bytesThatAreNotUtf8", "[S\xC3]\nk\xFF=\xFE\xC0\n", {{"S\xC3", {{"k\xFF", "\xFE\xC0"}}}}},
        DamageCase{"nulByte", std::string("[S]\na=1\0tail\nb=2\n", 17), {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"carriageReturnsAnywhere", "[S]\r\na\r=1\r\r\nb=\r2\r\n", {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"lineFillingTheBuffer", "[S]\na=1\nlong=" + kLongValue + "\nb=2\n",
                   {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"longLineWithAnEntryInItsTail",
                   "[S]\na=1\nlong=" + std::string(4090, 'x') + "b=stolen\nc=3\n", {{"S", {{"a", "1"}, {"c", "3"}}}}},
        DamageCase{"lineOfExactlyTheRoom", "[S]\n" + std::string(4095, 'y') + "\nb=2\n", {{"S", {{"b", "2"}}}}},
        DamageCase{"longestLineTaken", "[S]\nk=" + std::string(4092, 'z') + "\n",
                   {{"S", {{"k", std::string(4092, 'z')}}}}},
        DamageCase{"entryTooLongOnceEscaped", "[S]\na=1\nk=" + std::string(1100, '\x7F') + "\nb=2\n",
                   {{"S", {{"a", "1"}, {"b", "2"}}}}},
        DamageCase{"laterDuplicateWins", "[S]\nk=1\n[T]\nk=t\n[S]\nk=2\n", {{"S", {{"k", "2"}}}, {"T", {{"k", "t"}}}}},
        DamageCase{"lastLineWithoutLineFeed", "[S]\nk=v", {{"S", {{"k", "v"}}}}},
        DamageCase{"emptyFile", "", {}}),
    [](const testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

TEST(SettingsStore, WhatItWritesReadsBackAsTheSameEntries) {
  MemoryRegistry store;
  store.writeStringEntry("MAIN", "LAYOUTMODE", "menu");
  // Outer blanks, quotes, a tab, a line feed and non-ASCII bytes in one value, so that it comes
  // back only if quoting and escaping both work.
  store.writeStringEntry("MAIN", "title", " \"odd\"\tvalue\n\xC3\xA9 ");
  store.writeStringEntry("Other Section", "key with space", "");
  // The number comes back as text, so the comparison below holds only if the store keeps integers
  // in the same form as parsed entries.
  store.writeIntEntry("Other Section", "count", 42);
  EXPECT_TRUE(store.unparseFile("settings.ini"));
  EXPECT_EQ(store.opened, store.closed);
  EXPECT_NE(std::string::npos, store.written.find("[MAIN]\r\n"));
  EXPECT_NE(std::string::npos, store.written.find("LAYOUTMODE=menu\r\n"));
  // Compares with a second, fresh store; rereading into the first would hide entries missing from
  // the output.
  EXPECT_EQ(entriesOf(store), parse(store.written));
}

TEST(SettingsStore, SectionsAndKeysThatCannotBeReadBackAreLeftOut) {
  MemoryRegistry store;
  store.writeStringEntry("S", "good", "1");
  // Written out this would be "a=b=2", which reads back as key a with value "b=2".
  store.writeStringEntry("S", "a=b", "2");
  // The line feeds in this key would put a [T] header into the output and move the entry into a
  // section of its own.
  store.writeStringEntry("S", "x\n[T]\ny", "3");
  store.writeStringEntry("A]B", "k", "4");
  // Short enough to be read, too long once its bytes are written escaped.
  store.writeStringEntry("S", "escaped", std::string(2000, '\xFF').c_str());
  // Key, equals sign and value make 4094 characters, the longest line the parse cases above
  // accept.
  store.writeStringEntry("S", "k", std::string(4092, 'x').c_str());
  // The two brackets bring this header to 4096 characters, so the section is left out together
  // with its entry.
  store.writeStringEntry(std::string(4094, 'L').c_str(), "k", "5");
  EXPECT_TRUE(store.unparseFile("settings.ini"));
  // Unparsing still reports success: leaving out entries is not a failure.
  EXPECT_EQ((Entries{{"S", {{"good", "1"}, {"k", std::string(4092, 'x')}}}}), parse(store.written));
}

TEST(SettingsStore, AFileThatDoesNotOpenIsReportedAndChangesNothing) {
  MemoryRegistry store;
  store.writeStringEntry("S", "k", "v");
  store.fileExists = false;
  store.writable = false;
  EXPECT_FALSE(store.parseFile("settings.ini", false));
  EXPECT_FALSE(store.unparseFile("settings.ini"));
  // The answer would be "default" had the failed parse cleared the store.
  EXPECT_STREQ("v", store.readStringEntry("S", "k", "default"));
  // A slot left null was never opened, so the close hook must not be called for it.
  EXPECT_EQ(0, store.closed);
}

// Without overridden hooks the store still works in memory, while reading and writing report
// failure.
TEST(SettingsStore, TheBaseOpensNothing) {
  vfx::FXRegistry store("App", "Vendor");
  EXPECT_STREQ("App", store.getAppKey().text());
  EXPECT_STREQ("Vendor", store.getVendorKey().text());
  store.writeStringEntry("S", "k", "v");
  EXPECT_FALSE(store.read());
  EXPECT_FALSE(store.write());
  EXPECT_FALSE(store.parseFile("settings.ini", false));
  EXPECT_FALSE(store.unparseFile("settings.ini"));
  EXPECT_STREQ("v", store.readStringEntry("S", "k", "default"));
  EXPECT_STREQ("vfx::FXRegistry", store.getClassName());
}

}  // namespace
