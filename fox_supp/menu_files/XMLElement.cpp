/*
 * Reads text, names, numbers and flags from parsed elements. The typed attribute readers take a
 * temporary view, convert its value, and fall back to the caller's default when there is no view.
 * Results are returned by value, so they do not depend on the view, which is deleted on return.
 */
#include "fox_supp/menu_files/XMLElement.h"

#include <memory>

#include "fox_supp/menu_files/XMLAttribute.h"

namespace XMLElement {

namespace {

struct AttributeDeleter {
  // Sends the view back through the function paired with findAttributeValue, on every return path
  // of a reader.
  void operator()(XMLAttribute* attribute) const { deleteAttributeValue(attribute); }
};
using AttributeView = std::unique_ptr<XMLAttribute, AttributeDeleter>;

AttributeView view(const XmlNode& element, const char* name) {
  return AttributeView(findAttributeValue(element, name));
}

}  // namespace

vfx::FXWString getText(const XmlNode& element) {
  vfx::FXWString text;
  for (const std::u16string& piece : element.Text)
    text.append(reinterpret_cast<const UChar*>(piece.data()), static_cast<int32_t>(piece.size()));
  return text;
}

const XmlNode* findChild(const XmlNode& element, const char* tag, const char* attribute,
                         const vfx::FXWString& value) {
  for (const auto& child : element.Children) {
    if (child->Name != tag) continue;
    auto found = child->Attributes.find(attribute);
    if (found == child->Attributes.end()) continue;
    const std::u16string& held = found->second;
    // The lengths must agree before the units are compared, so a value that only begins with the
    // wanted text does not match and the comparison stays inside the held string.
    if (static_cast<int32_t>(held.size()) == value.length() &&
        value.compare(reinterpret_cast<const UChar*>(held.data()), value.length()) == 0)
      return child.get();
  }
  return nullptr;
}

vfx::FXWString getTextAttribute(const XmlNode& element, const char* name, const vfx::FXWString& defaultValue) {
  AttributeView attribute = view(element, name);
  return attribute ? attribute->getText() : defaultValue;
}

std::string getNarrowAttribute(const XmlNode& element, const char* name, const std::string& defaultValue) {
  AttributeView attribute = view(element, name);
  if (!attribute) return defaultValue;
  std::string narrow = toNarrow(attribute->value);
  // An empty result from a non-empty value means that toNarrow met a zero low byte, so the default
  // applies. An attribute that is really empty is returned as an empty string.
  if (narrow.empty() && !attribute->value.empty()) return defaultValue;
  return narrow;
}

FXuint getUIntAttribute(const XmlNode& element, const char* name, FXuint defaultValue) {
  AttributeView attribute = view(element, name);
  return attribute ? attribute->getUInt() : defaultValue;
}

FXuint getFlagsAttribute(const XmlNode& element, const char* name, const FlagName* table, FXuint defaultValue) {
  AttributeView attribute = view(element, name);
  return attribute ? parseFlagList(*attribute, table) : defaultValue;
}

bool hasAttribute(const XmlNode& element, const char* name) {
  return element.Attributes.find(name) != element.Attributes.end();
}

std::string toNarrow(const std::u16string& value) {
  std::string narrow;
  narrow.reserve(value.size());
  for (char16_t unit : value) {
    // Only the low byte survives: U+0141 becomes 0x41, "A", while U+0100 becomes 0 and discards
    // everything gathered so far.
    const char byte = static_cast<char>(unit & 0xff);
    if (byte == '\0') return std::string();
    narrow.push_back(byte);
  }
  return narrow;
}

}  // namespace XMLElement
