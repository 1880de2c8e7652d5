#include "fox_supp/shell/xml/ShellMenuReader.h"

#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/xml/MenuFileLimits.h"

namespace {

// The kinds of the window's standard entry sets.
enum : vfx::FXuint { kToolbarEntries = 0, kViewEntries = 1 };

FX::FXWindow* addEntry(FXKShellWindow* window, FX::FXWindow* menu, const ItemRecord& record) {
  if (!takeFromLimits(window, MenuFileLimits::ENTRIES)) return nullptr;
  return window->addMenuEntry(menu, record);
}

// The receiver of the element's children, as the element asks; none when
// the children are not to be read.
FX::FXWindow* openMenu(FX::FXWindow* menu, const XmlNode& element, bool root, FXKShellWindow* window) {
  if (root) return menu;
  const bool standard = XMLElement::hasAttribute(element, "standard");
  if (menu) {
    if (standard)
      return addStandardEntriesByName(window, menu, XMLElement::getNarrowAttribute(element, "standard", ""));
    ItemRecord record;
    readMenuItem(window, element, record);
    if (!takeFromLimits(window, MenuFileLimits::ENTRIES)) return nullptr;
    return window->addMenuCascade(menu, record);
  }
  // A menu bar's title; a standard set has nothing to hang from here.
  if (standard || !takeFromLimits(window, MenuFileLimits::ENTRIES)) return nullptr;
  return window->addMenuTitle(XMLElement::getTextAttribute(element, "title", vfx::FXWString()));
}

}  // namespace

bool buildItemMenu(FXKShellWindow* window, FX::FXWindow* menu, const XmlNode* element, bool root) {
  if (!element) return false;
  return buildShellMenu(menu, element, root, window);
}

bool buildShellMenu(FX::FXWindow* menu, const XmlNode* element, bool root, FXKShellWindow* window) {
  if (!element || element->Name != "dmx:menu" || !window) return false;
  FX::FXWindow* receiver = openMenu(menu, *element, root, window);
  if (!receiver) return true;

  bool afterSeparator = true;
  for (const std::unique_ptr<XmlNode>& child : element->Children) {
    const std::string& name = child->Name;
    if (name == "dmx:menu") {
      if (buildShellMenu(receiver, child.get(), false, window)) afterSeparator = false;
    } else if (name == "dmx:item") {
      if (XMLElement::hasAttribute(*child, "standard")) {
        addStandardEntriesByName(window, receiver, XMLElement::getNarrowAttribute(*child, "standard", ""));
      } else {
        ItemRecord record;
        readMenuItem(window, *child, record);
        addEntry(window, receiver, record);
      }
      afterSeparator = false;
    } else if (name == "separator") {
      // A record without a verb: the window adds a separator when the pane
      // holds an entry already.
      if (!afterSeparator && vfx::fxhasentry(window->getMenuPane(receiver))) addEntry(window, receiver, ItemRecord());
      afterSeparator = true;
    }
  }
  return true;
}

FX::FXWindow* addStandardEntriesByName(FXKShellWindow* window, FX::FXWindow* menu, const std::string& value) {
  if (!window) return nullptr;
  if (value == "dmx:toolbar") return window->addStandardItems(menu, kToolbarEntries);
  if (value == "iconview") return window->addStandardItems(menu, kViewEntries);
  return nullptr;
}
