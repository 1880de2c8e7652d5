// ICU's formatting library is mapped only once a number or date format of
// the locale's form is made: a run that formats none does without it.
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include <string>

#include "processor/format/date_format.h"
#include "processor/format/number_format.h"
#include "processor/utils/variant.h"
#include "tests/fixtures/process_maps.h"

namespace {

using Processor::Variant;
using velmora_test::mapped;

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// One process, so one test: what the first format maps stays mapped.
TEST(IcuFormatsLazyLoad, TheLibraryIsMappedOnlyFromTheFirstLocaleFormat) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("en_US"), status);
  ASSERT_FALSE(mapped("libicui18n")) << "the formatting library is mapped before any format";

  // Plain digits need none of it.
  icu::UnicodeString text;
  Processor::CreateNumberFormat(Processor::kNumberFormatRadix10)->Format(text, Variant(int32_t(1234567)), 0);
  EXPECT_EQ(Utf8(text), "1234567");
  EXPECT_FALSE(mapped("libicui18n"));

  auto locale = Processor::CreateNumberFormat(Processor::kNumberFormatLocale);
  locale->Format(text, Variant(int32_t(1234567)), 0);
  EXPECT_EQ(Utf8(text), "1,234,567");
  int32_t consumed = 0;
  EXPECT_EQ(locale->Parse(icu::UnicodeString(u"2,500.5"), &consumed), 2500.5);
  EXPECT_EQ(consumed, 7);
  EXPECT_TRUE(mapped("libicui18n"));

  // 2024-07-01 12:00:00 UTC in the fixed UTC pattern, and read back.
  Processor::DateFormatICU date(Processor::kDateFormatDateTime, Processor::kDateStyleUtcPattern);
  double noon = 1719835200000.0;
  icu::UnicodeString written;
  EXPECT_GT(date.Format(written, &noon), 0);
  EXPECT_EQ(Utf8(written), "2024-07-01 12:00:00 UNC");
  double read = 0;
  EXPECT_EQ(date.Parse(written, &read), 0);
  EXPECT_EQ(read, noon);
}

}  // namespace
