// The shell window's menus, its icon and font caches, and the activation of
// an item's default command.
#include <algorithm>

#include "browser_views/model/FXKShellBrowserItem.h"
#include "core/common/message_catalogue.h"
#include "fox_supp/menu_files/ItemRecord.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "processor/ref/null_reference.h"

namespace {

// Catalogue text of the "Toolbars" cascade.
constexpr std::uint32_t kToolbarsCaption = 961;
// Pictures loaded by name are see-through where they are opaque black.
constexpr vfx::FXColor kBlackIsClear = FXRGBA(0, 0, 0, 255);
// The name that asks addStandardItemsByName for the tool-bar cascade.
const char kToolbarsName[] = "dmx:toolbar";

FXString labelOf(const vfx::FXWString& caption) { return vfx::fxhotkeylabel(caption); }

}  // namespace

// --- Panes ------------------------------------------------------------------------------

FX::FXMenuPane* FXKShellWindow::createMenuPane(FX::FXWindow* owner) {
  // A pane cannot be made before the window has its browser, because the browser is told of the
  // new pane with SEL_CREATE, the pane itself being the sender.
  if (!browser) Processor::ThrowNullReference();
  auto* pane = new FX::FXMenuPane(owner ? owner : this, 0);
  vfx::fxsetviewcontrol(pane, true);
  browser->handle(pane, FXSEL(vfx::SEL_CREATE, 0), nullptr);
  // Two lists take the pane: menuPanes holds those announced to the browser, ownedPanes those the
  // window has to delete. forgetPane takes it out of both.
  menuPanes.push_back(pane);
  ownedPanes.push_back(pane);
  return pane;
}

// Drops the window's references to a pane without deleting it. SEL_DESTROY goes out only while the
// pane is still in menuPanes, so a second call for the same pane announces nothing. verbMenus is
// not searched: whoever gives up a verb's pane erases its entry there first, as createVerbMenu
// does.
void FXKShellWindow::forgetPane(FX::FXMenuPane* pane) {
  auto announced = std::find(menuPanes.begin(), menuPanes.end(), pane);
  if (announced != menuPanes.end()) {
    if (browser) browser->handle(pane, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
    menuPanes.erase(announced);
  }
  ownedPanes.erase(std::remove(ownedPanes.begin(), ownedPanes.end(), pane), ownedPanes.end());
  if (toolbarsPane == pane) toolbarsPane = nullptr;
  if (viewEntriesPane == pane) viewEntriesPane = nullptr;
  if (defaultMenuPane == pane) defaultMenuPane = nullptr;
}

void FXKShellWindow::deletePane(FX::FXMenuPane* pane) {
  if (!pane) return;
  forgetPane(pane);
  delete pane;
}

// Empties the lists, the verb map and the three single pointers before the first delete, so
// nothing reached from a pane's destructor can find a half-deleted pane through them. A forgetPane
// call made meanwhile finds no entry and sends no SEL_DESTROY.
void FXKShellWindow::deleteOwnedPanes() {
  std::vector<FX::FXMenuPane*> panes;
  panes.swap(ownedPanes);
  menuPanes.clear();
  verbMenus.clear();
  defaultMenuPane = toolbarsPane = viewEntriesPane = nullptr;
  for (FX::FXMenuPane* pane : panes) delete pane;
}

FX::FXMenuPane* FXKShellWindow::resetDefaultMenuPane() {
  // On the first call the pointer is null and deletePane returns at once. Later, forgetPane has
  // nulled defaultMenuPane before the new pane is made, so it does not dangle if createMenuPane
  // throws.
  deletePane(defaultMenuPane);
  defaultMenuPane = createMenuPane(this);
  return defaultMenuPane;
}

// Gives the verb a new, empty pane in place of the one it had, which is deleted; pointers to the
// old pane are invalid afterwards.
FX::FXMenuPane* FXKShellWindow::createVerbMenu(const std::string& verb) {
  if (!verbProcessor) Processor::ThrowNullReference();
  FX::FXMenuPane* pane = createMenuPane(this);
  const Processor::VerbId id = getVerbId(verb);
  auto known = verbMenus.find(id);
  if (known != verbMenus.end()) {
    FX::FXMenuPane* old = known->second;
    // Erased before the delete, since forgetPane leaves verbMenus alone and the entry would
    // otherwise point at freed memory.
    verbMenus.erase(known);
    deletePane(old);
  }
  verbMenus[id] = pane;
  return pane;
}

// Falls back to the default pane when the key is empty or its verb has no menu of its own. The
// answer is null when there is no default pane either, which activateItem checks for.
FX::FXMenuPane* FXKShellWindow::getVerbMenu(const std::string& key) {
  if (!verbProcessor || !browser) Processor::ThrowNullReference();
  if (!key.empty()) {
    auto found = verbMenus.find(getVerbId(key));
    if (found != verbMenus.end()) return found->second;
  }
  return defaultMenuPane;
}

// Lets callers pass what addMenuTitle or addMenuCascade returned just as well as a pane: a title
// or cascade yields the pane it opens, a pane yields itself, and null or another kind of window
// yields null.
FX::FXMenuPane* FXKShellWindow::getMenuPane(FX::FXWindow* menuObject) {
  if (auto* title = dynamic_cast<FX::FXMenuTitle*>(menuObject)) return dynamic_cast<FX::FXMenuPane*>(title->getMenu());
  if (auto* cascade = dynamic_cast<FX::FXMenuCascade*>(menuObject))
    return dynamic_cast<FX::FXMenuPane*>(cascade->getMenu());
  return dynamic_cast<FX::FXMenuPane*>(menuObject);
}

// --- Entries ----------------------------------------------------------------------------

FX::FXIcon* FXKShellWindow::getDefinitionIcon(const ItemRecord& definition, vfx::FXint size) {
  const std::string* name = nullptr;
  switch (size) {
    case ITEMICON_SMALL:
      name = &definition.iconSmall;
      break;
    case ITEMICON_MEDIUM:
      name = &definition.iconMedium;
      break;
    case ITEMICON_LARGE:
      name = &definition.iconLarge;
      break;
    case ITEMICON_EXTRA:
      name = &definition.iconExtra;
      break;
    default:
      return nullptr;
  }
  // An item without a picture of this size gets a null icon, and the loader is not asked.
  return name->empty() ? nullptr : loadIconByName(*name);
}

// An empty verb asks for a separator. Null means that the menu has no pane, or that a separator
// would have come first in it.
FX::FXWindow* FXKShellWindow::addMenuEntry(FX::FXWindow* menu, const ItemRecord& definition) {
  FX::FXMenuPane* pane = getMenuPane(menu);
  if (!pane) return nullptr;
  if (definition.verb.empty()) {
    // A separator only ever follows an entry.
    if (!vfx::fxhasentry(pane)) return nullptr;
    return new FX::FXMenuSeparator(pane, 0);
  }
  const Processor::VerbId id = getVerbId(definition.verb);
  vfx::FXuint options = vfx::MENU_ENTRY;
  if (definition.flags & MENUITEM_DEFAULT) options |= vfx::MENU_ENTRY_DEFAULT;
  if (definition.flags & MENUITEM_AUTOHIDE) options |= vfx::MENU_ENTRY_AUTOHIDE;
  // The verb's id is the entry's selector and the verb core its target, which is what activateItem
  // relies on when it sends the command itself.
  auto* entry = new FX::FXMenuCommand(pane, labelOf(definition.title), getDefinitionIcon(definition, ITEMICON_SMALL),
                                      getVerbCore(), id, options);
  if (!definition.help.isEmpty()) entry->setHelpText(FXString(definition.help.toUTF8().c_str()));
  if (!(definition.flags & MENUITEM_NOBROWSER) && !isVerbBound(id)) vfx::fxsetviewcontrol(entry, true);
  // An entry added to a pane already on the server must be created here; otherwise it is created
  // together with the pane.
  if (pane->id()) entry->create();
  return entry;
}

FX::FXWindow* FXKShellWindow::addMenuCascade(FX::FXWindow* menu, const ItemRecord& definition) {
  FX::FXMenuPane* parent = getMenuPane(menu);
  if (!parent) return nullptr;
  // Made after the parent check, so a bad menu leaves no stray pane behind. The window owns this
  // pane; a FOX cascade does not delete the one it opens.
  FX::FXMenuPane* pane = createMenuPane(this);
  auto* cascade = new FX::FXMenuCascade(parent, labelOf(definition.title),
                                        getDefinitionIcon(definition, ITEMICON_SMALL), pane,
                                        vfx::MENU_CASCADE_ENTRY);
  if (parent->id()) cascade->create();
  return cascade;
}

FX::FXWindow* FXKShellWindow::addMenuTitle(const vfx::FXWString& title) {
  // The menu bar is made on demand by the first title. If there is still no composite afterwards,
  // no title is added and the answer is null.
  if (!menuBar) createMenuBarPart();
  auto* bar = dynamic_cast<FX::FXComposite*>(menuBar);
  if (!bar) return nullptr;
  FX::FXMenuPane* pane = createMenuPane(this);
  auto* entry = new FX::FXMenuTitle(bar, labelOf(title), nullptr, pane, vfx::MENU_TITLE_ENTRY);
  if (bar->id()) {
    entry->create();
    bar->recalc();
  }
  return entry;
}

FX::FXWindow* FXKShellWindow::addStandardItems(FX::FXWindow* menu, vfx::FXint kind) {
  if (kind == STANDARD_ICONVIEW) {
    // The pane is just remembered here and fillViewEntriesPane adds the entries later, so the null
    // answer is no sign of failure.
    viewEntriesPane = getMenuPane(menu);
    return nullptr;
  }
  // One tool-bar pane serves every such cascade; fillToolbarsPane fills it.
  if (!toolbarsPane) toolbarsPane = createMenuPane(this);
  FX::FXMenuPane* parent = getMenuPane(menu);
  if (!parent) return nullptr;
  auto* cascade = new FX::FXMenuCascade(parent, labelOf(Common::translateMessage(kToolbarsCaption)), nullptr,
                                        toolbarsPane, vfx::MENU_CASCADE_ENTRY);
  if (parent->id()) cascade->create();
  return cascade;
}

FX::FXWindow* FXKShellWindow::addStandardItemsByName(FX::FXWindow* menu, const std::string& name) {
  // Any name other than the tool-bar one, an unknown name included, counts as the view entries.
  return addStandardItems(menu, name == kToolbarsName ? STANDARD_TOOLBARS : STANDARD_ICONVIEW);
}

// --- Activation -------------------------------------------------------------------------

long FXKShellWindow::activateItem(const FXKBrowserItem* item) {
  // An item of another kind, a missing pane or a pane without an enabled default entry answers 1
  // and runs nothing.
  const auto* shell = dynamic_cast<const FXKShellBrowserItem*>(item);
  if (!shell) return 1;
  FX::FXMenuPane* pane = getVerbMenu(shell->getKey());
  if (!pane) return 1;
  // Each default entry is brought up to date by its own target, as FOX's
  // GUI update would; the first one enabled runs.
  FX::FXWindow* entry = vfx::fxfirstenableddefault(pane);
  if (!entry) return 1;
  // The entry is the sender and its own selector the message, so the verb core sees the same
  // command as when the user picks the entry.
  return getVerbCore()->handle(entry, FXSEL(vfx::SEL_COMMAND, entry->getSelector()), nullptr);
}

// --- Icons and fonts --------------------------------------------------------------------

FX::FXIcon* FXKShellWindow::loadIconByName(const std::string& name) {
  vfx::FXApp* layer = vfx::FXApp::of(getApp());
  // Options 0: the resource manager's own for icons.
  return layer ? layer->loadIconStub(name.c_str(), 0, 0, kBlackIsClear, true, 1) : nullptr;
}

FX::FXIcon* FXKShellWindow::getIcon(const vfx::FXWString& name) {
  if (name.isEmpty()) return defaultIcon;
  auto cached = icons.find(name);
  if (cached != icons.end()) return cached->second;
  FX::FXIcon* icon = loadIconByName(name.extract());
  // Not stored when it does not load: the next call tries again.
  if (!icon) return defaultIcon;
  icons[name] = icon;
  if (id()) icon->create();
  return icon;
}

void FXKShellWindow::getDefaultFontDesc(vfx::FXFontDesc& desc) {
  vfx::FXApp* layer = vfx::FXApp::of(getApp());
  FX::FXFont* normal = layer ? layer->getStockFont(vfx::FXApp::FONT_NORMAL) : nullptr;
  desc = normal ? vfx::FXFontDesc::fromFont(normal) : vfx::FXFontDesc();
  // The face goes out empty while the other fields keep the normal font's values.
  desc.face.clear();
}

FXKShellWindow::FontKey FXKShellWindow::fontKeyOf(const vfx::FXFontDesc& desc) {
  // Only the name counts of the face: what may follow its end does not.
  const std::string face = desc.face.substr(0, desc.face.find('\0'));
  return FontKey(face, desc.size, desc.weight, desc.slant, desc.setwidth, desc.encoding, desc.flags);
}

FX::FXFont* FXKShellWindow::getFont(const vfx::FXFontDesc& desc) {
  const FontKey key = fontKeyOf(desc);
  // The reference leads into the map, where a new key starts as null. If create fails, the slot
  // stays null and the next call tries again.
  FX::FXFont*& slot = fonts[key];
  if (!slot) {
    vfx::FXFontDesc named = desc;
    // The font is made from the same shortened face as the key, so that descriptions sharing a key
    // also mean the same font.
    named.face = std::get<0>(key);
    slot = vfx::FXFont::create(getApp(), named);
  }
  return slot;
}
