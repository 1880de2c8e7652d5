/*
 * Follows a tagged value from construction to release: which type each way of making it yields,
 * how copies share or duplicate the payload, and how it converts to text, narrow strings and
 * doubles or fails with an error naming both types. Small helpers bring texts and messages into
 * std::string so that they compare with plain literals. Ownership is checked by reading reference
 * counts around inner scopes, so where a variant is declared, cleared or destroyed is part of the
 * test. The allocator tests stand apart from the locale fixture and look at recycled text
 * payloads, alone and under several threads.
 */
#include "processor/utils/variant.h"

#include "core/common/error.h"
#include "processor/format/error_format.h"
#include "processor/format/message_format.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/interface_ref.h"
#include "processor/ref/ref_ptr.h"
#include "processor/utils/binary_buffer.h"
#include "processor/utils/variant_allocator.h"
#include "processor/utils/variant_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using Processor::String;
using Processor::Variant;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// Create leaves one reference with the caller and the variant takes a second, so the count is 2
// until Release gives up the first. The returned variant is then the sole owner, and callers have
// nothing to free.
Variant Binary(const std::string& bytes) {
  Processor::BinaryBuffer* buffer =
      Processor::BinaryBuffer::Create(bytes.data(), static_cast<uint32_t>(bytes.size()));
  Variant value = Variant::Binary(buffer);
  buffer->Release();
  return value;
}

std::string ErrorMessage(const Common::Error& error) {
  const std::u16string message = error.GetMessage();
  // The length is passed along, so the text does not depend on a terminating zero.
  return Utf8(icu::UnicodeString(message.data(), static_cast<int32_t>(message.size())));
}

class VariantTest : public ::testing::Test {
protected:
  // Number texts follow the default locale, so it is pinned before each test of this fixture;
  // otherwise the grouping and decimal signs would depend on the machine. The setting is
  // process-wide and is not restored afterwards.
  void SetUp() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale("en_US"), status);
  }
};

TEST_F(VariantTest, TypesAreNumberedInTheirFixedOrder) {
  // The position in this array is the type's number, from TDate at 0 to TEmpty at 13. A new type
  // needs its name here at the same position, or the loop up to kTypeCount reads past the end.
  const char* names[] = {"TDate",   "TDouble",  "TLong",      "TULong",  "TString", "TLong64",  "TULong64",
                         "TInterface", "TBinary", "TIdentifier", "TBool", "TVariant", "TError", "TEmpty"};
  for (uint32_t type = 0; type < Variant::kTypeCount; ++type)
    EXPECT_EQ(Variant::TypeName(type), names[type]);
  EXPECT_EQ(Variant::TEmpty, 13u);
}

TEST_F(VariantTest, NamingAnUnknownTypeFails) {
  try {
    Variant::TypeName(99);
    // FAIL records the failure and returns from the test, so a missing exception cannot pass
    // unnoticed.
    FAIL() << "no error";
  } catch (const Common::Error& error) {
    EXPECT_EQ(error.GetCode(), 0x10073u);
    EXPECT_NE(ErrorMessage(error).find("'99'"), std::string::npos) << ErrorMessage(error);
    EXPECT_NE(ErrorMessage(error).find("'Type'"), std::string::npos) << ErrorMessage(error);
    // The record of the "Type" enumeration, with what it could not name.
    ASSERT_NE(error.GetRecord(), nullptr);
    EXPECT_STREQ(error.GetRecord()->TextProperty("ErrorValue"), "99");
    EXPECT_STREQ(error.GetRecord()->TextProperty("EnumTypeName"), "Type");
  }
}

TEST_F(VariantTest, ConstructorsPickTheirTypes) {
  EXPECT_EQ(Variant().GetType(), Variant::TEmpty);
  EXPECT_EQ(Variant(1.5).GetType(), Variant::TDouble);
  EXPECT_EQ(Variant(int32_t(1)).GetType(), Variant::TLong);
  EXPECT_EQ(Variant(uint32_t(1)).GetType(), Variant::TULong);
  EXPECT_EQ(Variant(int64_t(1)).GetType(), Variant::TLong64);
  EXPECT_EQ(Variant(uint64_t(1)).GetType(), Variant::TULong64);
  EXPECT_EQ(Variant(true).GetType(), Variant::TBool);
  // A character pointer converts to bool by a built-in conversion, which C++ prefers to one
  // through a class, so text needs a constructor that takes the pointer itself to avoid becoming
  // TBool.
  EXPECT_EQ(Variant(u"x").GetType(), Variant::TString);
  EXPECT_EQ(Variant::Date(1).GetType(), Variant::TDate);
  EXPECT_EQ(Variant::Identifier("x").GetType(), Variant::TIdentifier);
  EXPECT_EQ(Binary("x").GetType(), Variant::TBinary);
  // A null payload gives an empty variant, not a TBinary or TError holding null, so code that
  // finds one of these types made here need not expect a null pointer.
  EXPECT_EQ(Variant::Binary(nullptr).GetType(), Variant::TEmpty);
  EXPECT_EQ(Variant::FromError(nullptr).GetType(), Variant::TEmpty);
  // Owning types cannot be made from raw bits.
  EXPECT_EQ(Variant::Raw(Variant::TString, 0x1234).GetType(), Variant::TEmpty);
  EXPECT_EQ(Variant::Raw(Variant::TVariant, 0x1234).GetRawBits(), 0x1234u);
}

TEST_F(VariantTest, CopiesOwnTheirPayloads) {
  Variant text(u"hello");
  Variant copy(text);
  // Clearing the source before reading the copy shows that the copy does not lean on the source's
  // string. The identifier below gets the same check by overwriting the source.
  text.Clear();
  EXPECT_EQ(text.GetType(), Variant::TEmpty);
  EXPECT_EQ(Utf8(copy.GetString()), "hello");

  Variant identifier = Variant::Identifier("verb");
  Variant assigned;
  assigned = identifier;
  identifier = Variant(int32_t(3));
  EXPECT_EQ(assigned.GetIdentifier(), "verb");

  Variant moved(std::move(assigned));
  EXPECT_EQ(assigned.GetType(), Variant::TEmpty);
  EXPECT_EQ(moved.GetIdentifier(), "verb");
  // Self-assignment must not free the payload before taking it over, or the next line would read a
  // destroyed string.
  moved = moved;
  EXPECT_EQ(moved.GetIdentifier(), "verb");
}

TEST_F(VariantTest, CountedPayloadsGainAndLoseOneReferencePerVariant) {
  // The count runs 1 after Create, 2 with the first variant, 3 with the second, 2 after Clear and
  // 1 after the scope ends. The last reference belongs to the test, which must release it by hand.
  Processor::BinaryBuffer* buffer = Processor::BinaryBuffer::Create("abc", 3);
  {
    Variant first = Variant::Binary(buffer);
    EXPECT_EQ(buffer->GetRefCount(), 2);
    Variant second(first);
    EXPECT_EQ(buffer->GetRefCount(), 3);
    second.Clear();
    EXPECT_EQ(buffer->GetRefCount(), 2);
  }
  EXPECT_EQ(buffer->GetRefCount(), 1);
  buffer->Release();

  Common::Error error = Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40001, u"x");
  Common::ErrorRecord* record = error.GetRecord();
  // The record is already held by the error object, so the test measures against this starting
  // count: the two variants add 2, and leaving the scope takes both away again.
  const uint32_t before = record->count.load();
  {
    Variant chain = Variant::FromError(record);
    Variant copy = chain;
    EXPECT_EQ(record->count.load(), before + 2);
    EXPECT_EQ(copy.GetError(), record);
  }
  EXPECT_EQ(record->count.load(), before);
}

// An object that offers no interface beyond its own.
class Plain : public Processor::Interface {
public:
  static constexpr Processor::InterfaceId kInterfaceId = 0x5A5A0001;
  using BaseInterfaces = Processor::InterfaceBases<Processor::Interface>;
  Processor::MetaClass* GetMetaClass() const override { return Processor::MetaClassOf<Plain>(); }
};

TEST_F(VariantTest, InterfaceValuesHoldOneReferenceAndHaveNoText) {
  Plain* object = new Plain;
  {
    // The object starts with the reference that belongs to the test. The temporary InterfaceRef is
    // gone by the end of this statement, so the count of 2 is that reference plus the variant's.
    Variant value(Processor::InterfaceRef::Share(object));
    EXPECT_EQ(object->GetRefCount(), 2);
    Variant copy(value);
    EXPECT_EQ(object->GetRefCount(), 3);
    EXPECT_EQ(copy.GetInterface().GetObject(), static_cast<void*>(object));
    EXPECT_THROW(value.ToString(), Variant::Error);
    EXPECT_THROW(value.ToDouble(), Variant::Error);

    auto format = Processor::CreateMessageFormat();
    icu::UnicodeString text;
    format->Format(text, icu::UnicodeString(u"[{0}]"), &value, 1);
    EXPECT_EQ(Utf8(text), "[<unknown interface>]");
  }
  EXPECT_EQ(object->GetRefCount(), 1);
  object->Release();
}

TEST_F(VariantTest, CheckTypeAcceptsOnlyTheVariantsOwnType) {
  const Variant value(int32_t(5));
  EXPECT_NO_THROW(Variant::CheckType(value, Variant::TLong));
  EXPECT_EQ(value.GetLong(), 5);
  try {
    // Getters do not convert. A TLong has a text through ToString, yet GetString refuses it, and
    // the message shows both the wanted type and the value as TLong('5').
    value.GetString();
    FAIL() << "no error";
  } catch (const Variant::Error& error) {
    EXPECT_EQ(error.GetCode(), 0xF0002u);
    EXPECT_EQ(ErrorMessage(error), "Failed to get value of type 'TString' from value TLong('5').");
    // The recorded function, line and file are compared as fixed values, so changing what this
    // error reports as its origin breaks the test.
    EXPECT_STREQ(error.GetRecord()->function, "FormatGetValueError");
    EXPECT_EQ(error.GetRecord()->line, 46);
    EXPECT_STREQ(error.GetRecord()->file, "processor/utils/variant");
  }
}

struct StringCase {
  Variant value;
  const char* expected;
};

TEST_F(VariantTest, ToStringGivesEachTypesText) {
  // Some results are easy to misjudge. A 64-bit -1 is printed as unsigned, giving 2^64 - 1. Binary
  // data becomes Base64: the bytes FF 00 10 split into the six-bit groups 63, 48, 0 and 16, which
  // are "/wAQ". An identifier byte E9 is widened to U+00E9, which takes two bytes in UTF-8.
  const StringCase cases[] = {
      {Variant::Date(0), ""},
      {Variant(true), "true"},
      {Variant(false), "false"},
      {Variant(u"as is"), "as is"},
      {Variant(int64_t(1234567)), "1234567"},
      {Variant(uint64_t(18446744073709551615ull)), "18446744073709551615"},
      {Variant(int64_t(-1)), "18446744073709551615"},
      {Binary(""), ""},
      {Binary("a"), "YQ=="},
      {Binary("ab"), "YWI="},
      {Binary("abc"), "YWJj"},
      {Binary(std::string("\xff\x00\x10", 3)), "/wAQ"},
      {Variant::Identifier("caf\xe9"), "caf\xc3\xa9"},
      {Variant(), ""},
  };
  for (const StringCase& c : cases)
    EXPECT_EQ(Utf8(c.value.ToString()), c.expected) << c.expected;
}

TEST_F(VariantTest, ToStringOfSmallNumbersIsTheLocalesText) {
  UErrorCode status = U_ZERO_ERROR;
  // The expected text comes from ICU under the same default locale, so 32-bit integers and doubles
  // get its grouping and decimal sign, whereas the 64-bit 1234567 in the test above stays
  // ungrouped.
  std::unique_ptr<icu::NumberFormat> icu(icu::NumberFormat::createInstance(status));
  icu::UnicodeString grouped;
  icu->format(int32_t(1234567), grouped);
  EXPECT_EQ(Utf8(Variant(int32_t(1234567)).ToString()), Utf8(grouped));
  // ICU's format appends to its output, so the second number needs a fresh string.
  icu::UnicodeString fraction;
  icu->format(2.5, fraction);
  EXPECT_EQ(Utf8(Variant(2.5).ToString()), Utf8(fraction));
}

TEST_F(VariantTest, ToStdStringNarrowsToLowBytes) {
  // U+0142 keeps its low byte 0x42, "B".
  EXPECT_EQ(Variant(u"A\u0142B").ToStdString(), "ABB");
  // A text ends at its first zero character, so five characters shrink to "ab". Binary data on the
  // next line keeps its zero byte and comes out raw, not as Base64.
  EXPECT_EQ(Variant(icu::UnicodeString(u"ab\0cd", 5)).ToStdString(), "ab");
  EXPECT_EQ(Binary(std::string("\x01\x00\x02", 3)).ToStdString(), std::string("\x01\x00\x02", 3));
  EXPECT_EQ(Variant::Identifier("id").ToStdString(), "id");
  EXPECT_EQ(Variant(true).ToStdString(), "true");
  EXPECT_EQ(Variant(uint64_t(42)).ToStdString(), "42");
  EXPECT_EQ(Variant().ToStdString(), "");
}

struct DoubleCase {
  Variant value;
  double expected;
};

TEST_F(VariantTest, ToDoubleReadsNumbersAndNumberTexts) {
  // Units count in powers of 1024: "10 KB" is 10 * 1024 = 10240, and "2gb" shows that neither the
  // space nor upper case is required. Blanks around a number are skipped, and "0x1F" is read as
  // hexadecimal, 31.
  const DoubleCase cases[] = {
      {Variant(1.5), 1.5},
      {Variant::Date(1000), 1000},
      {Variant(int32_t(-3)), -3},
      {Variant(uint32_t(4000000000u)), 4000000000.0},
      {Variant(int64_t(-5)), -5},
      {Variant(uint64_t(18446744073709551615ull)), 18446744073709551615.0},
      {Variant(true), 1},
      {Variant(false), 0},
      {Variant(u"42"), 42},
      {Variant(u"  42  "), 42},
      {Variant(u"0x1F"), 31},
      {Variant::Identifier(" 17"), 17},
      // Texts that are no plain number are read as sizes, in bytes unless
      // they name a unit.
      {Variant(u"1.5"), 1.5},
      {Variant(u"10 KB"), 10240},
      {Variant(u"2gb"), 2.0 * 1024 * 1024 * 1024},
  };
  for (const DoubleCase& c : cases)
    EXPECT_EQ(c.value.ToDouble(), c.expected) << Utf8(c.value.ToString());
  // Read as signed, these bits would be -1; as unsigned they round to 2^64, about 1.84e19.
  EXPECT_GT(Variant(uint64_t(18446744073709551615ull)).ToDouble(), 1.8e19);
}

TEST_F(VariantTest, ToDoubleRejectsTextsThatAreNoNumber) {
  // A minus sign is refused in text although the integer -3 converts. Blank text is an error
  // rather than 0, and so are an unknown unit and a long digit run with a stray letter.
  for (const char16_t* text : {u"-1", u"", u"   ", u"abc", u"7 parsecs", u"99999999999999999999999x"}) {
    const Variant value(text);
    try {
      value.ToDouble();
      FAIL() << "no error for " << Utf8(icu::UnicodeString(text));
    } catch (const Variant::Error& error) {
      EXPECT_EQ(error.GetCode(), 0xF0001u);
      EXPECT_NE(ErrorMessage(error).find("to TDouble."), std::string::npos) << ErrorMessage(error);
    }
    // A failed conversion must leave the variant's own text as it was.
    EXPECT_EQ(Utf8(value.GetString()), Utf8(icu::UnicodeString(text)));
  }
}

// One row of the failure table: the selector picks which conversion the loop calls, and the
// message must match in full.
struct FailureCase {
  Variant value;
  int conversion;  // 0 ToDouble, 1 ToString, 2 ToStdString
  std::string message;
};

TEST_F(VariantTest, ImpossibleConversionsNameBothTypes) {
  const Common::Error cause = Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40001, u"Disk trouble.");
  // The expected chain text is built by the formatter itself, so these rows check that the
  // conversion error embeds it whole, without fixing its layout here.
  std::string chain;
  Processor::FormatErrorChain(cause.GetRecord()).toUTF8String(chain);
  // ToStdString reports its target as TIdentifier, not TString. A type number without a name, such
  // as 42, appears as the bare number, although TypeName throws for an unknown number.
  const FailureCase cases[] = {
      {Variant(), 0, "Failed to convert from TEmpty('<void>') to TDouble."},
      // An error value shows as the whole text of its chain.
      {Variant::FromError(cause.GetRecord()), 0, "Failed to convert from TError('" + chain + "') to TDouble."},
      {Variant::FromError(cause.GetRecord()), 1, "Failed to convert from TError('" + chain + "') to TString."},
      {Binary("a"), 0, "Failed to convert from TBinary('<binary data>') to TDouble."},
      {Variant::Raw(Variant::TVariant, 1), 1, "Failed to convert from TVariant('<unknown>') to TString."},
      {Variant::Raw(Variant::TVariant, 1), 2, "Failed to convert from TVariant('<unknown>') to TIdentifier."},
      {Variant::Raw(42, 1), 0, "Failed to convert from 42('<unknown>') to TDouble."},
      {Variant(Processor::InterfaceRef()), 1, "Failed to convert from TInterface('<unknown interface>') to TString."},
  };
  for (const FailureCase& c : cases) {
    try {
      if (c.conversion == 0)
        c.value.ToDouble();
      else if (c.conversion == 1)
        c.value.ToString();
      else
        c.value.ToStdString();
      FAIL() << "no error for " << c.message;
    } catch (const Variant::Error& error) {
      EXPECT_EQ(error.GetCode(), 0xF0001u);
      EXPECT_EQ(ErrorMessage(error), c.message);
      EXPECT_STREQ(error.GetRecord()->function, "FormatConversionError");
      EXPECT_EQ(error.GetRecord()->line, 39);
    }
  }
}

TEST(VariantAllocator, KeepsAtMostTenSparesOfEachKind) {
  // A private allocator starts without spares, so variants made elsewhere cannot disturb the
  // counts.
  Processor::RefPtr<Variant::Allocator> allocator = Processor::MakeRef<Variant::Allocator>();
  std::vector<String*> strings;
  std::vector<std::string*> identifiers;
  // All eleven payloads are held at once before any goes back. Returning each inside the loop
  // would let the next Take reuse it, and the limit of ten would not be reached.
  for (int i = 0; i < 11; ++i) {
    strings.push_back(allocator->TakeString(icu::UnicodeString(u"text")));
    identifiers.push_back(allocator->TakeIdentifier("id"));
  }
  EXPECT_EQ(allocator->SpareStrings(), 0u);
  for (String* payload : strings)
    allocator->GiveBackString(payload);
  for (std::string* payload : identifiers)
    allocator->GiveBackIdentifier(payload);
  // The eleventh of each kind was deleted.
  EXPECT_EQ(allocator->SpareStrings(), 10u);
  EXPECT_EQ(allocator->SpareIdentifiers(), 10u);

  // A spare comes back empty and is filled with the new text.
  String* reused = allocator->TakeString(icu::UnicodeString(u"fresh"));
  // Taking one of the ten spares leaves nine; a newly allocated string would have left ten.
  EXPECT_EQ(allocator->SpareStrings(), 9u);
  EXPECT_EQ(Utf8(*reused), "fresh");
  EXPECT_NE(std::find(strings.begin(), strings.end(), reused), strings.end());
  allocator->GiveBackString(reused);
}

TEST(VariantAllocator, VariantsRecycleTheirTextPayloads) {
  const String* first = nullptr;
  {
    Variant text(u"one");
    // The address outlives the variant but is only compared, not read through. No other text
    // variant may be made before "two", since it could take the recycled payload first.
    first = &text.GetString();
  }
  Variant again(u"two");
  EXPECT_EQ(&again.GetString(), first);
  EXPECT_EQ(Utf8(again.GetString()), "two");
}

TEST(VariantAllocator, ThreadsShareTheSparesSafely) {
  // Four threads make and drop text variants at once; every variant keeps
  // its own text, and the spare stacks stay within their bound.
  std::vector<std::thread> threads;
  // Workers count mismatches here and the test asserts once after joining, so no assertion macro
  // runs in a worker.
  std::atomic<int> wrong{0};
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t, &wrong] {
      const icu::UnicodeString mine = icu::UnicodeString(u"thread ") + icu::UnicodeString(char16_t(u'0' + t));
      for (int i = 0; i < 2000; ++i) {
        Variant text(mine);
        Variant identifier = Variant::Identifier(std::string(1, char('a' + t)));
        Variant copy(text);
        // If two threads were handed the same payload, one would find the other's text here. Each
        // thread uses its own number in its text and its own letter as the identifier, which makes
        // such a mix-up visible.
        if (copy.GetString() != mine || identifier.GetIdentifier()[0] != char('a' + t))
          ++wrong;
      }
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Every type survives a copy, an assignment over a value that owns a
// payload, and the loss of the original: the payload travels by type.
TEST_F(VariantTest, CopiesOfEveryTypeReadBackTheSameValue) {
  Plain* object = new Plain;
  Common::Error error = Common::MakeError(VELMORA_SOURCE_LOCATION(), 0x40001, u"x");
  Processor::BinaryBuffer* buffer = Processor::BinaryBuffer::Create("ab", 2);
  // Pairs a value with a check that is run on its copies after the original has been cleared, so
  // the check must capture what it compares with instead of reading the original.
  struct Case {
    Variant value;
    std::function<bool(const Variant&)> holds;
  };
  // The rows must stand in the order of the type numbers, because the loop below uses the index as
  // the expected type. The values are chosen to expose lost bits: -1099511627776 is -2^40, which
  // does not fit in 32 bits, and the unsigned rows have all bits set.
  std::vector<Case> cases;
  cases.push_back({Variant::Date(45000.25), [](const Variant& v) { return v.GetDate() == 45000.25; }});
  cases.push_back({Variant(-1.5), [](const Variant& v) { return v.GetDouble() == -1.5; }});
  cases.push_back({Variant(int32_t(-7)), [](const Variant& v) { return v.GetLong() == -7; }});
  cases.push_back({Variant(uint32_t(0xFFFFFFFFu)), [](const Variant& v) { return v.GetULong() == 0xFFFFFFFFu; }});
  cases.push_back({Variant(u"text"), [](const Variant& v) { return Utf8(v.GetString()) == "text"; }});
  cases.push_back({Variant(int64_t(-1099511627776)), [](const Variant& v) { return v.GetLong64() == int64_t(-1099511627776); }});
  cases.push_back({Variant(~uint64_t(0)), [](const Variant& v) { return v.GetULong64() == ~uint64_t(0); }});
  cases.push_back({Variant(Processor::InterfaceRef::Share(object)),
                   [object](const Variant& v) { return v.GetInterface().GetObject() == static_cast<void*>(object); }});
  cases.push_back({Variant::Binary(buffer), [buffer](const Variant& v) { return v.GetBinary() == buffer; }});
  cases.push_back({Variant::Identifier("verb"), [](const Variant& v) { return v.GetIdentifier() == "verb"; }});
  cases.push_back({Variant(true), [](const Variant& v) { return v.GetBool(); }});
  cases.push_back({Variant::Raw(Variant::TVariant, 0x1234), [](const Variant& v) {
                     return v.GetType() == Variant::TVariant && v.GetRawBits() == 0x1234u;
                   }});
  cases.push_back({Variant::FromError(error.GetRecord()),
                   [&error](const Variant& v) { return v.GetError() == error.GetRecord(); }});
  cases.push_back({Variant(), [](const Variant& v) { return v.IsEmpty(); }});
  // A type added without a row stops the test here.
  ASSERT_EQ(cases.size(), size_t(Variant::kTypeCount));

  for (uint32_t type = 0; type < cases.size(); ++type) {
    Case& c = cases[type];
    SCOPED_TRACE(Variant::TypeName(type));
    ASSERT_EQ(c.value.GetType(), type);
    Variant copy(c.value);
    // The target already owns a string, so the assignment has to release that payload before or
    // while taking on one of another type.
    Variant assigned(u"owned before");
    assigned = c.value;
    c.value.Clear();
    EXPECT_EQ(copy.GetType(), type);
    EXPECT_EQ(assigned.GetType(), type);
    EXPECT_TRUE(c.holds(copy));
    EXPECT_TRUE(c.holds(assigned));
  }
  // The rows hold the last variant references to the buffer and the object. They must go before
  // the count is read, which leaves the object with the test's own reference.
  cases.clear();
  buffer->Release();
  EXPECT_EQ(object->GetRefCount(), 1);
  object->Release();
}

} // namespace
