// What a settings store holds, as plain maps a test can compare.
#ifndef TESTS_PLATFORM_FOX_FOX_TEST_SETTINGS_H
#define TESTS_PLATFORM_FOX_FOX_TEST_SETTINGS_H

#include <map>
#include <string>

#include "platform/fox/vfx.h"

namespace vfx_test {

/// Section name → key → value.
using SettingsEntries = std::map<std::string, std::map<std::string, std::string>>;

inline SettingsEntries entriesOf(FX::FXSettings& store) {
  SettingsEntries entries;
  for (FXint s = store.first(); s < store.size(); s = store.next(s)) {
    FX::FXStringDict* section = store.data(s);
    auto& out = entries[store.key(s)];
    for (FXint e = section->first(); e < section->size(); e = section->next(e))
      out[section->key(e)] = section->data(e);
  }
  return entries;
}

}  // namespace vfx_test

#endif
