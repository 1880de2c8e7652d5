/*
 * Turns a tree of dmx:menu elements into FOX menus. create sets up a creator for the length of one
 * call, and createMenu walks the children, calling itself for nested menus, createCommand for
 * plain items and addStandard for the window's ready-made sets. Submenus, commands and separators
 * each ask takeEntry first and are left out when it refuses. Widgets put under a parent that is
 * already realised are created at once.
 */
#include "fox_supp/shell/xml/FXKXMLMenuCreator.h"

#include "fox_supp/menu_files/FlagName.h"
#include "fox_supp/menu_files/XMLElement.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/xml/FXKOwnedMenus.h"
#include "fox_supp/shell/xml/MenuFileLimits.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"

namespace {

// The kinds of the shell window's standard entry sets.
enum : vfx::FXuint { kToolbarEntries = 0, kViewEntries = 1 };

constexpr vfx::FXColor kBlackIsClear = FXRGBA(0, 0, 0, 255);

// A window that is no shell window reaches takeFromLimits as null.
bool takeEntry(FXKXMLMenuCreator& creator) {
  return takeFromLimits(dynamic_cast<FXKShellWindow*>(creator.getWindow()), MenuFileLimits::ENTRIES);
}

// A submenu: a new pane, owned by the title or cascade it hangs from.
FX::FXMenuPane* openSubmenu(FX::FXComposite* parent, const XmlNode& child, bool menuBar,
                            FXKXMLMenuCreator& creator) {
  // Asked before anything is allocated, so a refusal leaves nothing behind; the caller then skips
  // the whole subtree.
  if (!takeEntry(creator)) return nullptr;
  // The window is the pane's owner in FOX's sense, but deleting the pane is left to the title or
  // cascade made below.
  auto* pane = new vfx::FXMenuPane(creator.getWindow(), 0);
  const FXString title = vfx::fxhotkeylabel(FXKXMLMenuCreator::getTitle(child));
  // A title gets no icon, so a dmx:icon in a menu directly under the menu bar has no effect.
  if (menuBar)
    new FXKOwnedMenuTitle(parent, title, nullptr, pane, vfx::MENU_TITLE_ENTRY);
  else
    new FXKOwnedMenuCascade(parent, title, FXKXMLMenuCreator::getIcon(creator, child), pane, vfx::MENU_CASCADE_ENTRY);
  // The parent may already be on the screen (a menu loaded again).
  if (parent->id()) parent->getLast()->create();
  return pane;
}

}  // namespace

FXKXMLMenuCreator::~FXKXMLMenuCreator() = default;

bool FXKXMLMenuCreator::create(FX::FXComposite* parent, FX::FXWindow* window, FXKVerbProcessor* verbProcessor,
                               const XmlNode* element) {
  // A null verb processor is let through: submenus, separators and standard sets are still built,
  // but createCommand makes no commands.
  if (!parent || !window) return false;
  FXKXMLMenuCreator creator(vfx::FXApp::of(window->getApp()), verbProcessor, window);
  return createMenu(parent, element, dynamic_cast<vfx::FXMenubar*>(parent) != nullptr, creator);
}

// True means that the element was a menu, not that entries were added: an empty dmx:menu also
// gives true.
bool FXKXMLMenuCreator::createMenu(FX::FXComposite* parent, const XmlNode* element, bool menuBar,
                                   FXKXMLMenuCreator& creator) {
  if (!element || element->Name != "dmx:menu" || !parent) return false;
  // Starts as true so that a leading separator is dropped. With entries that get built, the
  // children separator, item, separator, separator, item come out as item, separator, item.
  bool afterSeparator = true;
  for (const std::unique_ptr<XmlNode>& child : element->Children) {
    const std::string& name = child->Name;
    const bool standard = XMLElement::hasAttribute(*child, "standard");
    if (name == "dmx:menu") {
      bool built = false;
      if (!standard) {
        if (FX::FXMenuPane* pane = openSubmenu(parent, *child, menuBar, creator))
          built = createMenu(pane, child.get(), false, creator);
      } else if (addStandard(creator, parent, XMLElement::getNarrowAttribute(*child, "standard", ""))) {
        // A standard menu opens no pane: the window's set and then the element's own children go
        // straight into the parent. If the set's name is unknown, the children are skipped too.
        built = createMenu(parent, child.get(), false, creator);
      }
      if (built) afterSeparator = false;
    } else if (name == "dmx:item") {
      if (standard)
        addStandard(creator, parent, XMLElement::getNarrowAttribute(*child, "standard", ""));
      else
        createCommand(creator, parent, *child);
      afterSeparator = false;
    } else if (name == "separator") {
      FX::FXMenuPane* pane = fxmenupaneof(parent);
      // The parent must stand for a pane, which a menu bar does not, and the pane must already
      // have an entry. takeEntry comes last, so a dropped separator uses up none of the limit.
      if (!afterSeparator && pane && vfx::fxhasentry(pane) && takeEntry(creator)) {
        auto* separator = new vfx::FXMenuSeparator(pane, 0);
        if (pane->id()) separator->create();
      }
      afterSeparator = true;
    }
  }
  return true;
}

FX::FXMenuCommand* FXKXMLMenuCreator::createCommand(FXKXMLMenuCreator& creator, FX::FXComposite* parent,
                                                    const XmlNode& element) {
  FXKVerbProcessor* verbs = creator.getVerbProcessor();
  // A command directly under a menu bar has no pane to go into.
  FX::FXMenuPane* pane = fxmenupaneof(parent);
  if (!verbs || !pane || !takeEntry(creator)) return nullptr;

  const std::string verb = XMLElement::getNarrowAttribute(element, "verb", "");
  // An entry without a verb runs nothing: no verb is numbered for it.
  const Processor::VerbId id = verb.empty() ? 0 : verbs->getVerbId(verb);
  const vfx::FXuint flags = XMLElement::getFlagsAttribute(element, "flags", itemFlagNames, 0);
  vfx::FXuint options = vfx::MENU_ENTRY;
  if (flags & ITEM_DEFAULT) options |= vfx::MENU_ENTRY_DEFAULT;
  if (flags & ITEM_AUTOHIDE) options |= vfx::MENU_ENTRY_AUTOHIDE;

  // The target is the verb processor's core and the selector is the verb's number itself, so the
  // command does not depend on the creator, which is gone once create returns.
  auto* command = new vfx::FXMenuCommand(pane, vfx::fxhotkeylabel(getTitle(element)), getIcon(creator, element),
                                         verbs->getCore(), static_cast<FXSelector>(id), options);
  const vfx::FXWString help = XMLElement::getTextAttribute(element, "help", vfx::FXWString());
  command->setHelpText(help.toFXString());
  // The help text is the fallback: help="Open" without a tip attribute gives the tip "Open" as
  // well.
  command->setTipText(XMLElement::getTextAttribute(element, "tip", help).toFXString());

  FX::FXObject* target = nullptr;
  FXSelector selector = 0;
  // Just the yes or no of findTarget counts; target and selector merely receive its answer. With
  // ITEM_NO_BROWSER the lookup is not made and the command is never marked.
  if (!(flags & ITEM_NO_BROWSER) && !verbs->findTarget(id, target, selector)) vfx::fxsetviewcontrol(command, true);
  // A pane not yet realised creates its children along with itself; one that already is needs the
  // new command created here.
  if (pane->id()) command->create();
  return command;
}

// A title attribute wins over a title child even when it is empty. With neither, the title is
// empty.
vfx::FXWString FXKXMLMenuCreator::getTitle(const XmlNode& element) {
  if (XMLElement::hasAttribute(element, "title"))
    return XMLElement::getTextAttribute(element, "title", vfx::FXWString());
  const XmlNode* title = element.FindChild("title");
  return title ? XMLElement::getText(*title) : vfx::FXWString();
}

// Takes the dmx:icon child whose type is "small". A missing child, a missing href or a failed load
// gives null, and the entry is made without a picture.
FX::FXIcon* FXKXMLMenuCreator::getIcon(FXKXMLMenuCreator& creator, const XmlNode& element) {
  const XmlNode* icon = XMLElement::findChild(element, "dmx:icon", "type", vfx::FXWString("small"));
  if (!icon) return nullptr;
  const std::string name = XMLElement::getNarrowAttribute(*icon, "href", "");
  if (name.empty()) return nullptr;
  return creator.loadIcon(name.c_str(), 0, kBlackIsClear);
}

// Answers the parent as a sign of success, and null for a window of another type or an unknown
// name. createMenu relies on that null to skip a standard menu's children. The comparison is
// exact, so "Toolbar" would not match.
FX::FXComposite* FXKXMLMenuCreator::addStandard(FXKXMLMenuCreator& creator, FX::FXComposite* parent,
                                                const std::string& value) {
  auto* shell = dynamic_cast<FXKShellWindow*>(creator.getWindow());
  if (!shell) return nullptr;
  if (value == "toolbar")
    shell->addStandardItems(parent, kToolbarEntries);
  else if (value == "iconview")
    shell->addStandardItems(parent, kViewEntries);
  else
    return nullptr;
  return parent;
}
