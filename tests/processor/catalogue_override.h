// Test support: runs a test under a catalogue that differs from the built-in
// English one in a few entries (another plural rule, locale or code page).
#ifndef VELMORA_TESTS_PROCESSOR_CATALOGUE_OVERRIDE_H
#define VELMORA_TESTS_PROCESSOR_CATALOGUE_OVERRIDE_H

#include "core/common/message_catalogue.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora_test {

// Installs a copy of the built-in catalogue with the given entries replaced
// while it lives; the built-in one is current again afterwards.
class CatalogueOverride {
public:
  CatalogueOverride(const std::map<uint32_t, std::u16string>& texts, const std::map<uint32_t, std::string>& bytes) {
    const Common::CatalogueTable builtin = Common::BuiltinCatalogue();
    std::vector<unsigned char> file(Common::CatalogueHeaderSize);
    std::vector<uint32_t> positions(Common::CatalogueEntryCount);
    for (uint32_t i = 0; i < Common::CatalogueEntryCount; ++i) {
      if (file.size() % 2)
        file.push_back(0);
      positions[i] = static_cast<uint32_t>(file.size());
      if (Common::IsCatalogueByteEntry(i)) {
        auto found = bytes.find(i);
        const std::string text = found != bytes.end() ? found->second : builtin.copyBytes(i);
        file.insert(file.end(), text.begin(), text.end());
        file.push_back(0);
      } else {
        auto found = texts.find(i);
        const std::u16string text = found != texts.end() ? found->second : builtin.copyText(i);
        for (char16_t unit : text) {
          file.push_back(static_cast<unsigned char>(unit & 0xFF));
          file.push_back(static_cast<unsigned char>(unit >> 8));
        }
        file.push_back(0);
        file.push_back(0);
      }
    }
    Put(file, 0, static_cast<uint32_t>(file.size()));
    Put(file, 4, Common::CatalogueEntryCount);
    for (uint32_t i = 0; i < Common::CatalogueEntryCount; ++i)
      Put(file, 8 + 4 * i, positions[i] - (8 + 4 * i));

    std::unique_ptr<unsigned char[]> owned(new unsigned char[file.size()]);
    std::memcpy(owned.get(), file.data(), file.size());
    m_installed = Common::InstallCatalogue(std::move(owned), static_cast<uint32_t>(file.size()));
  }
  ~CatalogueOverride() { Common::UseBuiltinCatalogue(); }
  CatalogueOverride(const CatalogueOverride&) = delete;
  CatalogueOverride& operator=(const CatalogueOverride&) = delete;

  bool installed() const { return m_installed; }

private:
  static void Put(std::vector<unsigned char>& file, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i)
      file[at + i] = static_cast<unsigned char>(value >> (8 * i));
  }

  bool m_installed = false;
};

} // namespace velmora_test

#endif
