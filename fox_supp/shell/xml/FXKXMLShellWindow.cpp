/*
 * Fills a shell window's groups, items and default menu from a parsed menu document. On a reload
 * refresh it also matches the items to the entries of an outer browser: each entry reuses its
 * record, instantiates a template or gets a plain record, and records that no entry claimed are
 * removed.
 */
#include "fox_supp/shell/xml/FXKXMLShellWindow.h"

#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/xml/FXKXMLMenuCreator.h"
#include "fox_supp/shell/xml/GroupReader.h"

#include <memory>
#include <set>

// The null map with count 0 means no message handlers here; messages fall through to those of
// FXKShellWindow.
FXIMPLEMENT(FXKXMLShellWindow, FXKShellWindow, nullptr, 0)

FXKXMLShellWindow::FXKXMLShellWindow(FX::FXApp* app, const FXString& title, vfx::FXuint options, vfx::FXint x,
                                     vfx::FXint y, vfx::FXint width, vfx::FXint height, vfx::FXint padLeft,
                                     vfx::FXint padRight, vfx::FXint padTop, vfx::FXint padBottom,
                                     vfx::FXint hSpacing, vfx::FXint vSpacing)
    : FXKShellWindow(app, title, nullptr, nullptr, options, x, y, width, height, padLeft, padRight, padTop,
                     padBottom, hSpacing, vSpacing) {}

FXKXMLShellWindow::~FXKXMLShellWindow() = default;

XmlDocument* FXKXMLShellWindow::getDocument() { return nullptr; }

bool FXKXMLShellWindow::loadGroup(const XmlDocument& document, const std::string& name) {
  return loadGroups(this, document, name);
}

bool FXKXMLShellWindow::loadMenu(const XmlDocument& document, const std::string& name) {
  if (!document.root) return false;
  std::u16string wide(name.begin(), name.end());
  // Where char is signed, byte 0xE9 was copied as 0xFFE9; the cast cuts it back to 0x00E9, so
  // names beyond ASCII still match.
  for (char16_t& unit : wide) unit = static_cast<unsigned char>(unit);
  const XmlNode* menu = XMLElement::findChild(*document.root, "dmx:menu", "name", vfx::FXWString(wide));
  if (!menu) return false;
  MenuFileLoad load(this);
  // The pane is reset only after the lookup succeeded, so a wrong name cannot cost the window its
  // present menu.
  return FXKXMLMenuCreator::create(resetDefaultMenuPane(), this, getVerbProcessor(), menu);
}

void FXKXMLShellWindow::refresh(vfx::FXuint flags) {
  if (flags & REFRESH_RELOAD) {
    // Rebuilding comes first so that the browser refresh below sees the new items; that refresh
    // happens even without an outer browser.
    if (outerBrowserInUse()) rebuildItems();
    if (FXKShellBrowser* own = getBrowser()) own->refresh(FXKBrowser::REFRESH_ITEMS | FXKBrowser::REFRESH_SELECTABLE);
  }
  FXKShellWindow::refresh(flags);
}

namespace {

vfx::FXWString widened(const std::string& name) {
  std::u16string units;
  for (unsigned char c : name) units.push_back(c);
  return vfx::FXWString(units);
}

}  // namespace

void FXKXMLShellWindow::rebuildItems() {
  // Takes ownership of the document. Without one the function returns before collecting anything,
  // so existing items stay instead of being removed as stale.
  XmlDocumentPtr document(getDocument());
  FXKBrowser* outer = document && document->root ? outerBrowserInUse() : nullptr;
  if (!outer) return;
  std::unique_ptr<FXKChildIterator> entries(outer->getChildren(outer->getCurrentItem(), 0));
  if (!entries) return;

  MenuFileLoad load(this);
  std::set<ItemProperties*> stale;
  // Every record matched in the loop is struck from this set; whatever is left at the end has lost
  // its entry.
  collectOuterItems(stale);
  const XmlNode& root = *document->root;
  const XmlNode* templates = root.FindChild("template");
  for (; entries->isValid(); entries->next()) {
    FXKBrowserItem* entry = entries->current();
    const auto* counterpart = dynamic_cast<const FXKShellOuterItem*>(entry);
    if (!counterpart) continue;
    const std::string key = counterpart->getOuterKey();
    const std::string groupName = counterpart->getOuterGroupName().extract();
    // No group is made here: without one, a known record stays where it is and a new one goes in
    // ungrouped.
    FXKBrowserViewGroup* group = findGroup(groupName);

    ItemProperties* record = findItemByOuter(counterpart);
    if (record) {
      if (group) addNamedItem(group, record);
      stale.erase(record);
    } else if (group) {
      record = findItemOfElement(instantiateTemplate(this, group, *document, key));
    } else if (templates && !key.empty() && getItems().size() < MenuFileLimits::MAX_ITEMS) {
      record = createItem(key, nextItemNumber());
      // Only the menu comes from the template here; unlike instantiateTemplate, this path copies
      // none of its attributes.
      if (const XmlNode* item = XMLElement::findChild(*templates, "dmx:item", "name", widened(key)))
        readItemMenu(this, key, *item);
      addItem(nullptr, record);
    }
    if (!record) continue;
    record->setNarrow("group", groupName);
    record->set("guid", counterpart->getOuterGuid());
    setOuterItem(record, entry->clone());
  }
  for (ItemProperties* record : stale) removeItem(record);
  // Runs last because the removals above can empty a group.
  deleteEmptyGroups();
}
