// XMLAttribute: a short-lived view of one attribute value of a menu-file
// element, made by the element accessors and deleted before they return.
//
// The value stays in the element's attribute map; the wide copy is made the
// first time the text is asked for, and kept for the view's life.
//
//   XMLAttribute* view = findAttributeValue(element, "flags");
//   if (view) flags = parseFlagList(*view, itemFlagNames);
//   deleteAttributeValue(view);
#ifndef VELMORA_FOX_SUPP_MENU_FILES_XMLATTRIBUTE_H
#define VELMORA_FOX_SUPP_MENU_FILES_XMLATTRIBUTE_H

#include <memory>
#include <string>

#include "core/xml/xml_node.h"
#include "fox_supp/menu_files/FlagName.h"
#include "platform/fox/vfx.h"

class XMLAttribute {
public:
  explicit XMLAttribute(const std::u16string& value) : value(value) {}
  XMLAttribute(const XMLAttribute&) = delete;
  XMLAttribute& operator=(const XMLAttribute&) = delete;

  /// The wide copy of the value, made on first use.
  const vfx::FXWString& getText();

  /// The value as an unsigned decimal number (the library's reading of a
  /// number: digits up to the first other character, saturating at
  /// 4294967295; no digits give 0).
  FXuint getUInt();

  /// The value in the element's attribute map.
  const std::u16string& value;
  /// The wide copy; none until getText.
  std::unique_ptr<vfx::FXWString> text;
};

/// A view of the attribute `name` of `element`, or null when it has none.
XMLAttribute* findAttributeValue(const XmlNode& element, const char* name);

/// Deletes the view's copy, then the view; nothing for null.
void deleteAttributeValue(XMLAttribute* attribute);

/// The OR of the values of the names in the view's value (see FlagName.h).
FXuint parseFlagList(XMLAttribute& attribute, const FlagName* table);

#endif
