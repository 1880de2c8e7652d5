/*
 * Keeps an item's attributes in a map of wide texts, to which 8-bit values are widened on the way
 * in and from which they are narrowed on the way out.
 */
#include "fox_supp/shell/ItemProperties.h"

vfx::FXWString widenBytes(const std::string& text) {
  vfx::FXWString wide;
  // Unsigned, so that byte 0xE9 becomes 0x00E9 and is not sign-extended to 0xFFE9.
  for (unsigned char byte : text) wide.append(static_cast<char16_t>(byte));
  return wide;
}

ItemProperties::ItemProperties(const std::string& v, vfx::FXuint n) : verb(v), number(n) {
  setNarrow("verb", verb);
  setNarrow("id", std::to_string(number));
}

vfx::FXWString ItemProperties::get(const std::string& key, const vfx::FXWString& def) const {
  auto found = properties.find(key);
  return found == properties.end() ? def : found->second;
}

std::string ItemProperties::getNarrow(const std::string& key, const std::string& def) const {
  auto found = properties.find(key);
  return found == properties.end() ? def : found->second.extract();
}

void ItemProperties::set(const std::string& key, const vfx::FXWString& value) { properties[key] = value; }

void ItemProperties::setNarrow(const std::string& key, const std::string& value) {
  properties[key] = widenBytes(value);
}
