// Language switching over the real resource layer. This test program carries
// the build's catalogue files in an archive appended to itself, as the module
// does, so the program is its own resource module.
#include "core/common/message_catalogue.h"

#include <gtest/gtest.h>

#include "core/common/message_ids.h"
#include "platform/resource/resource_api.h"

namespace Common {
namespace {

std::u16string Text(uint32_t index) { return std::u16string(translateMessage(index)); }

class CatalogueLanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first lookup subscribes the catalogue to language changes.
    translateMessage(Msg::LanguageName);
    ASSERT_TRUE(ResourceApi::SetLanguage("en"));
    ASSERT_EQ(Text(Msg::LanguageName), u"English US");
  }
  void TearDown() override { ResourceApi::SetLanguage("en"); }
};

TEST_F(CatalogueLanguageTest, SwitchingToGermanAndBackKeepsEarlierTexts) {
  ASSERT_TRUE(ResourceApi::SetLanguage("de"));
  const char16_t* german = translateMessage(Msg::ButtonCancel);
  EXPECT_EQ(std::u16string(german), u"\u2382Abbrechen");
  EXPECT_EQ(Text(Msg::LanguageName), u"Deutsch");
  EXPECT_STREQ(translateMessageBytes(Msg::LocaleId), "de_DE");
  EXPECT_TRUE(IsCurrentCatalogueText(german));

  ASSERT_TRUE(ResourceApi::SetLanguage("en"));
  EXPECT_EQ(Text(Msg::ButtonCancel), u"\u2382Cancel");
  EXPECT_EQ(CurrentCatalogue().bytes(), BuiltinCatalogue().bytes());
  EXPECT_FALSE(IsCurrentCatalogueText(german));
  EXPECT_EQ(std::u16string(german), u"\u2382Abbrechen");
}

TEST_F(CatalogueLanguageTest, LanguageWithoutACatalogueFallsBackToEnglish) {
  ASSERT_TRUE(ResourceApi::SetLanguage("fr"));
  ASSERT_EQ(Text(Msg::LanguageName), u"Fran\u00e7ais");
  // A well-formed code with no folder of its own: the layer finds the empty
  // catalogue outside all language folders.
  ASSERT_TRUE(ResourceApi::SetLanguage("xx"));
  EXPECT_EQ(Text(Msg::LanguageName), u"English US");
  EXPECT_STREQ(translateMessageBytes(Msg::LocaleId), "en_US");
}

TEST_F(CatalogueLanguageTest, SettingTheSameLanguageAgainLoadsItAgain) {
  ASSERT_TRUE(ResourceApi::SetLanguage("de"));
  const char16_t* first = translateMessage(Msg::LanguageName);
  ASSERT_TRUE(ResourceApi::SetLanguage("de"));
  const char16_t* second = translateMessage(Msg::LanguageName);
  EXPECT_NE(first, second);
  EXPECT_EQ(std::u16string(first), u"Deutsch");
  EXPECT_EQ(std::u16string(second), u"Deutsch");
}

TEST_F(CatalogueLanguageTest, MessageForAnotherLanguageLeavesTheCurrentTable) {
  struct Case {
    const char* language;
    std::u16string name;
  };
  const Case cases[] = {
      {"de", u"Deutsch"},          {"fr", u"Fran\u00e7ais"}, {"es", u"Espa\u00f1ol"},
      {"it", u"Italiano"},         {"nl", u"Nederlands"},    {"en", u"English US"},
      {"ja", u"\u65e5\u672c\u8a9e"}, {"xx", u"English US"},    {"../de", u"English US"},
  };
  const CatalogueTable before = CurrentCatalogue();
  for (const Case& c : cases) {
    EXPECT_EQ(GetMessageForLanguage(Msg::LanguageName, c.language), c.name) << c.language;
  }
  EXPECT_EQ(CurrentCatalogue().bytes(), before.bytes());
  EXPECT_STREQ(ResourceApi::GetLanguage(), "en");
  EXPECT_EQ(GetMessageForLanguage(CatalogueEntryCount, "de"), u"");
}

TEST_F(CatalogueLanguageTest, ShippedLanguageListInOrder) {
  const std::vector<std::string> expected = {"en", "bg", "cs", "da", "de", "es", "fr", "ko", "id",
                                             "it", "hu", "ms", "nl", "ja", "nb", "pl", "pt",
                                             "pt_BR", "ru", "fi", "sr", "sv", "tr", "zh", "zh_TW"};
  EXPECT_EQ(GetAvailableLanguages(), expected);
}

}  // namespace
}  // namespace Common
