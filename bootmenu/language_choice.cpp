/*
 * Builds the footer's list by asking each language's own catalogue for its name, and passes a pick
 * on to the run-wide choice that the kernel command line is later given.
 */
#include "bootmenu/language_choice.h"

#include "bootmenu/kernel_command_line.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

std::vector<LanguageChoice> languageDisplayNames() {
  std::vector<LanguageChoice> names;
  for (const std::string& code : Common::GetAvailableLanguages())
    names.push_back({Common::GetMessageForLanguage(Common::Msg::LanguageName, code.c_str()), code});
  return names;
}

std::u16string shownLanguageName() {
  if (!isLanguageUnchosen()) return getChosenLanguage();
  const char16_t* current = Common::translateMessage(Common::Msg::LanguageName);
  // A string must not be built from a null pointer, so a missing text becomes an empty name.
  return current ? std::u16string(current) : std::u16string();
}

void chooseLanguage(const LanguageChoice& choice) {
  if (choice.name.empty()) return;
  setChosenLanguage(choice.name, choice.code);
}
