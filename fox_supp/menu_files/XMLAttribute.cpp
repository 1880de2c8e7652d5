/*
 * Creates, reads and deletes heap-allocated views that refer to a string in the element's
 * attribute map, so the element must outlive its views.
 */
#include "fox_supp/menu_files/XMLAttribute.h"

#include "fox_supp/menu_files/XMLElement.h"

const vfx::FXWString& XMLAttribute::getText() {
  if (!text) text = std::make_unique<vfx::FXWString>(value);
  return *text;
}

FXuint XMLAttribute::getUInt() { return getText().getUnsignedValue(10); }

XMLAttribute* findAttributeValue(const XmlNode& element, const char* name) {
  auto found = element.Attributes.find(name);
  if (found == element.Attributes.end()) return nullptr;
  return new XMLAttribute(found->second);
}

void deleteAttributeValue(XMLAttribute* attribute) { delete attribute; }

FXuint parseFlagList(XMLAttribute& attribute, const FlagName* table) {
  // Narrowing comes first: a unit with a zero low byte empties the whole list, and the result is
  // then 0.
  return parseFlagList(XMLElement::toNarrow(attribute.value), table);
}
