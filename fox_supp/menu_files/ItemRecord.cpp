/*
 * Fills a menu item record from an element's attributes and children, passing the record's present
 * values as defaults so that absent ones survive.
 */
#include "fox_supp/menu_files/ItemRecord.h"

#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"

bool readMenuItem(FXKShellWindow*, const XmlNode& element, ItemRecord& record) {
  record.verb = XMLElement::getNarrowAttribute(element, "verb", record.verb);
  if (XMLElement::hasAttribute(element, "title"))
    record.title = XMLElement::getTextAttribute(element, "title", record.title);
  else if (const XmlNode* title = element.FindChild("title"))
    record.title = XMLElement::getText(*title);
  record.desc = XMLElement::getTextAttribute(element, "desc", record.desc);
  record.help = XMLElement::getTextAttribute(element, "help", record.help);
  struct IconSlot {
    const char16_t* type;
    std::string ItemRecord::*name;
  };
  static const IconSlot slots[] = {
      {u"small", &ItemRecord::iconSmall}, {u"medium", &ItemRecord::iconMedium}, {u"large", &ItemRecord::iconLarge}};
  // The member pointers let one loop fill the three icon names. A missing icon child leaves its
  // name alone, but a child without an href sets it to empty.
  for (const IconSlot& slot : slots) {
    if (const XmlNode* icon = XMLElement::findChild(element, "dmx:icon", "type", vfx::FXWString(slot.type)))
      record.*slot.name = XMLElement::getNarrowAttribute(*icon, "href", "");
  }
  // The default is 0 and not record.flags, so flags from an earlier read do not carry over.
  record.flags = XMLElement::getFlagsAttribute(element, "flags", itemFlagNames, 0);
  return true;
}
