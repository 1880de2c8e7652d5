// The language list of the menu's footer: the language passed to the booted
// system as "lang=", not the menu's own language.
#pragma once

#include <string>
#include <vector>

// One entry of the list: the language's name in its own language (its
// catalogue's entry 843) and its code. The code stays with the name, so two
// languages of one name keep their own codes when picked.
struct LanguageChoice {
  std::u16string name;
  std::string code;
};

// One entry per code of the module's language list, in its order.
std::vector<LanguageChoice> languageDisplayNames();

// What the list shows: the chosen language once one is picked, before that
// the name of the current interface language.
std::u16string shownLanguageName();

// The user picked `choice` in the list; an entry without a name chooses
// nothing.
void chooseLanguage(const LanguageChoice& choice);
