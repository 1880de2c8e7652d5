/*
 * Checks the choice of the one record in an error chain that is described to the user, with its
 * message, code and advice. Records of facility 14 and 18 are wrappers, so the description passes
 * to their cause. If no record is left to describe, a general message and code 0x10000 are given.
 * Message and advice are output strings, and advice is written just when the described record has
 * some.
 */
#include "processor/utils/error_value.h"

#include "tests/processor/error_record_fixture.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>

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

// Returns a raw pointer that the caller must take into a reference. The cause's reference passes
// to the new record.
Common::ErrorRecord* CodeRecord(uint32_t code, Common::ErrorRecord* cause = nullptr) {
  Common::ErrorRecord* record = nullptr;
  Common::MakeErrorCodeRecord(record, 0x77, "core/file", "Open", 3, code);
  record->cause = cause;
  return record;
}

struct ValueCase {
  const char* name;
  Common::ErrorRecord* chain;  // owned by the case
  const char* message;
  uint32_t code;
};

TEST(ErrorValueTest, DescribesTheRecordThatSaysWhatWentWrong) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("en_US"), status);
  Common::ErrorRecord* zero = MakeRecord(0x5, u"none");
  // A record of code 0 counts as no error, so its message is not used and the result is that of an
  // empty chain.
  zero->code = 0;
  // The facility is the code shifted right by 16 bits: 0xE0001 gives 14 and 0x120001 gives 18. In
  // the nested case 0x120001 leads to 0xE0002 and on to 0x50001, whose message and code are
  // reported.
  const ValueCase cases[] = {
      {"NoChain", nullptr, "An internal error.", 0x10000},
      {"CodeZero", zero, "An internal error.", 0x10000},
      {"OwnMessage", MakeRecord(0x50001, u"Menu file is damaged."), "Menu file is damaged.", 0x50001},
      {"FileError", CodeRecord(0x40011), "Specified file does not exist.", 0x40011},
      {"WrapperFacility14", CodeRecord(0xE0001, CodeRecord(0x40011)), "Specified file does not exist.", 0x40011},
      {"WrapperFacility18", CodeRecord(0x120001, CodeRecord(0xE0002, MakeRecord(0x50001, u"Inner."))), "Inner.",
       0x50001},
      {"WrapperWithoutCause", CodeRecord(0xE0001), "An internal error.", 0x10000},
      // Nothing to show but the code: the fallback text names it.
      {"NoText", CodeRecord(0x50007), "Internal error: Operation has completed with errors. (0x50007)", 0x50007},
  };
  for (const ValueCase& c : cases) {
    // Takes over the chain built in the table, so it is released at the end of this pass.
    Common::ErrorRecordRef owned(c.chain);
    // The old contents show that message is replaced, while advice stays as it was when the record
    // has none.
    String message(u"old"), advice(u"old advice");
    EXPECT_EQ(FormatErrorValue(c.chain, message, advice), c.code) << c.name;
    EXPECT_EQ(Utf8(message), c.message) << c.name;
    EXPECT_EQ(Utf8(advice), "old advice") << c.name;
  }
}

TEST(ErrorValueTest, AdviceFromTheRecordDescribed) {
  TestProperties wide;
  // With advice in both forms, the wide one is used.
  wide.wide = {{"advice", u"Insert the boot disk."}};
  wide.narrow = {{"advice", "ignored"}};
  TestProperties narrow;
  narrow.narrow = {{"advice", "Try again \xE9"}};
  Common::ErrorRecordRef first(MakePropertyRecord(0x50001, u"m", "f", "g", 1, wide));
  // The wrapper has no advice of its own, so the text must come from its cause.
  Common::ErrorRecordRef second(CodeRecord(0xE0001, MakePropertyRecord(0x50002, u"m", "f", "g", 1, narrow)));

  String message, advice;
  FormatErrorValue(first.get(), message, advice);
  EXPECT_EQ(Utf8(advice), "Insert the boot disk.");
  // The strings are reused, so the advice of the first record must be overwritten.
  FormatErrorValue(second.get(), message, advice);
  // Widened byte for byte.
  EXPECT_EQ(advice, icu::UnicodeString(u"Try again \u00E9"));
}

} // namespace
