// ItemRecord: one menu entry as the menu file describes it, on its way from
// the file to the shell window (which calls it a menu entry definition), and
// the seed of a shell item.
//
//   ItemRecord record;
//   readMenuItem(window, element, record);
//   window->addMenuEntry(pane, record);
#ifndef VELMORA_FOX_SUPP_MENU_FILES_ITEMRECORD_H
#define VELMORA_FOX_SUPP_MENU_FILES_ITEMRECORD_H

#include <string>

#include "core/xml/xml_node.h"
#include "platform/fox/vfx.h"

class FXKShellWindow;

struct ItemRecord {
  std::string verb;          /// the verb the entry runs; empty makes a separator
  FXuint number = 0;         /// item number; menus leave it 0
  vfx::FXWString title;      /// caption
  vfx::FXWString desc;       /// description
  vfx::FXWString help;       /// help text
  std::string iconSmall;     /// resource names of the entry's icons by size
  std::string iconMedium;
  std::string iconLarge;
  std::string iconExtra;     /// never read from a file
  FXuint flags = 0;          /// over itemFlagNames
  // Members go in reverse order: the icon names, then help, description,
  // title and verb.
};

/// Reads the attributes of a "dmx:item" or "dmx:menu" element into `record`,
/// which keeps its value for every attribute that is absent but "flags"
/// (0 when absent). A "title" attribute wins over a "title" child; the
/// first "dmx:icon" child of type "small", "medium" and "large" names that
/// icon. The window reads nothing here. Always true.
bool readMenuItem(FXKShellWindow* window, const XmlNode& element, ItemRecord& record);

#endif
