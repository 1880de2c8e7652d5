// The catalogue's side of the interface language: following the resource
// layer's language changes, looking one text up in another language, and the
// list of languages the module ships.
#include "core/common/message_catalogue.h"
#include "core/common/module_resources.h"
#include "platform/resource/resource_api.h"

namespace Common {

namespace {

constexpr char16_t kCatalogueName[] = u"gen_bootmenu_dynamic.msg";
constexpr char16_t kLanguageListName[] = u"locales";

}  // namespace

void onLanguageChanged() { LoadLanguageCatalogue(); }

void LoadLanguageCatalogue() {
  uint32_t size = 0;
  std::unique_ptr<unsigned char[]> bytes = LoadResourceFile(kCatalogueName, &size);
  // Null bytes with size 0 is the form ApplyCatalogueFile takes as "no catalogue", which makes the
  // built-in table current.
  if (!bytes) size = 0;
  ApplyCatalogueFile(std::move(bytes), size);
}

std::u16string GetMessageForLanguage(uint32_t index, const char* language) {
  // copyText does not test the index: one past the end would take text bytes for an offset word.
  if (index >= CatalogueEntryCount) return std::u16string();
  if (ResourceApi::ModuleHandle module = GetResourceModule()) {
    uint32_t size = 0;
    std::unique_ptr<unsigned char[]> bytes(
        ResourceApi::LoadFile(module, kCatalogueName, language, &size));
    // Check has to pass before copyText may follow the file's offsets. The text is returned as a
    // copy because the loaded bytes are freed on leaving this block.
    if (bytes && CatalogueTable::Check(bytes.get(), size) == CatalogueTable::Verdict::Ok)
      return CatalogueTable(bytes.get(), size).copyText(index);
  }
  return BuiltinCatalogue().copyText(index);
}

std::vector<std::string> GetAvailableLanguages() {
  uint32_t size = 0;
  std::unique_ptr<unsigned char[]> bytes = LoadResourceFile(kLanguageListName, &size);
  if (!bytes) return {};
  return SplitLanguageList(reinterpret_cast<const char*>(bytes.get()), size);
}

std::vector<std::string> SplitLanguageList(const char* text, size_t size) {
  std::vector<std::string> codes;
  if (text == nullptr || size == 0) return codes;
  std::string code;
  for (size_t at = 0; at < size; ++at) {
    if (text[at] == ',') {
      codes.push_back(code);
      code.clear();
    } else {
      // Everything but a comma is kept, so spaces and line breaks become part of the code.
      code.push_back(text[at]);
    }
  }
  // Runs even when the last piece is empty: "en,de," gives "en", "de" and "".
  codes.push_back(code);
  return codes;
}

}  // namespace Common
