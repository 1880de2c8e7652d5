// The catalogues this build made: the built-in English table compiled into
// core_common and the files packed into the module's archive.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "resources/tools/make_catalogue_source.h"

namespace Common {
namespace {

// Opened in binary so that no byte is translated. A file that can't be opened gives an empty
// vector and no error, so callers have to check what they got.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>());
}

// Nothing is trimmed, so a line break at the end of a file stays in the text and counts in the
// comparisons.
std::string ReadText(const std::string& path) {
  const std::vector<unsigned char> bytes = ReadFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// "de,fr" gives two parts and an empty list gives none. An empty part between two commas is kept,
// but a comma at the very end adds nothing.
std::vector<std::string> Split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

// For "de" this is the catalogue directory followed by /de/gen_bootmenu_dynamic.msg.
std::string CatalogueFile(const std::string& code) {
  return std::string(VELMORA_CATALOGUE_DIR) + "/" + code + "/gen_bootmenu_dynamic.msg";
}

// Texts whose exact form other code relies on: tabs between caption,
// accelerator and help, the hot-key mark, placeholders, trailing blanks.
struct QuotedText {
  uint32_t index;
  std::u16string text;
};

// The forms with braces are patterns to be filled in later. Read as a choice, the remaining
// countdown gives nothing for 0, "1 second" for 1 and "5 seconds" for 5. The table must hold them
// unexpanded, with separators and line breaks intact.
const QuotedText kQuoted[] = {
    {Msg::LanguageName, u"English US"},
    {Msg::PasswordIncorrect, u"The password is incorrect. Access is denied."},
    {Msg::NorrowZonePasswordPrompt,
     u"Velmora Norrow Zone is password-protected. Please enter the password."},
    {Msg::KernelCommandLinePrompt, u"Enter Linux kernel command line:"},
    {Msg::TurnOffMachine, u"Turn Off Machine\tCtrl+F4\tSwitch off your Machine"},
    {Msg::ButtonOk, u"O\u2382K"},
    {Msg::ButtonIgnoreAll, u"Ignore \u2382All"},
    {Msg::MenuProperties, u"Propert\u2382ies\t\tDisplay the properties of the selected item."},
    {Msg::MenuGroupBy, u"\u2382Group by\t\tGroup items by"},
    {Msg::RemainingCountdown, u"Remaining: {0, choice, 0#|1#1 second|1<{0} seconds}"},
    {Msg::ErrorMessagePattern, u"{0, choice, 0#|0<{5}{1}: }{2}</bold>{3, choice, 0#|0<\n\n{4}}"},
    {Msg::InternalErrorPattern, u"Internal error: {0} {1, choice, 0#|0<({2})}"},
    {Msg::GetValueFailed, u"Failed to get value of type '{0}' from value {1}('{2}')."},
    {Msg::ErrorCodeLabel, u"Error code: "},
    {Msg::SizeUnitBytes, u" bytes"},
    {Msg::SizeUnitGB, u" GB"},
    {Msg::FileEndOfFile, u"End of file has been encountered."},
    {Msg::FileRecoverFailed, u"Failed to recover the file (folder)."},
    {Msg::EndOfFileReached, u"The end of the file has been reached."},
    {Msg::ViewSmallIcons, u"Small Icons"},
    {Msg::EmptyListText, u"There are no items to show in this view."},
    {Msg::MoveLineHelp, u"Moves the selected line up or down in the list."},
    {0, u""},
    {1499, u""},
};

// Settings are stored as byte strings and read with copyBytes, unlike the UTF-16 texts above,
// which are read with copyText.
struct ByteSetting {
  uint32_t index;
  const char* english;
};

const ByteSetting kEnglishSettings[] = {
    {262, "windows-1252"}, {263, "windows-850"}, {264, "en-US"},  {845, "1"},
    {863, "0x0409"},       {1339, "en_US"},      {1340, "en-US"}, {1491, "iso10646-1,iso8859-1"},
};

TEST(BuiltinCatalogueTest, HoldsTheQuotedTextsAtTheirIndexes) {
  const CatalogueTable builtin = BuiltinCatalogue();
  // An assertion, not an expectation: entries are looked up only in a table that passed its check.
  ASSERT_EQ(CatalogueTable::Check(builtin.bytes(), builtin.size()), CatalogueTable::Verdict::Ok);
  for (const QuotedText& quoted : kQuoted) {
    EXPECT_EQ(builtin.copyText(quoted.index), quoted.text) << "entry " << quoted.index;
  }
  for (const ByteSetting& setting : kEnglishSettings) {
    EXPECT_EQ(builtin.copyBytes(setting.index), setting.english) << "entry " << setting.index;
  }
}

TEST(BuiltinCatalogueTest, IsWhatTheEnglishSourceSays) {
  MakeCatalogue::Catalogue catalogue;
  std::string error;
  const std::string source = ReadText(VELMORA_SOURCE_DIR "/resources/catalogue/en.txt");
  // A missing source reads as empty text, so it is caught here and not blamed on the parser.
  ASSERT_FALSE(source.empty());
  ASSERT_TRUE(MakeCatalogue::ParseSource(source, "en.txt", catalogue, error)) << error;
  // The source is built again with the same tool functions and compared byte for byte with the
  // table compiled in. A changed source with an outdated built-in table fails here.
  const std::vector<unsigned char> expected = MakeCatalogue::BuildCatalogue(catalogue);
  const CatalogueTable builtin = BuiltinCatalogue();
  EXPECT_EQ(std::vector<unsigned char>(builtin.bytes(), builtin.bytes() + builtin.size()),
            expected);
}

TEST(ArchiveLayoutTest, LocaleListAndEmptyFallbackCatalogue) {
  // The whole text is compared, so the order of the codes matters and a line break at the end
  // would fail.
  EXPECT_EQ(ReadText(std::string(VELMORA_CATALOGUE_DIR) + "/locales"),
            "en,bg,cs,da,de,es,fr,ko,id,it,hu,ms,nl,ja,nb,pl,pt,pt_BR,ru,fi,sr,sv,tr,zh,zh_TW");
  std::ifstream fallback(std::string(VELMORA_CATALOGUE_DIR) + "/gen_bootmenu_dynamic.msg",
                         std::ios::binary);
  // Separates an empty file from a missing one: the fallback has to exist, and only then is its
  // first read expected to hit the end.
  ASSERT_TRUE(fallback.good());
  EXPECT_EQ(fallback.peek(), std::ifstream::traits_type::eof());
  // English is built in: no folder of its own.
  EXPECT_FALSE(std::ifstream(CatalogueFile("en")).good());
}

TEST(ArchiveLayoutTest, EveryShippedLanguageIsOnTheLocaleList) {
  // Commas at both ends let the search below match whole codes. Searching for ",pt," finds "pt"
  // but can't be satisfied by "pt_BR", and the first and last codes match like the others.
  const std::string locales = "," + ReadText(std::string(VELMORA_CATALOGUE_DIR) + "/locales") + ",";
  const std::vector<std::string> languages = Split(VELMORA_CATALOGUE_LANGUAGES);
  // With an empty language list the loop below would check nothing and pass.
  ASSERT_GE(languages.size(), 3u);
  for (const std::string& code : languages) {
    EXPECT_NE(locales.find("," + code + ","), std::string::npos) << code;
  }
}

// What one language's catalogue must say about itself. The settings are compared as text, so
// "0x040c" with an upper-case C would not match.
struct Translation {
  const char* code;
  std::u16string name;
  const char* localeId;
  const char* windowsLanguageId;
  const char* dosCodePage;
  const char* pluralRuleKind;
};

// googletest finds this through the namespace of its argument, so it has to stay next to the type.
// Failures then name the language code instead of dumping the raw struct.
void PrintTo(const Translation& t, std::ostream* out) { *out << t.code; }

class TranslatedCatalogueTest : public ::testing::TestWithParam<Translation> {};

TEST_P(TranslatedCatalogueTest, IsCompleteTranslatedAndFallsBackToEnglish) {
  const std::vector<unsigned char> file = ReadFile(CatalogueFile(GetParam().code));
  ASSERT_EQ(CatalogueTable::Check(file.data(), file.size()), CatalogueTable::Verdict::Ok)
      << GetParam().code;
  // Built only after the check above accepted the bytes. The length is narrowed to 32 bits, the
  // size type the table takes.
  const CatalogueTable table(file.data(), uint32_t(file.size()));
  const CatalogueTable builtin = BuiltinCatalogue();
  EXPECT_TRUE(table.textsAligned());
  EXPECT_EQ(table.copyText(Msg::LanguageName), GetParam().name);
  EXPECT_EQ(table.copyBytes(Msg::LocaleId), GetParam().localeId);
  EXPECT_EQ(table.copyBytes(Msg::WindowsLanguageId), GetParam().windowsLanguageId);
  EXPECT_EQ(table.copyBytes(Msg::PluralRuleKind), GetParam().pluralRuleKind);
  EXPECT_EQ(table.copyBytes(Msg::DosCodePage), GetParam().dosCodePage);
  // Translated captions differ from the English ones...
  EXPECT_NE(table.copyText(Msg::ButtonCancel), builtin.copyText(Msg::ButtonCancel));
  // An entry left in English would equal the built-in text, so these two comparisons catch a
  // catalogue that was filled but not translated.
  EXPECT_NE(table.copyText(Msg::PasswordIncorrect), builtin.copyText(Msg::PasswordIncorrect));
  // ...and keep the structure code relies on.
  EXPECT_NE(table.copyText(Msg::ButtonCancel).find(u'\u2382'), std::u16string::npos);
  // The countdown keeps its nothing-at-zero choice.
  EXPECT_NE(table.copyText(Msg::RemainingCountdown).find(u"{0, choice, 0#|"), std::u16string::npos);
  const std::u16string turnOff = table.copyText(Msg::TurnOffMachine);
  // Caption and help may be translated freely, but the search includes both tabs, so the
  // accelerator has to remain the middle field.
  EXPECT_NE(turnOff.find(u"\tCtrl+F4\t"), std::u16string::npos);
  // The pattern has no words and keeps the English form.
  EXPECT_EQ(table.copyText(Msg::ErrorMessagePattern), builtin.copyText(Msg::ErrorMessagePattern));
}

// Russian picks the form by the last digits: 1 and 21 share one, 2 to 4 take another, and 5 to 20
// a third. A choice between one and many can't express that, so the pattern uses "concord".
TEST(RussianCatalogueTest, CountsWithThreePluralForms) {
  const std::vector<unsigned char> file = ReadFile(CatalogueFile("ru"));
  ASSERT_EQ(CatalogueTable::Check(file.data(), file.size()), CatalogueTable::Verdict::Ok);
  const CatalogueTable table(file.data(), uint32_t(file.size()));
  // The searched text covers the start of the pattern through its first form and the separator
  // after it.
  EXPECT_NE(table.copyText(Msg::RevertingCountdown)
                .find(u"{0, concord, 0#{0} \u0441\u0435\u043a\u0443\u043d\u0434\u0443|"),
            std::u16string::npos);
}

// One run of the test for each row. A language added to the build needs a row here as well, since
// the locale list test looks only at its code and not at its catalogue.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedCatalogueTest,
                         ::testing::Values(
                             Translation{"de", u"Deutsch", "de_DE", "0x0407", "windows-850", "1"},
                             Translation{"fr", u"Fran\u00e7ais", "fr_FR", "0x040c", "windows-850", "1"},
                             Translation{"es", u"Espa\u00f1ol", "es_ES", "0x0c0a", "windows-850", "1"},
                             Translation{"it", u"Italiano", "it_IT", "0x0410", "windows-850", "1"},
                             Translation{"nl", u"Nederlands", "nl_NL", "0x0413", "windows-850", "1"},
                             Translation{"ru", u"\u0420\u0443\u0441\u0441\u043a\u0438\u0439", "ru_RU",
                                         "0x0419", "windows-866", "0"}),
                         [](const ::testing::TestParamInfo<Translation>& info) {
                           // The code becomes the last part of the test name, as in ".../de".
                           // googletest accepts only letters, digits and underscores there, and
                           // the names must be unique.
                           return std::string(info.param.code);
                         });

}  // namespace
}  // namespace Common
