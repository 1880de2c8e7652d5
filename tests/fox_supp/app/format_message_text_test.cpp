// Message patterns formatted into wide strings for the screen.
#include <gtest/gtest.h>

#include <vector>

#include "fox_supp/app/formatMessageText.h"
#include "processor/utils/variant.h"

namespace {

struct FormatCase {
  const char16_t* pattern;
  std::vector<Processor::Variant> arguments;
  const char16_t* expected;
};

TEST(FormatMessageText, FillsPlaceholdersFromTheArguments) {
  const FormatCase cases[] = {
      {u"{0} seconds left", {Processor::Variant(std::int32_t(5))}, u"5 seconds left"},
      {u"{1} of {0}", {Processor::Variant(std::int32_t(3)), Processor::Variant(u"two")}, u"two of 3"},
      // An argument that is not there is written back as it stands.
      {u"{0} and {1}", {Processor::Variant(std::int32_t(1))}, u"1 and {1}"},
      {u"no placeholders", {}, u"no placeholders"},
      {u"", {}, u""},
  };
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(vfx::FXWString(c.pattern).toUTF8());
    const int count = static_cast<int>(c.arguments.size());
    EXPECT_EQ(formatMessageText(vfx::FXWString(c.pattern), c.arguments.data(), count), vfx::FXWString(c.expected));
    // The second form replaces what the string held and hands it back.
    vfx::FXWString out(u"stale text");
    vfx::FXWString& same = formatMessageText(out, vfx::FXWString(c.pattern), c.arguments.data(), count);
    EXPECT_EQ(&same, &out);
    EXPECT_EQ(out, vfx::FXWString(c.expected));
  }
}

}  // namespace
