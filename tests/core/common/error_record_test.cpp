/*
 * Checks the reference-counted records that describe an error: how they are built, read, copied,
 * chained and released. A builder returns a record through its first argument with one reference,
 * which the tests hand to an owning reference object or release themselves. A record owns one
 * reference to its cause, so releasing the outermost one can free a whole chain. When no memory is
 * left, the builders return a permanent shared record instead, and the same release rules apply to
 * it.
 */
#include "core/common/error_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/common/error_memory_test_hooks.h"
#include "core/common/error_record_ref.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

namespace {

using Common::ErrorRecord;
using Common::ErrorRecordRef;

// The location id follows from the line: the default 10 gives 0x100A. The returned object takes
// over the builder's reference.
ErrorRecordRef Full(uint32_t code, const char16_t* message, int32_t line = 10) {
  ErrorRecord* record = nullptr;
  Common::MakeErrorRecord(record, 0x1000 + uint64_t(line), "file.cpp", "Read", line, code,
                          message);
  return ErrorRecordRef(record);
}

ErrorRecordRef CodeOnly(uint32_t code) {
  ErrorRecord* record = nullptr;
  Common::MakeErrorCodeRecord(record, 0x2000, "thread.cpp", "CreateThread", 20, code);
  return ErrorRecordRef(record);
}

TEST(ErrorCodeTest, FacilityAndCode) {
  struct Case {
    uint32_t facility, code, made;
  };
  // The facility fills the upper 16 bits and the code the lower 16: facility 4 with 0x1A makes
  // 0x4001A. With facility 0 the result is the plain code.
  const Case cases[] = {{4, 1, 0x40001}, {4, 0x1A, 0x4001A}, {0, 7, 7}, {0, 0xFFF2, 0xFFF2},
                        {0xFFFF, 0xFFFF, 0xFFFFFFFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(Common::MakeErrorCode(c.facility, c.code), c.made);
    EXPECT_EQ(Common::GetErrorFacility(c.made), c.facility);
  }
}

TEST(ErrorRecordTest, CodeZeroGivesNoRecord) {
  // Starts from a bad pointer to show that code 0 clears the output and does not just leave it
  // alone. The result 0 reports that there was no error, where a built record gives 1.
  ErrorRecord* record = reinterpret_cast<ErrorRecord*>(0x1);
  EXPECT_EQ(Common::MakeErrorRecord(record, 1, "f", "g", 1, 0, u"text"), 0u);
  EXPECT_EQ(record, nullptr);
  record = reinterpret_cast<ErrorRecord*>(0x1);
  EXPECT_EQ(Common::MakeErrorCodeRecord(record, 1, "f", "g", 1, 0), 0u);
  EXPECT_EQ(record, nullptr);
  ErrorRecord::Release(nullptr);  // releasing no record does nothing
  EXPECT_EQ(Common::ErrorRecordGetMessage(nullptr), u"");
}

TEST(ErrorRecordTest, HeaderFieldsAreKept) {
  ErrorRecord* raw = nullptr;
  EXPECT_EQ(Common::MakeErrorRecord(raw, 0xABCDEF0123ull, "zip.cpp", "Open", 77, 0x40005,
                                    u"seek"),
            1u);
  ErrorRecordRef record(raw);
  EXPECT_EQ(record->count.load(), 1u);
  EXPECT_EQ(record->code, 0x40005u);
  EXPECT_EQ(record->cause, nullptr);
  EXPECT_EQ(record->locationId, 0xABCDEF0123ull);
  EXPECT_STREQ(record->file, "zip.cpp");
  EXPECT_STREQ(record->function, "Open");
  EXPECT_EQ(record->line, 77);
}

// How a message is kept decides the block size; every form reads back alike.
TEST(ErrorRecordTest, MessagesAreCopiedUnlessTheyComeFromTheCatalogue) {
  const char16_t* catalogueText = Common::translateMessage(Common::Msg::LanguageName);
  ASSERT_TRUE(Common::IsCurrentCatalogueText(catalogueText));
  ASSERT_NE(catalogueText[0], 0);
  // Equal characters at another address. The record may keep a pointer only to the catalogue's own
  // text, so this copy must be treated as a foreign string.
  const std::u16string sameTextElsewhere = catalogueText;

  struct Case {
    const char* name;
    const char16_t* message;
    uint32_t blockSize;
    std::u16string readBack;
  };
  // A copied message adds two bytes per unit, including its terminator: 38 characters and the NUL
  // make 2 * 39 = 78 bytes behind the header. An empty message still costs 2. No message and
  // catalogue text add nothing, since neither is copied.
  const Case cases[] = {
      {"none", nullptr, Common::kErrorFullHeaderSize, u""},
      {"empty text is copied", u"", Common::kErrorFullHeaderSize + 2, u""},
      {"copied", u"Error occurred while reading the file.",
       Common::kErrorFullHeaderSize + 2 * 39, u"Error occurred while reading the file."},
      {"catalogue text by address", catalogueText, Common::kErrorFullHeaderSize,
       sameTextElsewhere},
      {"catalogue text from elsewhere", sameTextElsewhere.c_str(),
       Common::kErrorFullHeaderSize + uint32_t(2 * (sameTextElsewhere.size() + 1)),
       sameTextElsewhere},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ErrorRecordRef record = Full(0x40001, c.message);
    EXPECT_EQ(record->blockSize, c.blockSize);
    EXPECT_EQ(Common::ErrorRecordGetMessage(record.get()), c.readBack);
    // The clone has to carry over either form, the text inside the block as well as the pointer to
    // catalogue text.
    ErrorRecordRef clone(record->Clone());
    EXPECT_EQ(Common::ErrorRecordGetMessage(clone.get()), c.readBack);
  }
}

TEST(ErrorRecordTest, CopiedMessageDoesNotDependOnTheCaller) {
  std::u16string text = u"transient";
  ErrorRecordRef record = Full(0x40001, text.c_str());
  // The new text has the same length, so the string can overwrite the very buffer the record was
  // built from; a record that had only kept the pointer would now read the X's.
  text.assign(u"XXXXXXXXX");
  EXPECT_EQ(record->Message(), u"transient");
}

TEST(ErrorRecordTest, PropertiesOfFullAndCodeOnlyRecords) {
  ErrorRecordRef full = Full(0x40001, u"read");
  ErrorRecordRef code = CodeOnly(7);
  for (const ErrorRecordRef* r : {&full, &code}) {
    const ErrorRecord& record = *r->get();
    // Both kinds of record answer this one built-in property although neither builder was given
    // any. It is a byte text, so the number and wide lookups find nothing under the same name.
    EXPECT_STREQ(record.TextProperty("$module"), "gen_bootmenu_dynamic_djgpp_27493");
    // One letter short of the real name, to show that a matching beginning is not enough.
    EXPECT_EQ(record.TextProperty("$modul"), nullptr);
    EXPECT_EQ(record.TextProperty("other"), nullptr);
    EXPECT_EQ(record.TextProperty(nullptr), nullptr);
    EXPECT_EQ(record.NumberProperty("$module"), 0u);
    EXPECT_EQ(record.WideTextProperty("$module"), nullptr);
    EXPECT_STREQ(record.PropertyNames(), "$module");
  }
  EXPECT_EQ(code->Message(), u"");
  EXPECT_EQ(code->blockSize, Common::kErrorCodeRecordSize);
}

TEST(ErrorRecordTest, CloneIsEqualWithCountOneAndNoCause) {
  ErrorRecordRef outer = Full(0x40002, u"end of file", 33);
  // Detach gives up the temporary's reference without releasing it, so the outer record becomes
  // the owner of its cause. With Get alone the cause would be freed at the end of this statement.
  outer->cause = CodeOnly(7).Detach();
  // Makes the source's count 2, so that a clone copying the header as it stands would show 2 where
  // 1 is required.
  outer->AddRef();  // a second holder

  ErrorRecordRef clone(outer->Clone());
  ASSERT_TRUE(clone);
  EXPECT_NE(clone.get(), outer.get());
  EXPECT_EQ(clone->count.load(), 1u);
  // A copied cause pointer without a reference of its own would be released twice.
  EXPECT_EQ(clone->cause, nullptr);
  EXPECT_EQ(clone->code, outer->code);
  EXPECT_EQ(clone->locationId, outer->locationId);
  EXPECT_EQ(clone->file, outer->file);
  EXPECT_EQ(clone->function, outer->function);
  EXPECT_EQ(clone->line, 33);
  EXPECT_EQ(clone->blockSize, outer->blockSize);
  // The same operations pointer means later calls on the clone behave as they do on the original.
  EXPECT_EQ(clone->operations, outer->operations);
  EXPECT_EQ(clone->Message(), u"end of file");
  EXPECT_EQ(outer->count.load(), 2u);
  // Gives back the extra reference taken above; the reference object releases only its own.
  ErrorRecord::Release(outer.get());
}

TEST(ErrorRecordTest, ReleaseStopsAtACauseHeldElsewhere) {
  ErrorRecordRef cause = CodeOnly(7);
  ErrorRecord* outer = nullptr;
  Common::MakeErrorRecord(outer, 1, "f", "g", 1, 0x40001, u"outer");
  // The cause field is a raw pointer, so the reference it stands for must be added by hand before
  // it is stored. The count is then 2, one for the local object and one for the outer record.
  cause->AddRef();
  outer->cause = cause.get();
  EXPECT_EQ(cause->count.load(), 2u);
  ErrorRecord::Release(outer);  // frees the outer record only
  EXPECT_EQ(cause->count.load(), 1u);
  EXPECT_EQ(cause->code, 7u);
}

// A chain far deeper than the stack could take one frame per record.
TEST(ErrorRecordTest, LongChainIsReleasedWithoutRecursion) {
  ErrorRecord* outer = nullptr;
  for (int i = 0; i < 300000; ++i) {
    ErrorRecord* record = nullptr;
    Common::MakeErrorCodeRecord(record, uint64_t(i), "f", "g", i, 7);
    ASSERT_NE(record, nullptr);
    // Passes the only reference to the previous record on to the new one, so no count changes and
    // releasing the last record built frees them all.
    record->cause = outer;
    outer = record;
  }
  ErrorRecord::Release(outer);
}

TEST(ErrorRecordTest, OutOfMemoryRecordIsSharedAndNeverFreed) {
  ErrorRecord* record = Common::GetOutOfMemoryErrorRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record, Common::GetOutOfMemoryErrorRecord());
  EXPECT_EQ(record->code, 0xFFF2u);
  EXPECT_EQ(record->cause, nullptr);
  EXPECT_EQ(record->locationId, 0u);
  EXPECT_EQ(record->file, nullptr);
  EXPECT_EQ(record->function, nullptr);
  EXPECT_EQ(record->line, 0);
  EXPECT_EQ(record->blockSize, Common::kErrorCodeRecordSize);
  EXPECT_EQ(record->Message(), u"");
  // Other holders may exist when this test runs, so later counts are compared with this value and
  // not with a fixed number.
  const uint32_t before = record->count.load();
  EXPECT_GE(before, 1u);
  record->AddRef();
  ErrorRecord::Release(record);
  EXPECT_EQ(record->count.load(), before);
  // Even an unbalanced release leaves it in place.
  for (uint32_t i = 0; i < before + 1; ++i) ErrorRecord::Release(record);
  EXPECT_GE(record->count.load(), 1u);
  EXPECT_EQ(record->code, 0xFFF2u);
}

// With no memory left each builder answers the shared out-of-memory record,
// with one more reference.
TEST(ErrorRecordTest, BuildersAnswerTheOutOfMemoryRecordWhenMemoryRunsOut) {
  struct Case {
    const char* what;
    ErrorRecord* (*build)();
  };
  const Case cases[] = {
      {"a record with its message", [] {
         // The lambdas capture nothing, which is what lets them be stored as plain function
         // pointers in the table.
         ErrorRecord* out = nullptr;
         Common::MakeErrorRecord(out, 1, "f.cpp", "f", 1, 0x40001, u"a message of its own");
         return out;
       }},
      {"a code-only record", [] {
         ErrorRecord* out = nullptr;
         Common::MakeErrorCodeRecord(out, 1, "f.cpp", "f", 1, 0x40001);
         return out;
       }},
  };
  ErrorRecord* outOfMemory = Common::GetOutOfMemoryErrorRecord();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const uint32_t before = outOfMemory->count.load();
    // Permits no block at all, so the very first allocation of the builder fails. The limit is
    // lifted straight after the call, before the checks.
    ErrorMemoryTestHooks::LimitBlocks(0);
    ErrorRecord* record = c.build();
    ErrorMemoryTestHooks::LimitBlocks(-1);
    ASSERT_EQ(record, outOfMemory);
    // The requested code 0x40001 is lost: the caller sees the code for lack of memory instead.
    EXPECT_EQ(record->code, 0xFFF2u);
    // The extra reference belongs to the caller, who can release the result without knowing which
    // kind of record came back.
    EXPECT_EQ(record->count.load(), before + 1);
    ErrorRecord::Release(record);
    // With memory again, a record of its own.
    ErrorRecord* fresh = c.build();
    EXPECT_NE(fresh, outOfMemory);
    EXPECT_EQ(fresh->code, 0x40001u);
    ErrorRecord::Release(fresh);
  }
}

TEST(ErrorRecordRefTest, CopiesCountAndMovesDoNot) {
  ErrorRecordRef a = CodeOnly(7);
  {
    // The copy is a second holder. The move after it passes that share from one object to the
    // other, so the count stays at 2 and the emptied source releases nothing when the block ends.
    ErrorRecordRef b = a;
    EXPECT_EQ(a->count.load(), 2u);
    ErrorRecordRef c = std::move(b);
    EXPECT_FALSE(b);
    EXPECT_EQ(a->count.load(), 2u);
  }
  EXPECT_EQ(a->count.load(), 1u);
  a.Reset();
  EXPECT_FALSE(a);
}

}  // namespace
