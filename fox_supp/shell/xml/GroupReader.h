// The items of a shell window from the "group" elements of the menu file.
//
// A document-level group becomes a group of the main view with a header
// (readGroupHeader); each "dmx:item" in it becomes an ItemProperties record
// of the window holding every attribute of the element under its own name,
// and the texts and attributes of its children; an item carrying a
// "dmx:menu" gives its verb a menu pane of its own. A "template" element
// supplies item definitions by name.
//
//   XmlDocumentPtr doc(loadXmlDocument(file));
//   if (doc) window->loadGroup(*doc, "");   // every group
#ifndef VELMORA_FOX_SUPP_SHELL_XML_GROUPREADER_H
#define VELMORA_FOX_SUPP_SHELL_XML_GROUPREADER_H

#include <string>

#include "core/xml/xml_node.h"
#include "platform/fox/vfx.h"

class FXKTerminal;
class FXKBrowserViewGroup;
class FXKShellWindow;
struct ItemRecord;
struct XmlDocument;

/// Groups of the document element's children: the first "group" whose
/// "name" is `name`, or with an empty name every "group" in document order.
/// False when no group was read.
bool loadGroups(FXKShellWindow* window, const XmlDocument& document, const std::string& name);

/// False without an element; else readGroup.
bool readGroupElement(FXKShellWindow* window, FXKBrowserViewGroup* parent, const XmlNode* element, bool root);

/// Reads a "group" element's items (and nested groups) into `parent` (with
/// `root`), a group of its own header (at the document level), or no group.
/// False when the element is none or no "group".
bool readGroup(FXKBrowserViewGroup* parent, const XmlNode* element, bool root, FXKShellWindow* window);

/// One item element as a new record added to `group`: the seed's verb and
/// number, else the element's "verb" and "id". The view element, or none
/// when the item has no verb (then nothing is added).
FXKTerminal* readGroupItem(FXKShellWindow* window, FXKBrowserViewGroup* group, const XmlNode& element,
                                  const ItemRecord& seed);

/// An item made from the template of `name` (or, without a "template"
/// element, from the group named as `group`) in `group`, numbered anew.
FXKTerminal* instantiateTemplate(FXKShellWindow* window, FXKBrowserViewGroup* group, const XmlDocument& document,
                                        const std::string& name);

/// The verb's menu from an item's first "dmx:menu" child, replacing the
/// pane the verb had; nothing for an empty verb or no such child.
void readItemMenu(FXKShellWindow* window, const std::string& verb, const XmlNode& element);

#endif
