// The menu of a shell item: a "dmx:menu" child of an item of the menu file,
// built into the menu pane the shell window keeps for the item's verb.
//
// Each "dmx:item" becomes a command of the window's verb core, each nested
// "dmx:menu" a cascade with a pane of its own, each "separator" a separator
// (a leading one and the second of two adjacent ones add nothing), and a
// "standard" entry one of the window's standard entry sets.
//
//   FX::FXMenuPane* pane = window->createVerbMenu(verb);
//   buildItemMenu(window, pane, menuElement, true);
#ifndef VELMORA_FOX_SUPP_SHELL_XML_SHELLMENUREADER_H
#define VELMORA_FOX_SUPP_SHELL_XML_SHELLMENUREADER_H

#include <string>

#include "core/xml/xml_node.h"
#include "platform/fox/vfx.h"

class FXKShellWindow;

/// False without an element; else buildShellMenu.
bool buildItemMenu(FXKShellWindow* window, FX::FXWindow* menu, const XmlNode* element, bool root);

/// Builds the entries of a "dmx:menu" element into `menu` (a menu title, a
/// cascade or a pane of the window, or none). With `root` the children go
/// straight into `menu`; without it the element first becomes a cascade of
/// `menu` (a title of the window's menu bar when there is no `menu`). False
/// when the element is none or no "dmx:menu".
bool buildShellMenu(FX::FXWindow* menu, const XmlNode* element, bool root, FXKShellWindow* window);

/// The window's standard entry set named `value` added to `menu`:
/// "dmx:toolbar" the tool bars' cascade (answered), "iconview" the view
/// styles' entries (none answered); any other value adds nothing.
FX::FXWindow* addStandardEntriesByName(FXKShellWindow* window, FX::FXWindow* menu, const std::string& value);

#endif
