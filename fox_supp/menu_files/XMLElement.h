// XMLElement: the readers of menu-file elements. They read an element of a
// parsed document and never change the tree.
//
// Values in the file are UTF-16. A value used as a name (a verb, a key, a
// resource name) keeps the low byte of each unit; a unit whose low byte is 0
// (U+0100, U+0200, ...) would put a NUL inside the name, so such a value
// reads as no name at all. Attributes that are absent take the caller's
// default, so no reader fails on one.
//
//   const XmlNode* icon = XMLElement::findChild(item, "dmx:icon", "type", "small");
//   std::string href = XMLElement::getNarrowAttribute(*icon, "href", "");
#ifndef VELMORA_FOX_SUPP_MENU_FILES_XMLELEMENT_H
#define VELMORA_FOX_SUPP_MENU_FILES_XMLELEMENT_H

#include <string>

#include "core/xml/xml_node.h"
#include "fox_supp/menu_files/FlagName.h"
#include "platform/fox/vfx.h"

namespace XMLElement {

/// All character data of the element in order: before, between and after
/// its child elements.
vfx::FXWString getText(const XmlNode& element);

/// The first child named `tag` whose attribute `attribute` holds exactly
/// `value`; null when none does (a child without the attribute never does).
const XmlNode* findChild(const XmlNode& element, const char* tag, const char* attribute,
                         const vfx::FXWString& value);

/// The attribute as text, or `defaultValue` when it is absent.
vfx::FXWString getTextAttribute(const XmlNode& element, const char* name, const vfx::FXWString& defaultValue);

/// The attribute as a name, or `defaultValue` when it is absent or its value
/// would hold a NUL.
std::string getNarrowAttribute(const XmlNode& element, const char* name, const std::string& defaultValue);

/// The attribute as an unsigned decimal number (saturating), or
/// `defaultValue` when it is absent.
FXuint getUIntAttribute(const XmlNode& element, const char* name, FXuint defaultValue);

/// The OR of the attribute's flag names over `table`, or `defaultValue` when
/// it is absent; a present but empty value gives 0.
FXuint getFlagsAttribute(const XmlNode& element, const char* name, const FlagName* table, FXuint defaultValue);

/// Whether the element has the attribute.
bool hasAttribute(const XmlNode& element, const char* name);

/// The low byte of each unit; empty when one of them is 0.
std::string toNarrow(const std::u16string& value);

}  // namespace XMLElement

#endif
