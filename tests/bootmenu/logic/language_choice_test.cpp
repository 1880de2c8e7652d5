// The footer's language list over the build's catalogues: every code of the
// module's list with its language's own name, in the list's order, and what
// the list shows before and after a pick.
#include "bootmenu/language_choice.h"

#include <gtest/gtest.h>

#include "bootmenu/bootwiz_test_hooks.h"
#include "bootmenu/kernel_command_line.h"
#include "core/common/message_catalogue.h"
#include "platform/resource/resource_api.h"

namespace {

class LanguageChoiceTest : public ::testing::Test {
protected:
  void TearDown() override {
    ResetKernelCommandLineRunForTesting();
    ResourceApi::SetLanguage("en");
  }
};

TEST_F(LanguageChoiceTest, EveryLanguageInItsOwnNameInListOrder) {
  const std::vector<LanguageChoice> names = languageDisplayNames();
  const std::vector<std::string> codes = Common::GetAvailableLanguages();
  ASSERT_EQ(names.size(), 25u);
  ASSERT_EQ(codes.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i].code, codes[i]);
  const std::pair<const char*, std::u16string> some[] = {
      {"en", u"English US"}, {"de", u"Deutsch"}, {"fr", u"Fran\u00e7ais"}, {"ru", u"\u0420\u0443\u0441\u0441\u043a\u0438\u0439"}};
  for (const auto& [code, name] : some) {
    bool found = false;
    for (const LanguageChoice& choice : names)
      if (choice.code == code) {
        found = true;
        EXPECT_EQ(choice.name, name) << code;
      }
    EXPECT_TRUE(found) << code;
  }
  EXPECT_EQ(names.front().code, "en");
}

TEST_F(LanguageChoiceTest, TheListShowsTheInterfaceLanguageUntilAPick) {
  EXPECT_EQ(shownLanguageName(), u"English US");
  ASSERT_TRUE(ResourceApi::SetLanguage("de"));
  EXPECT_EQ(shownLanguageName(), u"Deutsch");
  chooseLanguage({u"", "fr"});  // an entry without a name chooses nothing
  EXPECT_TRUE(isLanguageUnchosen());
  chooseLanguage({u"Fran\u00e7ais", "fr"});
  EXPECT_EQ(shownLanguageName(), u"Fran\u00e7ais");
  EXPECT_EQ(getChosenLanguageCode(), "fr");
}

}  // namespace
