#include "core/common/locale_state.h"

#include "platform/dos/control/pc_control.h"
#include "tests/processor/catalogue_override.h"

#include <gtest/gtest.h>

#include <unicode/locid.h>
#include <unicode/ucnv.h>

#include <string>

namespace {

// Runs each test on a fresh machine, with or without the boot loader's DOS
// answering, and puts ICU's defaults back afterwards.
class LocaleStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    m_converterName = ucnv_getDefaultName();
    m_locale = icu::Locale::getDefault();
    dos_sim::resetMachine();
    Common::DestroyLocaleState();
  }
  void TearDown() override {
    Common::DestroyLocaleState();
    ucnv_setDefaultName(m_converterName.c_str());
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(m_locale, status);
    dos_sim::resetMachine();
  }

  static void InstallLoader() {
    dos_sim::addInterruptHandler(0x21, [](__dpmi_regs& regs) {
      if (regs.x.ax != 0x3306)
        return false;
      regs.h.bl = 3;
      regs.h.bh = 99;
      return true;
    });
  }

  static std::string ConverterName(UConverter* converter) {
    UErrorCode status = U_ZERO_ERROR;
    return converter ? ucnv_getName(converter, &status) : "";
  }

  // The name ICU gives the converter it opens for `name`.
  static std::string CanonicalName(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name, &status);
    const std::string canonical = U_SUCCESS(status) ? ConverterName(converter) : "";
    ucnv_close(converter);
    return canonical;
  }

  std::string m_converterName;
  icu::Locale m_locale;
};

TEST_F(LocaleStateTest, WithoutTheLoaderTheDefaultConverterStays) {
  Common::RebuildLocaleState("de_DE", "ibm-437");
  EXPECT_STREQ(icu::Locale::getDefault().getName(), "de_DE");
  EXPECT_EQ(std::string(ucnv_getDefaultName()), m_converterName);
  EXPECT_EQ(Common::GetLocaleStateDefaultConverter(), "");
  // The code page still comes from the catalogue: "windows-850" in English.
  EXPECT_EQ(Common::GetLocaleStateCodePage(), "windows-850");
  EXPECT_EQ(ConverterName(Common::GetDefaultCodepageConverter()), CanonicalName("windows-850"));
}

TEST_F(LocaleStateTest, UnderTheLoaderTheCodePageIsHandedToICU) {
  InstallLoader();
  Common::RebuildLocaleState("ru_RU", "ibm-866");
  EXPECT_STREQ(icu::Locale::getDefault().getName(), "ru_RU");
  EXPECT_EQ(Common::GetLocaleStateDefaultConverter(), "ibm-866");
  // The converters still follow the catalogue's code page.
  EXPECT_EQ(ConverterName(Common::GetDefaultCodepageConverter()), CanonicalName("windows-850"));

  Common::RebuildLocaleState("ru_RU", nullptr);
  EXPECT_EQ(Common::GetLocaleStateDefaultConverter(), "");
}

// Whether this ICU lets a program choose its default converter; builds for
// hosts whose 8-bit text is always UTF-8 fix it.
bool DefaultConverterCanChange() {
  const std::string saved = ucnv_getDefaultName();
  ucnv_setDefaultName("ibm-866");
  const bool changed = std::string(ucnv_getDefaultName()) != saved;
  ucnv_setDefaultName(saved.c_str());
  return changed;
}

TEST_F(LocaleStateTest, UnderTheLoaderTheCodePageBecomesTheDefaultConverter) {
  if (!DefaultConverterCanChange())
    GTEST_SKIP() << "this ICU keeps its default converter at " << ucnv_getDefaultName();
  InstallLoader();
  Common::RebuildLocaleState("ru_RU", "ibm-866");
  EXPECT_STREQ(icu::Locale::getDefault().getName(), "ru_RU");
  EXPECT_EQ(std::string(ucnv_getDefaultName()), CanonicalName("ibm-866"));
}

TEST_F(LocaleStateTest, ConvertersAreSharedUntilTheStateIsRebuilt) {
  Common::RebuildLocaleState("en_US", "windows-850");
  UConverter* codePage = Common::GetDefaultCodepageConverter();
  UConverter* utf8 = Common::GetUtf8Converter();
  ASSERT_NE(codePage, nullptr);
  ASSERT_NE(utf8, nullptr);
  EXPECT_EQ(Common::GetDefaultCodepageConverter(), codePage);
  EXPECT_EQ(Common::GetUtf8Converter(), utf8);
  EXPECT_EQ(ConverterName(utf8), "UTF-8");

  Common::DestroyLocaleState();
  EXPECT_FALSE(Common::HasLocaleState());
}

TEST_F(LocaleStateTest, ConverterRequestBeforeCreationBuildsAState) {
  EXPECT_FALSE(Common::HasLocaleState());
  EXPECT_NE(Common::GetUtf8Converter(), nullptr);
  EXPECT_TRUE(Common::HasLocaleState());
  EXPECT_NE(Common::GetDefaultCodepageConverter(), nullptr);
}

TEST_F(LocaleStateTest, UnknownCodePageGivesNoConverter) {
  velmora_test::CatalogueOverride catalogue({}, {{263, "no-such-code-page"}});
  ASSERT_TRUE(catalogue.installed());
  Common::RebuildLocaleState("en_US", "no-such-code-page");
  EXPECT_EQ(Common::GetDefaultCodepageConverter(), nullptr);
  EXPECT_NE(Common::GetUtf8Converter(), nullptr);
}

TEST_F(LocaleStateTest, CodePageIsRetriedFromTheCurrentCatalogue) {
  {
    velmora_test::CatalogueOverride broken({}, {{263, "no-such-code-page"}});
    ASSERT_TRUE(broken.installed());
    Common::RebuildLocaleState("en_US", nullptr);
  }
  // The catalogue changed back to English after the build: its code page is
  // tried when the one the state was built with cannot be opened.
  EXPECT_EQ(ConverterName(Common::GetDefaultCodepageConverter()), CanonicalName("windows-850"));
  EXPECT_EQ(Common::GetLocaleStateCodePage(), "windows-850");
}

TEST_F(LocaleStateTest, UnknownLocaleLeavesICUsFallback) {
  Common::RebuildLocaleState("xx_YY", nullptr);
  EXPECT_TRUE(Common::HasLocaleState());
  EXPECT_NE(Common::GetUtf8Converter(), nullptr);
}

} // namespace
