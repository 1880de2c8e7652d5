#include "fox_supp/shell/xml/GroupReader.h"

#include <memory>

#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "browser_views/view/FXKBrowserViewItem.h"
#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/xml/MenuFileLimits.h"
#include "fox_supp/shell/xml/ShellMenuReader.h"
#include "fox_supp/shell/xml/readGroupHeader.h"

namespace {

// A name of the file's 8-bit vocabulary as the wide text an attribute holds.
vfx::FXWString widened(const std::string& name) {
  std::u16string units;
  units.reserve(name.size());
  for (unsigned char c : name) units.push_back(c);
  return vfx::FXWString(units);
}

const XmlNode* firstChild(const XmlNode& element, const char* name) {
  for (const std::unique_ptr<XmlNode>& child : element.Children)
    if (child->Name == name) return child.get();
  return nullptr;
}

// The child's texts and attributes into the record's properties.
void readItemChild(ItemProperties& record, const XmlNode& child) {
  const std::string& name = child.Name;
  if (name == "description") {
    record.set("desc", XMLElement::getText(child));
    return;
  }
  if (name == "icon") {
    const vfx::FXWString type = XMLElement::getTextAttribute(child, "type", vfx::FXWString());
    static const char* const kTypes[][2] = {{"small", "icon_small"}, {"large", "icon_large"}, {"extra", "icon_extra"}};
    for (const auto& t : kTypes)
      if (type == vfx::FXWString(t[0])) {
        record.set(t[1], XMLElement::getTextAttribute(child, "href", vfx::FXWString()));
        break;
      }
    return;
  }
  if (name == "title") record.set("title", XMLElement::getText(child));
  if (name == "help") record.set("help", XMLElement::getText(child));
  for (const auto& [attribute, value] : child.Attributes) record.set(name + ":" + attribute, vfx::FXWString(value));
}

// The group a document-level header element makes; none when the window
// holds as many groups from files as it takes.
bool openHeaderGroup(FXKShellWindow* window, const XmlNode& element, FXKBrowserViewGroup*& group) {
  const std::string key = XMLElement::getNarrowAttribute(element, "verb", "");
  if (!window->findGroup(key) && !takeFromLimits(window, MenuFileLimits::GROUPS)) return false;
  group = readGroupHeader(window, element);
  return true;
}

// The name a group of the main view was made under.
std::string nameOfGroup(FXKBrowserViewGroup* group) {
  const auto* category = dynamic_cast<const FXKShellCategoryGroup*>(group);
  return category ? category->getName() : std::string();
}

}  // namespace

bool loadGroups(FXKShellWindow* window, const XmlDocument& document, const std::string& name) {
  if (!window || !document.root) return false;
  MenuFileLoad load(window);
  const XmlNode& root = *document.root;
  if (!name.empty())
    return readGroupElement(window, nullptr, XMLElement::findChild(root, "group", "name", widened(name)), false);
  bool read = false;
  for (const std::unique_ptr<XmlNode>& child : root.Children)
    if (child->Name == "group" && readGroupElement(window, nullptr, child.get(), false)) read = true;
  return read;
}

bool readGroupElement(FXKShellWindow* window, FXKBrowserViewGroup* parent, const XmlNode* element, bool root) {
  if (!element) return false;
  return readGroup(parent, element, root, window);
}

bool readGroup(FXKBrowserViewGroup* parent, const XmlNode* element, bool root, FXKShellWindow* window) {
  if (!element || element->Name != "group" || !window) return false;
  // The receiving group: the parent for a root, a header of its own at the
  // document level; nested and "standard" groups put their items in none.
  FXKBrowserViewGroup* group = nullptr;
  if (root)
    group = parent;
  else if (!parent && !XMLElement::hasAttribute(*element, "standard") && !openHeaderGroup(window, *element, group))
    return false;

  const ItemRecord noSeed;
  bool afterSeparator = true;
  for (const std::unique_ptr<XmlNode>& child : element->Children) {
    const std::string& name = child->Name;
    if (name == "group") {
      if (readGroup(group, child.get(), false, window)) afterSeparator = false;
    } else if (name == "dmx:item") {
      if (!XMLElement::hasAttribute(*child, "standard")) readGroupItem(window, group, *child, noSeed);
      afterSeparator = false;
    } else if (name == "separator") {
      // Read as an item: it adds one only when it carries a verb.
      if (!afterSeparator) readGroupItem(window, group, *child, noSeed);
      afterSeparator = true;
    }
  }
  return true;
}

void readItemMenu(FXKShellWindow* window, const std::string& verb, const XmlNode& element) {
  const XmlNode* menu = firstChild(element, "dmx:menu");
  // An item without a verb is never added, so a menu for it would be
  // nobody's.
  if (!menu || verb.empty()) return;
  FX::FXMenuPane* pane = window->createVerbMenu(verb);
  buildItemMenu(window, pane, menu, true);
}

FXKTerminal* readGroupItem(FXKShellWindow* window, FXKBrowserViewGroup* group, const XmlNode& element,
                                  const ItemRecord& seed) {
  if (!window) return nullptr;
  const std::string verb = seed.verb.empty() ? XMLElement::getNarrowAttribute(element, "verb", "") : seed.verb;
  const vfx::FXuint number = seed.number ? seed.number : XMLElement::getUIntAttribute(element, "id", 0);
  // Nothing of an item without a verb reaches the window: no record, no menu.
  if (verb.empty()) return nullptr;
  // A full window takes no new (verb, number), yet still lets an item
  // replace one of the same pair.
  if (window->getItems().size() >= MenuFileLimits::MAX_ITEMS && !window->findItem(verb, number)) {
    if (MenuFileLimits* limits = menuFileLimits(window)) limits->skip(MenuFileLimits::ITEMS);
    return nullptr;
  }

  readItemMenu(window, verb, element);
  std::unique_ptr<ItemProperties> record(window->createItem(verb, number));
  if (!record) return nullptr;
  for (const auto& [name, value] : element.Attributes) record->set(name, vfx::FXWString(value));
  for (const std::unique_ptr<XmlNode>& child : element.Children) readItemChild(*record, *child);
  return window->addNamedItem(group, record.release());
}

FXKTerminal* instantiateTemplate(FXKShellWindow* window, FXKBrowserViewGroup* group, const XmlDocument& document,
                                        const std::string& name) {
  if (!window || !document.root) return nullptr;
  MenuFileLoad load(window);
  const XmlNode& root = *document.root;
  const XmlNode* item = nullptr;
  if (const XmlNode* templates = firstChild(root, "template"))
    item = XMLElement::findChild(*templates, "dmx:item", "name", widened(name));
  else
    item = XMLElement::findChild(root, "group", "name", widened(nameOfGroup(group)));
  if (!item) return nullptr;
  ItemRecord seed;
  seed.number = window->nextItemNumber();
  return readGroupItem(window, group, *item, seed);
}
