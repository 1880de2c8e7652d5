/*
 * Checks the placeholders of the message format from the outside: a pattern such as {0,number,hex}
 * and one argument go in, and the finished text is compared. The second word picks the subformat
 * and the third its style or pattern. Texts depend on locale and time zone, so the fixture sets
 * both before each test, and where ICU decides the wording the expected text is taken from ICU. An
 * argument that a subformat can't use leads to a reported assert with a substitute text, or to a
 * Variant::Error, depending on the subformat.
 */
#include "processor/format/message_format.h"

#include "core/common/error.h"
#include "processor/format/error_format.h"
#include "processor/format/plural_form.h"
#include "processor/format/subformat_choice.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/interface_ref.h"
#include "processor/reflection/member_list.h"
#include "processor/utils/readable_value.h"
#include "processor/utils/binary_buffer.h"
#include "processor/utils/variant.h"
#include "processor/utils/variant_error.h"
#include "processor/verbs/verb_handler.h"
#include "processor/verbs/verb_processor.h"
#include "tests/processor/assert_capture.h"
#include "tests/processor/catalogue_override.h"

#include <gtest/gtest.h>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/timezone.h>

#include <string>
#include <vector>

namespace {

using Processor::Variant;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

std::string Format(const std::u16string& pattern, const Variant& argument) {
  // A new formatter for each call, so that number formats kept from an earlier pattern can't
  // influence the result.
  auto format = Processor::CreateMessageFormat();
  icu::UnicodeString output;
  format->Format(output, icu::UnicodeString(pattern.data(), static_cast<int32_t>(pattern.size())), &argument, 1);
  return Utf8(output);
}

Variant Binary(const char* bytes, uint32_t length) {
  Processor::BinaryBuffer* buffer = Processor::BinaryBuffer::Create(bytes, length);
  Variant value = Variant::Binary(buffer);
  // Released only after the variant was made from it; dropping the creator's reference first could
  // destroy the buffer.
  buffer->Release();
  return value;
}

class SubformatTest : public ::testing::Test {
protected:
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
    // adoptDefault takes ownership of the zone, so it must not be deleted here. A fixed zone keeps
    // date texts independent of the machine.
    icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone("UTC"));
  }
};

struct Case {
  const char16_t* pattern;
  Variant argument;
  const char* expected;
};

void ExpectAll(const std::vector<Case>& cases) {
  for (const Case& c : cases)
    EXPECT_EQ(Format(c.pattern, c.argument), c.expected) << Utf8(icu::UnicodeString(c.pattern));
}

TEST_F(SubformatTest, SimpleWritesEachValueInItsNaturalText) {
  // Text from an argument is not read as a pattern again, so its "{0}" stays. Types without a
  // readable form give a marker in angle brackets, and an unknown type number such as 99 does the
  // same instead of failing.
  ExpectAll({
      {u"{0}", Variant(true), "true"},
      {u"{0}", Variant(false), "false"},
      {u"{0}", Variant(), "<void>"},
      {u"{0}", Binary("ab", 2), "<binary data>"},
      {u"{0}", Variant(Processor::InterfaceRef()), "<unknown interface>"},
      {u"{0}", Variant(u"text {0} stays"), "text {0} stays"},
      {u"{0}", Variant::Identifier("verb_name"), "verb_name"},
      {u"{0}", Variant::Raw(Variant::TVariant, 5), "<unknown>"},
      {u"{0}", Variant::Raw(99, 5), "<unknown>"},
      {u"{0}", Variant(int64_t(1234567)), "1234567"},
  });
}

TEST_F(SubformatTest, SimpleWritesNumbersAndDatesTheLocaleWay) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(status));
  icu::UnicodeString grouped;
  number->format(int32_t(1234567), grouped);
  // 32-bit integers are grouped by the locale, while the same number as int64_t comes out as plain
  // digits in the test above.
  EXPECT_EQ(Format(u"{0}", Variant(int32_t(1234567))), Utf8(grouped));

  // Milliseconds since 1970, the unit of ICU dates.
  const double date = 1.0e12;
  std::unique_ptr<icu::DateFormat> icuDate(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kShort, icu::DateFormat::kMedium));
  icu::UnicodeString expected;
  icuDate->format(date, expected);
  EXPECT_EQ(Format(u"{0}", Variant::Date(date)), Utf8(expected));
}

TEST_F(SubformatTest, SimpleWritesTheWholeChainOfAnErrorValue) {
  const Common::Error error =
      Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40001, u"The file could not be read.");
  const std::string text = Format(u"{0}", Variant::FromError(error.GetRecord()));
  EXPECT_EQ(text, Utf8(Processor::FormatErrorChain(error.GetRecord())));
  // Searching backwards from position 0 makes this a test for the beginning of the text. What
  // follows the error code includes the source location and is not fixed here.
  EXPECT_EQ(text.rfind("The file could not be read.\n\n    Error code: 0x40001\n", 0), 0u);
}

// A "Name" member whose value can be read.
class NameMember final : public Processor::Member, public Processor::ReadableValue {
public:
  explicit NameMember(Variant value) : m_value(std::move(value)) {}
  Processor::MetaClass* GetMetaClass() const override { return Processor::Member::GetMetaClass(); }
  // Both bases have a QueryInterface, so this override decides which one answers. Without the
  // first branch a caller holding the Member could not get to GetValue.
  Processor::InterfaceRef QueryInterface(Processor::InterfaceId iid) override {
    if (iid == Processor::ReadableValue::kInterfaceId)
      return Processor::ReadableValue::QueryInterface(iid);
    return Processor::Member::QueryInterface(iid);
  }
  uint32_t GetId() override { return 1; }
  std::string GetName() override { return "Name"; }
  Processor::TypeDescriptor GetType() override { return {m_value.GetType(), 0}; }
  Variant GetValue() override { return m_value; }

private:
  Variant m_value;
};

// An object that lists its members; `name` null means it has no "Name".
class Listed final : public Processor::MemberList {
public:
  // The name is copied, so the caller's variant need not outlive the object.
  explicit Listed(const Variant* name) : m_hasName(name != nullptr), m_name(name ? *name : Variant()) {}
  // No iteration is offered; the tests rely on the lookup by name alone.
  std::unique_ptr<Processor::InterfaceIterator> CreateIterator() override { return nullptr; }
  std::string GetName() override { return "Sample:Listed"; }
  uint32_t GetFlags() override { return 0; }
  Processor::RefPtr<Processor::Member> FindMember(uint32_t) override { return nullptr; }
  Processor::RefPtr<Processor::Member> FindMember(const std::string& name) override {
    if (!m_hasName || name != "Name")
      return nullptr;
    // Adopt takes over the reference that new created. The plain RefPtr constructor would add a
    // second one, and the member would never be freed.
    return Processor::RefPtr<Processor::Member>::Adopt(new NameMember(m_name));
  }
  Processor::RefPtr<Processor::MemberListInfo> GetInfo() override {
    // Here the object already has owners, so the returned pointer must add a reference of its own.
    return Processor::RefPtr<Processor::MemberListInfo>(this);
  }

private:
  bool m_hasName;
  Variant m_name;
};

// A verb that does nothing.
class NoVerb final : public Processor::VerbHandler {
public:
  bool execute(const std::string&, Processor::VerbProcessor*) override { return false; }
  void update(Processor::VerbControl*, Processor::VerbProcessor*) override {}
};

// Uses up the caller's reference: the variant shares the object first, and then the original
// reference is released. Callers pass a newly created object and must not touch it afterwards.
std::string FormatInterface(Processor::MemberList* object) {
  const Variant value(Processor::InterfaceRef::Share<Processor::MemberList>(object));
  object->Release();
  return Format(u"[{0}]", value);
}

// A "Name" with a string value is written as it is. A "Name" of another type gives the object's
// own GetName in angle brackets, and an object without "Name" writes nothing. The square brackets
// in the pattern make an empty result visible.
TEST_F(SubformatTest, SimpleNamesAnObjectByItsNameMember) {
  const Variant text(u"Kernel entry");
  const Variant number(uint32_t(7));
  EXPECT_EQ(FormatInterface(new Listed(&text)), "[Kernel entry]");
  EXPECT_EQ(FormatInterface(new Listed(&number)), "[<Sample:Listed>]");
  EXPECT_EQ(FormatInterface(new Listed(nullptr)), "[]");

  // The verb processor lists its verbs as members; a verb named "Name" is a
  // method, which has no value to read, so nothing is written.
  Processor::VerbProcessor* processor = nullptr;
  Processor::createVerbProcessor(&processor);
  ASSERT_NE(processor, nullptr);
  processor->setHandler("execute", new NoVerb);
  processor->setHandler("Name", new NoVerb);
  const Variant value(Processor::InterfaceRef::Share<Processor::VerbProcessor>(processor));
  // The variant now holds its own reference, so the one handed out by createVerbProcessor can go.
  processor->Release();
  EXPECT_EQ(Format(u"[{0}]", value), "[]");
}

TEST_F(SubformatTest, NumberStyles) {
  // The hex and simple styles write unsigned digits at the width of the type, so int32_t -1 gives
  // 2^32 - 1. In the last case -2^40 becomes 2^64 - 2^40, which is 18446742974197923840.
  ExpectAll({
      {u"{0,number,hex}", Variant(uint32_t(255)), "FF"},
      {u"{0,number,simple}", Variant(uint32_t(255)), "255"},
      {u"{0,number,simple}", Variant(int32_t(-1)), "4294967295"},
      {u"{0,number,hex}", Variant(int64_t(-1)), "FFFFFFFFFFFFFFFF"},
      // The radix formats take no doubles, and write nothing for them.
      {u"{0,number,hex}", Variant(2.5), ""},
      {u"{0,number,integer,000}", Variant(uint32_t(7)), "007"},
      // 64-bit values bypass the pattern: plain unsigned digits.
      {u"{0,number,integer,#,##0.00}", Variant(uint64_t(1099511627776ull)), "1099511627776"},
      {u"{0,number,integer,0}", Variant(~uint64_t(0)), "18446744073709551615"},
      {u"{0,number,integer,0}", Variant(int64_t(-1099511627776ll)), "18446742974197923840"},
  });
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(status));
  icu::UnicodeString expected;
  number->format(12345.5, expected);
  EXPECT_EQ(Format(u"{0,number}", Variant(12345.5)), Utf8(expected));
  // Style names are case-sensitive. "Hex" is unknown and falls back to the default format; as
  // "hex" the double would have given an empty text.
  EXPECT_EQ(Format(u"{0,number,Hex}", Variant(12345.5)), Utf8(expected));
}

TEST_F(SubformatTest, KeptNumberFormatsFollowTheDefaultLocale) {
  // One formatter used across a change of the default locale writes each
  // number as a formatter made at that moment would.
  auto format = Processor::CreateMessageFormat();
  const Variant value(1234.5);
  // en_US comes twice, so returning to a locale used before is covered as well as moving to a new
  // one.
  for (const char* locale : {"de_DE", "en_US", "fr_FR", "en_US"}) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(locale), status);
    std::unique_ptr<icu::NumberFormat> icu(icu::NumberFormat::createInstance(status));
    icu::UnicodeString expected;
    icu->format(1234.5, expected);
    // Three ways to reach the default number format; "other" is an unknown style.
    for (const char16_t* pattern : {u"{0}", u"{0,number}", u"{0,number,other}"}) {
      icu::UnicodeString output;
      format->Format(output, icu::UnicodeString(pattern), &value, 1);
      EXPECT_EQ(Utf8(output), Utf8(expected)) << locale << " " << Utf8(icu::UnicodeString(pattern));
    }
  }
}

TEST_F(SubformatTest, ChoiceTestsItemsInOrder) {
  // An item is a number, a relation and a text, read from the number to the argument: "0<some"
  // applies when 0 is below the value, and "0>negative" when 0 is above it. # means equal. The
  // first item that applies wins, and without one the result is empty. The text may hold
  // placeholders itself, which see the same argument: 5 gives "5 seconds".
  ExpectAll({
      {u"{0,choice,0#none|0<some}", Variant(uint32_t(0)), "none"},
      {u"{0,choice,0#none|0<some}", Variant(uint32_t(3)), "some"},
      {u"{0,choice,0#none|0<some}", Variant(int32_t(-1)), ""},
      {u"{0,choice,0>negative|0#zero}", Variant(int32_t(-1)), "negative"},
      {u"{0, choice, 0#|1#1 second|1<{0} seconds}", Variant(uint32_t(0)), ""},
      {u"{0, choice, 0#|1#1 second|1<{0} seconds}", Variant(uint32_t(1)), "1 second"},
      {u"{0, choice, 0#|1#1 second|1<{0} seconds}", Variant(uint32_t(5)), "5 seconds"},
      // A string is chosen by its length.
      {u"{0,choice,3#three}", Variant(u"abc"), "three"},
      {u"{0,choice,1#yes|0#no}", Variant(true), "yes"},
      // Markup right after the relation stays text.
      {u"{0,choice,1#<b>x</b>}", Variant(uint32_t(1)), "<b>x</b>"},
      {u"{0,choice,1\u2264one}", Variant(uint32_t(1)), "one"},
      {u"{0,choice,2#a b c}", Variant(uint32_t(2)), "a b c"},
      // Items are tests, not ranges: 2.5 is neither 2 nor above 3.
      {u"{0,choice,2#two|3<many}", Variant(2.5), ""},
  });
}

TEST_F(SubformatTest, ChoiceItemWithEmptyTextStillApplies) {
  // The first item applies with no text; the later item must not be tried.
  EXPECT_EQ(Format(u"{0,choice,0#|0\u2264zero}", Variant(uint32_t(0))), "");
}

TEST_F(SubformatTest, ChoiceOfAValueWithoutANumberUsesZero) {
  // The empty variant is reported and then counts as 0, which picks "0#zero" instead of an empty
  // text.
  velmora_test::AssertCapture asserts;
  EXPECT_EQ(Format(u"{0,choice,0#zero|0<more}", Variant()), "zero");
  EXPECT_TRUE(asserts.Reported("false"));
}

struct PluralCase {
  int kind;
  double value;
  // Index of the grammatical form, matched by the number in front of a concord item.
  int form;
};

TEST(PluralForm, FollowsTheRuleKind) {
  // Kind 0 goes by the last digits: 21 and 101 end in 1 and take form 0, 22 takes form 1 and 25
  // form 2. The numbers 11, 12, 111 and 112 are exceptions and take form 2. The sign is ignored,
  // so -12 acts like 12. Kind 1 knows two forms: 0 for exactly 1, and 1 for the rest, 21 included.
  const PluralCase cases[] = {
      {0, 1, 0},   {0, 21, 0},  {0, 101, 0}, {0, 2, 1},   {0, 3, 1},   {0, 4, 1},   {0, 22, 1},
      {0, 0, 2},   {0, 5, 2},   {0, 11, 2},  {0, 12, 2},  {0, 20, 2},  {0, 25, 2},  {0, 111, 2},
      {0, 112, 2}, {0, 1.5, 1}, {0, -1, 0},  {0, -12, 2}, {0, 1e12, 1}, {1, 1, 0},  {1, 0, 1},
      {1, 2, 1},   {1, 1.5, 1}, {1, 21, 1},  {7, 1, 0},
  };
  for (const PluralCase& c : cases)
    EXPECT_EQ(Processor::GetPluralFormOfKind(c.kind, c.value), c.form) << c.kind << " " << c.value;
}

TEST(PluralForm, KindComesFromTheCatalogue) {
  EXPECT_EQ(Processor::getPluralRuleKind(), 1);
  // The kind is looked up at each call, so the override takes effect at once, without any reset.
  velmora_test::CatalogueOverride russian({}, {{845, "0"}});
  // Stops here if the override is not in place; otherwise the checks below would blame the plural
  // rule.
  ASSERT_TRUE(russian.installed());
  EXPECT_EQ(Processor::getPluralRuleKind(), 0);
  EXPECT_EQ(Processor::GetPluralForm(22), 1);
}

TEST_F(SubformatTest, ConcordPicksTheGrammaticalForm) {
  // Items are matched against the plural form, not the number: 21 has form 0 and takes "0#". The
  // inner {0} then writes the number itself.
  const char16_t* russian = u"{0, concord, 0#{0} секунда|1#{0} секунды|2#{0} секунд}";
  {
    // The braces end the override before the last table, which needs the catalogue's own rule.
    velmora_test::CatalogueOverride threeForms({}, {{845, "0"}});
    ASSERT_TRUE(threeForms.installed());
    ExpectAll({
        {russian, Variant(uint32_t(21)), "21 секунда"},
        {russian, Variant(uint32_t(22)), "22 секунды"},
        {russian, Variant(uint32_t(12)), "12 секунд"},
        {russian, Variant(1.5), "1.5 секунды"},
        // No item for form 2: the last item's text.
        {u"{0,concord,0#a|1#b}", Variant(uint32_t(5)), "b"},
        // An item with empty text applies like any other.
        {u"{0,concord,0#|1#b}", Variant(uint32_t(1)), ""},
    });
  }
  // Under rule kind 1 zero has form 1, hence "0 files".
  ExpectAll({
      {u"{0,concord,0#{0} file|1#{0} files}", Variant(uint32_t(1)), "1 file"},
      {u"{0,concord,0#{0} file|1#{0} files}", Variant(uint32_t(0)), "0 files"},
      {u"{0,concord,0#{0} file|1#{0} files}", Variant(uint32_t(2)), "2 files"},
  });
}

TEST_F(SubformatTest, EllipsisCutsAtAWordBoundary) {
  // The limit includes the three dots. With 10, seven characters remain, "Hello w", which are cut
  // back to the end of the last whole word: "Hello ...". A text without a blank is cut in
  // mid-word, so 6 gives "abc...". A limit of 3 leaves no room beside the dots, and the text stays
  // whole, as it does without a limit.
  ExpectAll({
      {u"{0,ellipsis,10}", Variant(u"Hello world foo"), "Hello ..."},
      {u"{0,ellipsis,3}", Variant(u"Hello world foo"), "Hello world foo"},
      {u"{0,ellipsis,15}", Variant(u"Hello world foo"), "Hello world foo"},
      {u"{0,ellipsis,6}", Variant(u"abcdefghij"), "abc..."},
      {u"{0,ellipsis}", Variant(u"abcdefghij"), "abcdefghij"},
      {u"{0,ellipsis,8}", Variant(u"123456789"), "12345..."},
  });
}

TEST_F(SubformatTest, PathEllipsisKeepsTheStartAndTheLastElements) {
  // Paths with fewer than three separators stay as they are. In others the dots replace middle
  // elements, and start elements are kept as far as the limit allows: "C:\one\...\three\f.txt" has
  // exactly 22 characters, so a limit of 21 drops "one" too. The shortest form is not cut further,
  // so a limit of 5 still gives the 8 characters of "/.../z/w".
  ExpectAll({
      {u"{0,path_ellipsis,8}", Variant(u"a/b"), "a/b"},
      {u"{0,path_ellipsis,8}", Variant(u"/a/b"), "/a/b"},
      {u"{0,path_ellipsis,8}", Variant(u"/x/y/z/w"), "/.../z/w"},
      {u"{0,path_ellipsis,5}", Variant(u"/x/y/z/w"), "/.../z/w"},
      {u"{0,path_ellipsis,12}", Variant(u"/x/y/z/w"), "/x/.../z/w"},
      // Shortened even though it fits.
      {u"{0,path_ellipsis,100}", Variant(u"/a/b/c"), "/a/.../c"},
      {u"{0,path_ellipsis,22}", Variant(u"C:\\one\\two\\three\\f.txt"), "C:\\one\\...\\three\\f.txt"},
      {u"{0,path_ellipsis,21}", Variant(u"C:\\one\\two\\three\\f.txt"), "C:\\...\\three\\f.txt"},
      // Only the first ten separators count.
      {u"{0,path_ellipsis,100}", Variant(u"/1/2/3/4/5/6/7/8/9/10/11/12"), "/1/2/3/4/5/6/7/.../9/10/11/12"},
      {u"{0,path_ellipsis,10}", Variant(u"/1/2/3/4/5/6/7/8/9/10/11/12"), "/.../9/10/11/12"},
  });
}

TEST_F(SubformatTest, DateStylesFollowICU) {
  const double date = 1.0e12;
  struct DateCase {
    const char16_t* pattern;
    // Not owned; the unique_ptr variables below keep the formats alive while the table is used.
    icu::DateFormat* expected;
  };
  std::unique_ptr<icu::DateFormat> shortDate(icu::DateFormat::createDateInstance(icu::DateFormat::kShort));
  std::unique_ptr<icu::DateFormat> longDate(icu::DateFormat::createDateInstance(icu::DateFormat::kLong));
  std::unique_ptr<icu::DateFormat> mediumTime(icu::DateFormat::createTimeInstance(icu::DateFormat::kMedium));
  std::unique_ptr<icu::DateFormat> fullDateTime(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kFull, icu::DateFormat::kMedium));
  // Without a style a date is short. For date_time the style applies to the date, while the time
  // stays medium.
  const DateCase cases[] = {
      {u"{0,date}", shortDate.get()},
      {u"{0,date,short}", shortDate.get()},
      {u"{0,date,long}", longDate.get()},
      {u"{0,time,medium}", mediumTime.get()},
      {u"{0,date_time,full}", fullDateTime.get()},
  };
  for (const DateCase& c : cases) {
    icu::UnicodeString expected;
    c.expected->format(date, expected);
    EXPECT_EQ(Format(c.pattern, Variant::Date(date)), Utf8(expected)) << Utf8(icu::UnicodeString(c.pattern));
  }
  // 32-bit values are seconds, 64-bit values milliseconds.
  icu::UnicodeString expected;
  // 1000000000 seconds and 1000000000000 milliseconds are the same moment as date, so one expected
  // text serves both arguments.
  longDate->format(date, expected);
  EXPECT_EQ(Format(u"{0,date,long}", Variant(uint32_t(1000000000))), Utf8(expected));
  EXPECT_EQ(Format(u"{0,date,long}", Variant(int64_t(1000000000000))), Utf8(expected));
  EXPECT_EQ(Format(u"{0,date}", Variant(u"yesterday")), "yesterday");
}

TEST_F(SubformatTest, DateOfAValueWithoutADateIsInvalid) {
  // Binary data can't become a date: that is reported, and a marker is written instead of
  // throwing.
  velmora_test::AssertCapture asserts;
  EXPECT_EQ(Format(u"{0,date}", Binary("x", 1)), "<invalid date>");
  EXPECT_TRUE(asserts.Reported("false"));
}

TEST_F(SubformatTest, TimeSpanIsHoursMinutesSeconds) {
  // The argument is in milliseconds, and parts of a second are dropped: 59999 gives 59 seconds.
  // Hours run on past 24, so 360000000 gives 100:00:00. Only the low 32 bits of a 64-bit value
  // count: 2^32 + 1000 is written as 1000 milliseconds, one second.
  ExpectAll({
      {u"{0,time_span}", Variant(uint32_t(3723000)), "01:02:03"},
      {u"{0,time_span}", Variant(uint32_t(3723004)), "01:02:03"},
      {u"{0,time_span}", Variant(uint32_t(0)), "00:00:00"},
      {u"{0,time_span}", Variant(uint32_t(59999)), "00:00:59"},
      {u"{0,time_span}", Variant(uint32_t(360000000)), "100:00:00"},
      {u"{0,time_span}", Variant(uint32_t(0xFFFFFFFF)), "1193:02:47"},
      {u"{0,time_span}", Variant(61000.9), "00:01:01"},
      {u"{0,time_span}", Variant(uint64_t(0x100000000ull + 1000)), "00:00:01"},
  });
  // Created after the table, so the report it finds comes from the string argument, which is
  // refused even though "1" looks like a number.
  velmora_test::AssertCapture asserts;
  EXPECT_EQ(Format(u"{0,time_span}", Variant(u"1")), "<invalid time span>");
  EXPECT_TRUE(asserts.Reported("false"));
}

TEST_F(SubformatTest, SizeChoosesAUnit) {
  // Numbers are taken as bytes: 1536 / 1024 gives "1.5 KB". A string is written unchanged, and
  // naming a unit as the style prevents the automatic choice.
  ExpectAll({
      {u"{0,size}", Variant(uint32_t(1536)), "1.5 KB"},
      {u"{0,size}", Variant(uint32_t(500)), "500 bytes"},
      {u"{0,size}", Variant(uint32_t(10 * 1024 * 1024)), "10 MB"},
      {u"{0,size,KB}", Variant(uint32_t(2048)), "2 KB"},
      {u"{0,size}", Variant(u"2 KB"), "2 KB"},
  });
  // A size needs a value: an empty variant does not convert to a number.
  EXPECT_THROW(Format(u"{0,size}", Variant()), Variant::Error);
  // A forced unit keeps the number whole, grouped the locale's way.
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(status));
  icu::UnicodeString grouped;
  number->format(int32_t(5000), grouped);
  EXPECT_EQ(Format(u"{0,size,bytes}", Variant(uint32_t(5000))), Utf8(grouped) + " bytes");
}

TEST_F(SubformatTest, ErrorPlaceholderWritesTheChainsMessage) {
  const Common::Error error = Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40001, u"Disk trouble.");
  // The message style writes the message alone, without the error code that a plain {0} adds.
  EXPECT_EQ(Format(u"[{0,error,message}]", Variant::FromError(error.GetRecord())), "[Disk trouble.]");
  // Only an error value has a chain to show.
  velmora_test::AssertCapture capture;
  EXPECT_THROW(Format(u"[{0,error,message}]", Variant(uint32_t(1))), Variant::Error);
}

} // namespace
