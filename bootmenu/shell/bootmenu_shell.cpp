/*
 * Runs the boot menu's window from start-up to the commands. startUp gathers the menu, the
 * per-machine choice and the loader's entries, and walkItems then removes items and settles the
 * default item and its countdown. create posts a chore that starts the count; each timer message
 * ticks it, and a key press, mouse motion or left or right button stops it. The countdown reaches
 * the window through CountdownWindow, which works on the window's timer_, defaultItem_ and
 * handler_.
 */
#include "bootmenu/shell/bootmenu_shell.h"

#include <cstring>

#include "bootmenu/bootwiz_config.h"
#include "bootmenu/dialogs/linux_dialog.h"
#include "bootmenu/item_walk.h"
#include "bootmenu/language_choice.h"
#include "bootmenu/kernel_command_line.h"
#include "bootmenu/machine_actions.h"
#include "bootmenu/menu_document.h"
#include "bootmenu/per_machine_file.h"
#include "bootmenu/shell/BootmenuLayout.h"
#include "bootmenu/shell/execute_handler.h"
#include "browser_views/icon_list/FXKShellCategoryView.h"
#include "core/common/dos_services.h"
#include "core/xml/xml_node.h"
#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/menu_files/XmlDocument.h"
#include "fox_supp/shell/ItemProperties.h"

FXDEFMAP(bootmenu_shell) bootmenu_shellMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, bootmenu_shell::ID_POWER_OFF, bootmenu_shell::onCmdPowerOff),
    FXMAPFUNC(vfx::SEL_COMMAND, bootmenu_shell::ID_REBOOT, bootmenu_shell::onCmdReboot),
    FXMAPFUNC(vfx::SEL_KEYPRESS, 0, bootmenu_shell::onKeyPress),
    FXMAPFUNC(vfx::SEL_KEYRELEASE, 0, bootmenu_shell::onKeyRelease),
    FXMAPFUNC(vfx::SEL_CHORE, bootmenu_shell::ID_START_CHORE, bootmenu_shell::onStartChore),
    FXMAPFUNC(vfx::SEL_TIMEOUT, bootmenu_shell::ID_COUNTDOWN, bootmenu_shell::onCountdownTimer),
    FXMAPFUNC(vfx::SEL_MOTION, 0, bootmenu_shell::onUserInput),
    FXMAPFUNC(vfx::SEL_LEFTBUTTONPRESS, 0, bootmenu_shell::onUserInput),
    FXMAPFUNC(vfx::SEL_RIGHTBUTTONPRESS, 0, bootmenu_shell::onUserInput),
    FXMAPFUNC(vfx::SEL_CHANGED, bootmenu_shell::ID_LANGUAGE, bootmenu_shell::onLanguageChanged),
};
FXIMPLEMENT(bootmenu_shell, FXKXMLShellWindow, bootmenu_shellMap, ARRAYNUMBER(bootmenu_shellMap))

bootmenu_shell::bootmenu_shell(FX::FXApp* app)
    : FXKXMLShellWindow(app, FXString(), OPTIONS, 0, 0, 800, 600, 0, 0, 0, 0, 0, 0), countdown_(site_) {
  // startUp already uses countdown_ through walkItems, so it must run after the members are made;
  // site_ is declared before countdown_, which takes it.
  startUp();
}

bootmenu_shell::~bootmenu_shell() = default;

// The order matters: the walk needs the loaded items and the loader's table, and the handler is
// given copy_, address_ and table_ as they stand when it is made.
void bootmenu_shell::startUp() {
  // The interface language and "in_kodu" from the boot configuration. The
  // code after "lang=" comes from the medium or the network: only the
  // checked path of the resource layer takes it.
  bool inKodu = false;
  if (const char* text = readBootwizConfig()) {
    applyBootwizLanguage(text);
    // The word counts wherever it stands in the text.
    inKodu = std::strstr(text, "in_kodu") != nullptr;
  }

  deleteLayouts();
  addLayout("", new BootmenuLayout(this, 0, 0));

  // Stays null without a menu document, and walkItems then works without a per-machine choice.
  std::unique_ptr<XmlNode> machine;
  if (XmlDocumentPtr document = loadBootMenuDocument()) {
    loadMenu(*document, "menu_default");
    loadGroup(*document, "");
    machine = loadPxeClientMenu(document->root.get());
  }

  copy_ = std::make_unique<LoaderBlock>();
  address_ = getLoaderBlock(*copy_);
  // An address of 0 means there is no loader block. Dropping the copy lets the walk, the handler
  // and the F11 dialog see null instead of a block with nothing behind it.
  if (address_) {
    table_ = std::make_unique<LoaderEntryTable>();
    readLoaderEntries(*table_, *copy_);
  } else {
    copy_.reset();
  }

  walkItems(inKodu, machine.get());

  handler_ = new execute_handler(this, copy_.get(), address_, table_.get());
  setVerbHandler("execute", handler_);

  if (FX::FXAccelTable* accelerators = getAccelTable())
    accelerators->addAccel(vfx::fxmakehotkey(vfx::CONTROLMASK | vfx::ALTMASK, vfx::KEY_Delete), this,
                           FXSEL(vfx::SEL_COMMAND, ID_REBOOT), 0);
}

// The walk reads the items in the menu file's order (the item table's) over
// a snapshot, since it removes items.
void bootmenu_shell::walkItems(bool inKodu, const XmlNode* machine) {
  const std::vector<ItemProperties*> items = itemsSnapshot();
  std::vector<MenuItemFacts> facts;
  // facts[i] describes items[i]. The walk answers with indexes, so no item may be skipped here.
  facts.reserve(items.size());
  for (const ItemProperties* item : items)
    facts.push_back({item->getNarrow("name"), item->getNarrow("guid"), item->getNarrow("default"),
                     item->getNarrow("kodu_default"), item->getNarrow("timeout")});
  std::optional<PerMachineChoice> choice;
  if (machine) {
    const per_machine_default read = readPerMachineDefault(machine);
    choice = PerMachineChoice{read.guid, read.name, read.timeout};
  }
  // Stands in when the loader gave no table, since the walk takes a reference.
  static const LoaderEntryTable none;
  const ItemWalkResult walk = walkMenuItems(facts, choice, inKodu, copy_.get(), table_ ? *table_ : none);
  // The indexes refer to the snapshot, which does not shrink, so removing item 2 leaves index 5
  // pointing at the same item. The default and selected items used below must not be among the
  // removed ones.
  for (size_t index : walk.removed) removeItem(items[index]);
  if (walk.defaultItem) {
    defaultItem_ = items[*walk.defaultItem];
    // The help text is handed over now, before the countdown writes its own text over it through
    // setDefaultItemHelp.
    countdown_.setDefaultItem(walk.countdown, defaultItem_->get("help").toU16String());
  }
  if (walk.selected) selectItem(items[*walk.selected]);
}

void bootmenu_shell::create() {
  FXKXMLShellWindow::create();
  // Posting a chore leaves the start of the count to the event loop, after the window has been
  // created.
  if (auto* app = dynamic_cast<FXVelmoraApp*>(getApp())) app->postChore(this, ID_START_CHORE, nullptr, 0, true);
}

void bootmenu_shell::destroy() {
  // The pending timer names this window as its target, so it goes before the window does.
  countdown_.cancelForDestroy();
  FXKXMLShellWindow::destroy();
}

void bootmenu_shell::updateCountdownText() { countdown_.updateCountdownText(); }

long bootmenu_shell::onStartChore(FX::FXObject*, FXSelector, void*) {
  // The keys go to the items first, not to the footer's language list.
  if (FXKShellCategoryView* view = getMainView()) view->setFocus();
  countdown_.start();
  return 1;
}

long bootmenu_shell::onCountdownTimer(FX::FXObject*, FXSelector, void*) {
  // Cleared before the tick, because the tick may arm the next timer and store it here; clearing
  // afterwards would lose that one, and removeTimer could no longer cancel it.
  timer_ = nullptr;  // it has fired
  countdown_.tick();
  return 1;
}

long bootmenu_shell::onUserInput(FX::FXObject*, FXSelector, void*) {
  countdown_.stop();
  return 1;
}

long bootmenu_shell::onKeyPress(FX::FXObject* sender, FXSelector sel, void* ptr) {
  // Any key stops the count, F11 included, so the default item does not start while the dialog is
  // open.
  countdown_.stop();
  auto* event = static_cast<FX::FXEvent*>(ptr);
  if (event && event->code == vfx::KEY_F11) {
    linux_dialog dialog(this, copy_.get());
    dialog.execute(vfx::PLACEMENT_MAXIMIZED);
    return 1;
  }
  return FXKXMLShellWindow::onKeyPress(sender, sel, ptr);
}

long bootmenu_shell::onKeyRelease(FX::FXObject* sender, FXSelector sel, void* ptr) {
  auto* event = static_cast<FX::FXEvent*>(ptr);
  // The base class never saw the press of F11, so its release is kept from it too.
  if (event && event->code == vfx::KEY_F11) return 1;
  return FXKXMLShellWindow::onKeyRelease(sender, sel, ptr);
}

long bootmenu_shell::onCmdReboot(FX::FXObject*, FXSelector, void*) {
  checkKeystroke();
  warmReboot();
  return 1;
}

long bootmenu_shell::onCmdPowerOff(FX::FXObject*, FXSelector, void*) {
  checkKeystroke();
  Common::PowerOffMachine();
  return 1;
}

// The list tells the picked entry by its text; the entry's place in the
// list gives its code, so that two languages of one name keep their own.
long bootmenu_shell::onLanguageChanged(FX::FXObject* sender, FXSelector, void* ptr) {
  const auto* text = static_cast<const char16_t*>(ptr);
  const std::u16string name = text ? std::u16string(text) : std::u16string();
  const std::vector<LanguageChoice> names = languageDisplayNames();
  if (auto* list = dynamic_cast<FX::FXComboBox*>(sender)) {
    // The list was filled from the same names in the same order, and comparing the text guards
    // against a position that no longer fits. If entries 3 and 5 share a name, picking 5 gives the
    // code of 5, where the search below would stop at 3.
    const vfx::FXint index = list->getCurrentItem();
    if (index >= 0 && static_cast<size_t>(index) < names.size() && names[index].name == name) {
      chooseLanguage(names[index]);
      return 1;
    }
  }
  // Without a usable position the first entry of that name wins; a name that matches none leaves
  // the choice as it was.
  for (const LanguageChoice& choice : names)
    if (choice.name == name) {
      chooseLanguage(choice);
      return 1;
    }
  return 1;
}

// --- The countdown's hold on the window ------------------------------------

void bootmenu_shell::CountdownWindow::armTimer() {
  // A timeout fires once, after 1000 ms, so each further second has to be armed anew.
  if (auto* app = vfx::FXApp::of(shell_->getApp())) shell_->timer_ = app->addTimeout(1000, shell_, ID_COUNTDOWN);
}

void bootmenu_shell::CountdownWindow::removeTimer() {
  if (auto* app = vfx::FXApp::of(shell_->getApp())) {
    if (shell_->timer_) app->removeTimeout(shell_->timer_);
  }
  // Cleared in every case, so a second call removes nothing twice.
  shell_->timer_ = nullptr;
}

void bootmenu_shell::CountdownWindow::grabPointer() { shell_->grab(); }

void bootmenu_shell::CountdownWindow::ungrabPointer() { shell_->ungrab(); }

void bootmenu_shell::CountdownWindow::selectDefaultItem() {
  if (shell_->defaultItem_) shell_->selectItem(shell_->defaultItem_);
}

std::u16string bootmenu_shell::CountdownWindow::countdownPattern() {
  // Without a default item the pattern is empty.
  return shell_->defaultItem_ ? shell_->defaultItem_->get("timeout_help").toU16String() : std::u16string();
}

void bootmenu_shell::CountdownWindow::setDefaultItemHelp(const std::u16string& help) {
  if (shell_->defaultItem_) shell_->defaultItem_->set("help", vfx::FXWString(help));
}

void bootmenu_shell::CountdownWindow::executeDefaultItem() {
  // handler_ is null until startUp has made it, which is after the item walk.
  if (shell_->handler_) shell_->handler_->doExecute(nullptr);
}
