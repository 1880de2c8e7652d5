// ItemProperties: the record of one item of a shell window.
//
// An item runs a verb and is told apart from the other items of that verb by
// its number; the pair (verb, number) names it from outside the window. Its
// other attributes are named properties, in wide text: the menu file's
// readers store every attribute of the item's element under its own name
// ("title", "desc", "help", "icon_small", "guid", "group", ...).
//
//   ItemProperties* item = window->createItem("linux", window->nextItemNumber());
//   item->set("title", u"Linux");
//   window->addItem(group, item);   // the window owns it from here on
#ifndef VELMORA_FOX_SUPP_SHELL_ITEMPROPERTIES_H
#define VELMORA_FOX_SUPP_SHELL_ITEMPROPERTIES_H

#include <map>
#include <string>

#include "platform/fox/vfx.h"

class ItemProperties {
public:
  /// A record with the properties "verb" (the verb widened byte by byte)
  /// and "id" (the number in decimal).
  ItemProperties(const std::string& verb, vfx::FXuint number);

  /// The property `key`, or `def` when the record has none.
  vfx::FXWString get(const std::string& key, const vfx::FXWString& def = vfx::FXWString()) const;
  /// The same narrowed to the low byte of each unit.
  std::string getNarrow(const std::string& key, const std::string& def = std::string()) const;
  /// Stores a property, replacing one of the same key.
  void set(const std::string& key, const vfx::FXWString& value);
  /// Stores an 8-bit value widened byte by byte.
  void setNarrow(const std::string& key, const std::string& value);
  /// Whether the record has the property `key`.
  bool has(const std::string& key) const { return properties.count(key) != 0; }

  /// Whether the record is the item (verb, number).
  bool names(const std::string& v, vfx::FXuint n) const { return number == n && verb == v; }

  std::string verb;       /// the item's key and the verb it runs
  vfx::FXuint number;     /// tells items of one verb apart
  std::map<std::string, vfx::FXWString> properties;
};

/// An 8-bit text widened byte by byte (each byte one unit, 0 to 255).
vfx::FXWString widenBytes(const std::string& text);

#endif
