/*
 * Checks how error records become text: a message, a single property, a whole chain of causes, and
 * the error placeholder of message patterns. Records come from the shared fixture, which keeps
 * test properties in a table beside them and takes over the reference to a cause. A chain is
 * written from the outermost record inward, each with its message, code, properties and place. The
 * tests hold the outer record in a reference while formatters work on the raw pointer. Expected
 * texts are in English, so the fixture class sets the locale first.
 */
#include "processor/format/error_format.h"

#include "core/common/error.h"
#include "processor/format/message_format.h"
#include "processor/utils/variant.h"
#include "processor/utils/variant_error.h"
#include "tests/processor/assert_capture.h"
#include "tests/processor/error_record_fixture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <string>

namespace {

using namespace Processor;
using velmora_test::MakePropertyRecord;
using velmora_test::MakeRecord;
using velmora_test::TestProperties;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// A record with a code and no message, so text shown for it must come from the code. The returned
// reference takes ownership.
Common::ErrorRecordRef CodeRecord(uint32_t code) {
  Common::ErrorRecord* record = nullptr;
  Common::MakeErrorCodeRecord(record, 0x77, "core/file", "Open", 3, code);
  return Common::ErrorRecordRef(record);
}

// Locale matters even for literal texts, because the line number at the end of a record goes
// through the locale's number format.
class ErrorFormatTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }

  static std::string Format(const char16_t* pattern, const Variant& argument) {
    icu::UnicodeString output;
    CreateMessageFormat()->Format(output, icu::UnicodeString(pattern), &argument, 1);
    return Utf8(output);
  }
};

TEST_F(ErrorFormatTest, FileErrorsWithoutAMessageShowTheirText) {
  // The upper 16 bits of a code are its facility. 0x40004 has facility 4 and gets a file text,
  // while 0x50004 has the same low part under facility 5 and gets none.
  const std::pair<uint32_t, const char*> cases[] = {
      {0x40001, "Error occurred while reading the file."},
      {0x40002, "End of file has been encountered."},
      {0x40004, "Disk is full."},
      {0x4000E, "Operation is not supported."},
      {0x40011, "Specified file does not exist."},
      {0x40017, "Failed to lock the file."},
      {0x40018, ""},
      {0x40019, "Failed to back up the file (folder)."},
      {0x4001A, "Failed to recover the file (folder)."},
      {0x4001B, ""},
      {0x40000, ""},
      {0x50004, ""},  // another facility has no file texts
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8(GetErrorMessage(CodeRecord(c.first).get())), c.second) << std::hex << c.first;
  }
  // Every code of the table has its text, apart from 0x40018.
  for (uint32_t code = 0x40001; code <= 0x4001A; ++code)
    EXPECT_EQ(GetFileErrorText(CodeRecord(code).get()).isEmpty(), code == 0x40018) << std::hex << code;

  // A message of its own wins.
  Common::ErrorRecordRef own(MakeRecord(0x40004, u"Drive A: is full."));
  // The record's own text is returned unchanged by both functions, although code 0x40004 has a
  // text in the table.
  EXPECT_EQ(Utf8(GetErrorMessage(own.get())), "Drive A: is full.");
  EXPECT_EQ(Utf8(GetFileErrorText(own.get())), "Drive A: is full.");
  EXPECT_TRUE(GetErrorMessage(nullptr).isEmpty());
  EXPECT_TRUE(GetFileErrorText(nullptr).isEmpty());
}

TEST_F(ErrorFormatTest, PropertyTexts) {
  TestProperties properties;
  // Wide, narrow and numeric values sit in separate maps, so the lookups are tried for each form a
  // property can take.
  properties.wide = {{"path", u"A:\\boot"}, {"empty", u""}};
  properties.narrow = {{"host", "pxe"}};
  properties.numbers = {{"size", 255}, {"big", 0xFFFFFFFFFFull}};
  Common::ErrorRecordRef record(MakePropertyRecord(0x40007, nullptr, "f", "g", 1, properties));

  // Quotes go around text that is not empty, and never around these numbers. A number is shown in
  // decimal and then hex, 255 as 255 (0xFF). A name found in no map reads as the number 0.
  const struct {
    const char* name;
    bool quoted;
    const char* text;
  } cases[] = {
      {"path", true, "\"A:\\boot\""}, {"path", false, "A:\\boot"}, {"empty", true, ""},
      {"host", true, "\"pxe\""},      {"host", false, "pxe"},      {"size", true, "255 (0xFF)"},
      {"big", false, "1099511627775 (0xFFFFFFFFFF)"},              {"none", true, "0 (0x0)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(GetErrorPropertyText(record.get(), c.name, c.quoted)), c.text) << c.name;
  EXPECT_EQ(Utf8(GetErrorPropertyText(nullptr, "size", true)), "0 (0x0)");
}

TEST_F(ErrorFormatTest, ChainOfTwoRecords) {
  TestProperties outer;
  // The names give the order of the property lines. A line ends in a comma while another follows,
  // so a has one and b has none.
  outer.names = "a,b";
  outer.wide = {{"a", u"x"}};
  outer.numbers = {{"b", 255}};
  // Detach gives up the reference to the inner record, which the outer one then owns as its cause.
  // Keeping a reference here as well would release it twice.
  Common::ErrorRecordRef chain(MakePropertyRecord(0x120005, u"Could not load the menu.", "fox_supp/shell",
                                                  "LoadMenu", 42, outer, CodeRecord(0x40004).Detach()));
  // The inner record has no message and shows the text of its code. Its one property is the module
  // name, which it has without any entry in the test table.
  EXPECT_EQ(Utf8(FormatErrorChain(chain.get())),
            "Could not load the menu.\n"
            "\n"
            "    Error code: 0x120005\n"
            "    a = \"x\",\n"
            "    b = 255 (0xFF)\n"
            "    LoadMenu : fox_supp/shell(42)\n"
            "Disk is full.\n"
            "\n"
            "    Error code: 0x40004\n"
            "    $module = \"gen_bootmenu_dynamic_djgpp_27493\"\n"
            "    Open : core/file(3)");

  icu::UnicodeString output(u"replaced");
  ErrorFormatImpl format(chain.get());
  const std::int32_t length = format.Format(output);
  // Format replaces what output held and does not append, so the returned length equals that of
  // the whole string.
  EXPECT_EQ(length, output.length());
  EXPECT_EQ(output, FormatErrorChain(chain.get()));
  icu::UnicodeString untouched(u"kept");
  // A plain ErrorFormat has no chain to write: it returns 0 and leaves the string as it was.
  EXPECT_EQ(ErrorFormat().Format(untouched), 0);
  EXPECT_EQ(untouched, icu::UnicodeString(u"kept"));
}

TEST_F(ErrorFormatTest, ChainEdges) {
  // A list ending in "," leaves a comma on the last property line.
  TestProperties trailing;
  // Splitting at the comma gives a and an empty second name. The empty one has no line of its own,
  // but a still gets its comma.
  trailing.names = "a,";
  trailing.narrow = {{"a", "v"}};
  Common::ErrorRecordRef comma(MakePropertyRecord(0x50001, u"M", "f", "g", 1, trailing));
  EXPECT_EQ(Utf8(FormatErrorChain(comma.get())), "M\n\n    Error code: 0x50001\n    a = \"v\",\n    g : f(1)");

  // A cause of code 0 ends the text with everything below it.
  Common::ErrorRecord* zero = MakeRecord(0x1, u"hidden", MakeRecord(0x40004, nullptr));
  // The code is cleared after the record is made, so it still carries a message and a cause that
  // could wrongly appear.
  zero->code = 0;
  Common::ErrorRecordRef outer(MakeRecord(0x50002, u"Shown", zero));
  const std::string text = Utf8(FormatErrorChain(outer.get()));
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  // The cause below has a code of its own, 0x40004, and would show its disk text if the walk went
  // past the zero record.
  EXPECT_EQ(text.find("Disk"), std::string::npos);

  // A record of another facility without a message starts with the blank line.
  EXPECT_EQ(Utf8(FormatErrorHeader(CodeRecord(0x50003).get())), "\n\n    Error code: 0x50003");
  EXPECT_EQ(Utf8(FormatErrorChain(nullptr)), "\n\n    Error code: 0x0\n     : (0)");

  // The line is written by the locale's number format.
  UErrorCode status = U_ZERO_ERROR;
  // The expected line number is made by the same ICU format. In en_US 12345 becomes 12,345.
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(status));
  icu::UnicodeString line;
  number->format(int32_t(12345), line);
  Common::ErrorRecordRef far(MakePropertyRecord(0x50004, u"M", "f", "g", 12345, TestProperties{}));
  EXPECT_EQ(Utf8(FormatErrorChain(far.get())), "M\n\n    Error code: 0x50004\n    g : f(" + Utf8(line) + ")");
}

// With 20000 causes, a formatter that called itself for each one could run out of stack.
TEST_F(ErrorFormatTest, LongChainsAreWrittenWithoutRecursion) {
  Common::ErrorRecord* chain = nullptr;
  for (int i = 0; i < 20000; ++i)
    chain = MakeRecord(0x40001, u"m", chain);
  // Owns the outermost record, and through the causes all the others. FormatErrorChain just reads
  // the raw pointer.
  Common::ErrorRecordRef owned(chain);
  const icu::UnicodeString text = FormatErrorChain(chain);
  // A lower bound, not the exact length: the message and code line of one record already take 26
  // characters.
  EXPECT_GT(text.length(), 20000 * 10);
}

TEST_F(ErrorFormatTest, ErrorPlaceholderStyles) {
  TestProperties properties;
  properties.names = "$module,path";
  properties.wide = {{"path", u"x"}};
  Common::ErrorRecordRef record(MakePropertyRecord(0x4000E, nullptr, "f", "g", 1, properties));
  // Replaced by a value wider than 32 bits, so the tag style must print all ten hex digits.
  record->locationId = 0xABCDEF0123ull;
  const Variant error = Variant::FromError(record.get());

  EXPECT_EQ(Format(u"{0,error,code}", error), "0x4000E");
  {
    // A 32-bit code is written unsigned, all eight digits of it.
    Common::ErrorRecordRef high(MakePropertyRecord(0xFFFFFFF2u, nullptr, "f", "g", 1, TestProperties{}));
    // Treating the code as signed when widening it would print 0xFFFFFFFFFFFFFFF2.
    EXPECT_EQ(Format(u"{0,error,code}", Variant::FromError(high.get())), "0xFFFFFFF2");
    Common::ErrorRecordRef sign(MakePropertyRecord(0x80000000u, nullptr, "f", "g", 1, TestProperties{}));
    EXPECT_EQ(Format(u"{0,error,code}", Variant::FromError(sign.get())), "0x80000000");
  }
  EXPECT_EQ(Format(u"{0,error,tag}", error), "0xABCDEF0123");
  EXPECT_EQ(Format(u"{0,error,message}", error), "Operation is not supported.");
  // The test table has no $module entry, so the lookup falls through to the text property of
  // ordinary full records.
  EXPECT_EQ(Format(u"{0,error,field,$module}", error), "gen_bootmenu_dynamic_djgpp_27493");
  EXPECT_EQ(Format(u"{0,error,field,path}", error), "x");
  EXPECT_EQ(Format(u"{0,error,full}", error), Utf8(FormatErrorChain(record.get())));
  // A missing style gives empty text, and the brackets make that visible. Style names are
  // case-sensitive, so Message is unknown and gives the same.
  EXPECT_EQ(Format(u"[{0,error}]", error), "[]");
  EXPECT_EQ(Format(u"[{0,error,Message}]", error), "[]");
  // Without a type an error value is the whole chain.
  EXPECT_EQ(Format(u"{0}", error), Utf8(FormatErrorChain(record.get())));
}

TEST_F(ErrorFormatTest, ErrorPlaceholderDemandsAnErrorValue) {
  // Must exist before the call so that the failed assertion is recorded. The asserted expression
  // is compared as text, so rewording it in the formatter breaks this test.
  velmora_test::AssertCapture capture;
  EXPECT_THROW(Format(u"{0,error,message}", Variant(uint32_t(1))), Variant::Error);
  EXPECT_TRUE(capture.Reported("a->GetType() == Variant::TError"));
}

} // namespace
