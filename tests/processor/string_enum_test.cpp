/*
 * Checks both directions of a string enumeration. MakeStringEnumEntries turns definitions such as
 * "b=5" into pairs of name and value, and StringEnum::ToString finds the name that belongs to a
 * value. A value without a name raises a Common::Error, whose message, location and properties are
 * checked one by one, since error output is built from them.
 */
#include "processor/utils/string_enum.h"

#include "core/common/error.h"
#include "processor/format/error_format.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Processor::StringEnum;

struct DefinitionCase {
  const char* name;
  std::vector<const char*> definitions;
  std::vector<std::pair<std::string, int32_t>> entries;
};

// A case shows as its name, in test lists and in failure messages alike.
void PrintTo(const DefinitionCase& c, std::ostream* os) { *os << c.name; }

// Holds no state; it only carries the parameter, so each definition list runs as a test of its
// own.
class StringEnumEntryTest : public ::testing::TestWithParam<DefinitionCase> {};

TEST_P(StringEnumEntryTest, NamesAndValues) {
  const DefinitionCase& c = GetParam();
  const auto entries = Processor::MakeStringEnumEntries(c.definitions.data(), c.definitions.size());
  ASSERT_EQ(entries.size(), c.entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, c.entries[i].first) << i;
    EXPECT_EQ(entries[i].value, c.entries[i].second) << i;
  }
}

// An entry without digits takes the previous value plus one, or 0 at the start: after "b=5", "c"
// is 6. The name ends at a blank, a tab or an equals sign, and the first digits after it count,
// whatever precedes them, so "=-3" gives 3. Too large a number is held at 2147483647, and the next
// entry stays there instead of overflowing.
INSTANTIATE_TEST_SUITE_P(
    Definitions, StringEnumEntryTest,
    ::testing::Values(
        DefinitionCase{"CountingOn", {"a", "b=5", "c"}, {{"a", 0}, {"b", 5}, {"c", 6}}},
        DefinitionCase{"BlankAndTab", {"x 9", "y", "z\t2"}, {{"x", 9}, {"y", 10}, {"z", 2}}},
        DefinitionCase{"MinusIsSkipped", {"neg=-3"}, {{"neg", 3}}},
        DefinitionCase{"EmptyName", {"=4", ""}, {{"", 4}, {"", 5}}},
        DefinitionCase{"NoDigitsNoValue", {"w =", "v = x"}, {{"w", 0}, {"v", 1}}},
        DefinitionCase{"DigitsAnywhereAfter", {"p = (7)"}, {{"p", 7}}},
        DefinitionCase{"HugeValueHeld", {"h=99999999999", "i"}, {{"h", 2147483647}, {"i", 2147483647}}}),
    [](const ::testing::TestParamInfo<DefinitionCase>& info) { return std::string(info.param.name); });

TEST(StringEnumTest, ToStringTakesTheFirstEntryOfAValue) {
  // Two names share the value 3, and the lookup returns the earlier one. "third" continues from
  // the entry before it and gets 4.
  const char* const definitions[] = {"first=3", "second=3", "third"};
  const auto entries = Processor::MakeStringEnumEntries(definitions, 3);
  const StringEnum enumeration(entries.data(), entries.size(), "Order");
  EXPECT_EQ(StringEnum::ToString(enumeration, 3), "first");
  EXPECT_EQ(StringEnum::ToString(enumeration, 4), "third");
  EXPECT_EQ(StringEnum::ToString(Processor::VariantTypeEnum(), 12), "TError");
  EXPECT_EQ(StringEnum::ToString(Processor::VariantTypeEnum(), 0), "TDate");
}

TEST(StringEnumTest, UnknownValueRaisesAnErrorNamingValueAndEnumeration) {
  for (const int32_t value : {99, -5}) {
    try {
      StringEnum::ToString(Processor::VariantTypeEnum(), value);
      // Records the failure without leaving the test, so the second value is still tried.
      ADD_FAILURE() << "no error for " << value;
    } catch (const Common::Error& error) {
      // Holds only digits and perhaps a minus sign, so widening it character by character gives
      // correct UTF-16 below.
      const std::string text = std::to_string(value);
      EXPECT_EQ(error.GetMessage(),
                u"Failed to convert value '" + std::u16string(text.begin(), text.end()) +
                    u"' of enumerator 'Type' to a string value.");
      const Common::ErrorRecord* record = error.GetRecord();
      ASSERT_NE(record, nullptr);
      EXPECT_EQ(record->code, 0x10073u);
      EXPECT_STREQ(record->function, "ToString");
      EXPECT_STREQ(record->file, "processor/string_enum");
      EXPECT_EQ(record->line, 129);
      // The location id is the constant of the file name plus the line, so a change to either one
      // must be matched here.
      EXPECT_EQ(record->locationId, Common::SourceFileConstant("processor/string_enum") + 129);
      EXPECT_STREQ(record->TextProperty("ErrorValue"), text.c_str());
      EXPECT_STREQ(record->TextProperty("EnumTypeName"), "Type");
      EXPECT_STREQ(record->TextProperty("$module"), Common::kErrorModuleId);
      // A property that is not there reads as null, not as an empty text.
      EXPECT_EQ(record->TextProperty("other"), nullptr);
      EXPECT_STREQ(record->PropertyNames(), "ErrorValue,EnumTypeName,$module");

      // A copy of the record keeps its texts.
      Common::ErrorRecordRef copy(record->Clone());
      EXPECT_STREQ(copy->TextProperty("ErrorValue"), text.c_str());
      EXPECT_EQ(copy->Message(), record->Message());

      std::string full;
      Processor::FormatErrorChain(record).toUTF8String(full);
      // Properties are written in the order they were added, each on an indented line. Only this
      // part is searched for, so the rest of the text may change freely.
      EXPECT_NE(full.find("    ErrorValue = \"" + text + "\",\n    EnumTypeName = \"Type\",\n"), std::string::npos)
          << full;
    }
  }
}

} // namespace
