// The message catalogue: the module's own texts, 1500 numbered entries in the
// interface language.
//
// Code names a message by its index (core/common/message_ids.h gives the
// indexes names) and translateMessage returns the entry's text in the current
// table: the built-in English table until the resource layer announces
// another interface language, then that language's catalogue file. Texts are
// returned in place and stay valid until process exit, also after later
// language changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/message_catalogue_table.h"

namespace Common {

// The text of entry `index` in the current table. An index of 1500 or more
// gives an empty text. For the 8-bit entries use translateMessageBytes.
const char16_t* translateMessage(uint32_t index);

// The same address read as the NUL-terminated 8-bit setting that the byte
// entries (CatalogueByteEntries) hold, e.g. the DOS code page (263) and the
// locale id (1339).
const char* translateMessageBytes(uint32_t index);

// True when `text` lies inside the current table: at or after its start and
// less than its total size beyond it. Error records keep such texts by
// address instead of copying them.
bool IsCurrentCatalogueText(const char16_t* text);

// Language switching over the module-resource layer.
//
// The handler the resource layer calls after the interface language changed:
// loads that language's catalogue.
void onLanguageChanged();
// Loads "gen_bootmenu_dynamic.msg" of the current language from the module's
// resources and makes it current (see ApplyCatalogueFile).
void LoadLanguageCatalogue();
// Entry `index` in the catalogue of `language` (a language code), without
// changing the current table; the built-in English text when that language
// has no acceptable catalogue.
std::u16string GetMessageForLanguage(uint32_t index, const char* language);
// The codes of the "locales" resource, split at every ","; the piece after
// the last "," counts too. Empty when the resource is missing or empty.
std::vector<std::string> GetAvailableLanguages();
// The splitting rule of GetAvailableLanguages on the resource's bytes.
std::vector<std::string> SplitLanguageList(const char* text, size_t size);

// Table switching, the part of loading that works on bytes.
//
// Offers a loaded catalogue file. A file that passes CatalogueTable::Check is
// kept until exit and becomes the current table (its texts are laid out anew
// first if some start at odd positions); a rejected file is freed and the
// built-in table becomes current (tables loaded earlier stay readable).
// Returns whether the file was taken.
bool InstallCatalogue(std::unique_ptr<unsigned char[]> bytes, uint32_t size);
// What LoadLanguageCatalogue does with the resource it loaded: no file or an
// empty one (a language without a catalogue, English among them) makes the
// built-in table current; anything else goes through InstallCatalogue.
bool ApplyCatalogueFile(std::unique_ptr<unsigned char[]> bytes, uint32_t size);
void UseBuiltinCatalogue();

CatalogueTable BuiltinCatalogue();
CatalogueTable CurrentCatalogue();

}  // namespace Common
