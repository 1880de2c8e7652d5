// The wide string and the platform's 8-bit code page, which the application
// names.
#include <gtest/gtest.h>

#include "platform/fox/FXWString.h"

namespace {

// The code page is one setting for the whole process, so each test starts from Latin-1 and
// teardown takes the setting back for the tests that follow.
class WStringAnsi : public testing::Test {
protected:
  void SetUp() override { vfx::fxsetansicodepage("ISO-8859-1"); }
  void TearDown() override { vfx::fxsetansicodepage(nullptr); }
};

TEST_F(WStringAnsi, BytesOfTheCodePageRoundTrip) {
  // Byte E9 is U+00E9 in Latin-1; read as UTF-8 it would be malformed.
  const char latin[] = "vga=791 caf\xE9";
  const vfx::FXWString wide = vfx::FXWString::fromANSI(latin);
  EXPECT_EQ(wide, vfx::FXWString(u"vga=791 caf\u00E9"));
  EXPECT_EQ(wide.getANSI(), std::string(latin));
}

TEST_F(WStringAnsi, ACharacterTheCodePageLacksBecomesItsSubstitute) {
  // Latin-1 has no euro sign. Which substitute appears is left open, but it must be one byte and
  // not a terminator.
  const std::string narrow = vfx::FXWString(u"a\u20ACb").getANSI();
  ASSERT_EQ(narrow.size(), 3u);
  EXPECT_EQ(narrow[0], 'a');
  EXPECT_NE(narrow[1], '\0');
  EXPECT_EQ(narrow[2], 'b');
}

TEST_F(WStringAnsi, NullAndEmptyGiveEmptyTexts) {
  EXPECT_TRUE(vfx::FXWString::fromANSI(nullptr).isEmpty());
  EXPECT_TRUE(vfx::FXWString::fromANSI("").isEmpty());
  EXPECT_TRUE(vfx::FXWString().getANSI().empty());
  EXPECT_TRUE(vfx::FXWString::null.getANSI().empty());
}

TEST_F(WStringAnsi, TheCodePageOfTheMomentDecides) {
  // The same character is byte 82 here and two bytes in UTF-8, so the page is looked up at each
  // conversion.
  vfx::fxsetansicodepage("windows-850");
  EXPECT_EQ(vfx::FXWString(u"\u00E9").getANSI(), std::string("\x82"));
  vfx::fxsetansicodepage("UTF-8");
  EXPECT_EQ(vfx::FXWString(u"\u00E9").getANSI(), std::string("\xC3\xA9"));
}

}  // namespace
