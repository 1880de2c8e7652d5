// The shell window's layout registry and the parts its layout makes.
#include <algorithm>

#include "core/common/safe_assert.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/shell/layouts/FXKShellLayout.h"

namespace {

// Failed checks of the registry are reported under this source name.
const char kSourceName[] = "fox_supp/shell/FXKShellWindow";

// The string is static because getLayoutName returns a reference: a local or temporary one would
// be gone before the caller could read it.
const std::string& emptyName() {
  static const std::string none;
  return none;
}

}  // namespace

// --- Layout registry -------------------------------------------------------------

vfx::FXuint FXKShellWindow::addLayout(const std::string& name, FXKShellLayout* layout) {
  // A null layout is refused with 0, and neither the tables nor the layout in force change.
  if (!layout) return 0;
  // The first layout to be registered also comes into force at once. Later ones are only stored
  // until setLayout or setLayoutByName picks them, unless they replace the layout in force.
  if (layoutNames.empty()) {
    if (!layoutIds.empty()) SafeAssert("layoutIds.empty()", kSourceName, __LINE__);
    detachLayout();
    setLayout(name, layout);
  } else {
    auto named = layoutNames.find(name);
    if (named != layoutNames.end()) {
      FXKShellLayout* old = named->second;
      // Adding the same layout again under its name changes nothing and gives back the id it
      // already has, or 0 if the ids do not hold it.
      if (old == layout) return findLayoutThroughIds(old) != layoutIds.end() ? findLayoutThroughIds(old)->first : 0;
      auto j = findLayoutThroughIds(old);
      if (j == layoutIds.end()) SafeAssert("j != layoutIds.end()", kSourceName, __LINE__);
      // The new layout takes the old one's place as it stands: no restore,
      // apply or rebuild.
      if (old == currentLayout) currentLayout = layout;
      delete old;
      named->second = layout;
      if (j != layoutIds.end()) {
        const vfx::FXuint id = j->first;
        layoutIds[id] = layout;
        return id;
      }
      // The ids had lost the name: it gets a new one.
      layoutIds[++lastLayoutId] = layout;
      return lastLayoutId;
    }
  }
  // A new name takes the next number, while a replaced layout hands its id on. With lastLayoutId
  // at 2, a new name gets 3, but a new layout for the name behind id 2 returns 2 and leaves the
  // counter alone.
  ++lastLayoutId;
  layoutNames[name] = layout;
  layoutIds[lastLayoutId] = layout;
  return lastLayoutId;
}

// The order matters. The old layout must restore() before detachLayout, which may delete it, and
// the new layout and its name must be set before rebuildParts, since the create methods ask
// currentLayout for the parts and nameSettingsOfPart puts the name in front of each suffix.
// Setting the layout already in force returns early, so currentLayoutName stays even if another
// name is given.
void FXKShellWindow::setLayout(const std::string& name, FXKShellLayout* layout) {
  if (layout == currentLayout) return;
  if (currentLayout) currentLayout->restore();
  detachLayout();
  currentLayout = layout;
  currentLayoutName = name;
  if (currentLayout) currentLayout->apply();
  rebuildParts();
  fillViewEntriesPane();
}

// An unknown name leaves the present layout in force.
void FXKShellWindow::setLayoutByName(const std::string& name) {
  auto named = layoutNames.find(name);
  if (named != layoutNames.end()) setLayout(name, named->second);
}

// The result refers to the key inside layoutNames, so it holds only as long as that entry does. A
// layout registered under two names yields the one that sorts first.
const std::string& FXKShellWindow::getLayoutName(const FXKShellLayout* layout) const {
  auto named = findLayoutThroughNames(layout);
  return named == layoutNames.end() ? emptyName() : named->first;
}

std::map<vfx::FXuint, FXKShellLayout*>::const_iterator FXKShellWindow::findLayoutThroughIds(
    const FXKShellLayout* layout) const {
  return std::find_if(layoutIds.begin(), layoutIds.end(), [layout](const auto& e) { return e.second == layout; });
}

std::map<std::string, FXKShellLayout*>::const_iterator FXKShellWindow::findLayoutThroughNames(
    const FXKShellLayout* layout) const {
  return std::find_if(layoutNames.begin(), layoutNames.end(), [layout](const auto& e) { return e.second == layout; });
}

// Registered layouts belong to the tables; one that is merely in force belongs to currentLayout
// and is deleted here. Neither restore() nor a rebuild happens, so a caller that needs them does
// them itself, as setLayout does.
void FXKShellWindow::detachLayout() {
  if (layoutNames.size() != layoutIds.size())
    SafeAssert("layoutNames.size() == layoutIds.size()", kSourceName, __LINE__);
  if (currentLayout && findLayoutThroughNames(currentLayout) == layoutNames.end()) {
    // A layout the ids still hold stays theirs.
    if (findLayoutThroughIds(currentLayout) != layoutIds.end())
      SafeAssert("findLayoutThroughIds(currentLayout) == layoutIds.end()", kSourceName, __LINE__);
    else
      delete currentLayout;
  }
  currentLayout = nullptr;
}

void FXKShellWindow::deleteLayouts() {
  // Gathering the pointers in a set first means that a layout found in both tables, or under
  // several names, is deleted once.
  std::set<FXKShellLayout*> registered;
  for (auto& named : layoutNames) registered.insert(named.second);
  for (auto& numbered : layoutIds) registered.insert(numbered.second);
  layoutNames.clear();
  layoutIds.clear();
  // The current layout goes with them when it was registered; the window
  // then has none until the next one comes into force.
  if (registered.count(currentLayout)) {
    currentLayout = nullptr;
    currentLayoutName.clear();
  }
  for (FXKShellLayout* layout : registered) delete layout;
}

// --- Parts -----------------------------------------------------------------------------

void FXKShellWindow::nameSettingsOfPart(FX::FXWindow* part, const char* suffix) {
  if (!part) return;
  // The name joins layout and part, so each layout keeps its own settings: layout "main" with
  // suffix "StatusBar" gives "mainStatusBar".
  partSettingsNames.push_back(currentLayoutName + suffix);
  if (auto* settings = dynamic_cast<vfx::FXSettingsWindow*>(part)) {
    if (vfx::FXApp* layer = vfx::FXApp::of(getApp())) settings->setWindowSettings(&layer->reg(), partSettingsNames.back());
  }
}

void FXKShellWindow::rebuildParts() {
  // The panes get their destroy message while menuPanes still lists them.
  if (browser) {
    for (FX::FXMenuPane* pane : menuPanes) browser->handle(pane, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  }
  menuPanes.clear();
  if (menuBar) {
    menuBar->destroy();
    delete menuBar;
  }
  if (taskBar) {
    taskBar->destroy();
    delete taskBar;
  }
  taskBarEntries.clear();
  // The build methods take a non-null pointer to mean that the part exists, so every one is
  // cleared before anything is built again.
  mainView = nullptr;
  topPart = nullptr;
  clientParent = nullptr;
  bottomPart = nullptr;
  leftPart = nullptr;
  centrePart = nullptr;
  statusBar = nullptr;
  menuBar = nullptr;
  toolbarPanel = nullptr;
  taskBar = nullptr;
  toolbarsPane = nullptr;
  viewEntriesPane = nullptr;
  // Deleting a FOX window unlinks it from its parent, so getFirst() moves on to the next child and
  // the loop ends when none is left.
  while (FX::FXWindow* child = getFirst()) {
    child->destroy();
    delete child;
  }
  // A window without an id is not created yet, so it is left without parts here.
  if (!id()) return;
  preBuildParts();
  buildParts();
  for (FX::FXWindow* child = getFirst(); child; child = child->getNext()) child->create();
  recalc();
  refresh(FXKBrowser::REFRESH_ALL);
}

void FXKShellWindow::buildParts() {
  if ((options & SHELL_TOPPART) && !topPart) topPart = createTopPart(this);
  if ((options & SHELL_LEFTPART) && !leftPart) leftPart = createLeftPart(this);
  if ((options & SHELL_CENTREPART) && !centrePart) ensureCentrePart();
  if (options & SHELL_BOTTOMPART) {
    if (!bottomPart) bottomPart = createBottomPart(this);
    // The status bar goes inside the bottom part, so a bottom part that is not a composite gets
    // none.
    if (bottomPart && !statusBar) {
      if (auto* composite = dynamic_cast<FX::FXComposite*>(bottomPart)) statusBar = createStatusBarPart(composite);
    }
  }
  fillToolbarsPane();
  if (!mainView) {
    if (!(options & SHELL_DEFAULTVIEW)) return;
    auto* parent = dynamic_cast<FX::FXComposite*>(centrePart);
    mainView = createDefaultMainView(parent);
    if (!mainView) return;
    adoptMainView("IconlistList");
  }
  offerViewStyles();
}

FX::FXWindow* FXKShellWindow::createStatusBarPart(FX::FXComposite* parent) {
  FX::FXWindow* part = currentLayout && parent ? currentLayout->createStatusBar(parent) : nullptr;
  nameSettingsOfPart(part, "StatusBar");
  return part;
}

void FXKShellWindow::ensureCentrePart() {
  if (centrePart) return;
  centrePart = createCentrePart(this);
  nameSettingsOfPart(centrePart, "HFRAME");
  // In a window already on screen the new part must be created by hand; before that it waits for
  // the window's own creation.
  if (centrePart && id()) {
    centrePart->create();
    recalc();
  }
}

FXKShellCategoryView* FXKShellWindow::createMainViewPart() {
  if (mainView) return mainView;
  // The centre frame comes only to a window whose options ask for it.
  if (options & SHELL_CENTREPART) ensureCentrePart();
  auto* parent = dynamic_cast<FX::FXComposite*>(centrePart);
  if (!parent || !currentLayout) return nullptr;
  mainView = currentLayout->createMainView(parent);
  if (!mainView) return nullptr;
  adoptMainView("IconlistList");
  if (id()) {
    createMainViewOnScreen();
    parent->recalc();
  }
  return mainView;
}

FX::FXWindow* FXKShellWindow::createMenuBarPart() {
  if (menuBar) return menuBar;
  // Unlike createMainViewPart, which heeds SHELL_CENTREPART, this makes the missing top part
  // whatever the options say.
  if (!topPart) {
    topPart = createTopPart(this);
    if (!topPart) return nullptr;
    if (id()) {
      topPart->create();
      recalc();
    }
  }
  auto* parent = dynamic_cast<FX::FXComposite*>(topPart);
  if (!parent || !currentLayout) return nullptr;
  menuBar = currentLayout->createMenuBar(parent);
  nameSettingsOfPart(menuBar, "MenubarPanel");
  if (menuBar && id()) {
    // The layout may have put more than the bar into the top part.
    topPart->create();
    parent->recalc();
  }
  return menuBar;
}

FX::FXWindow* FXKShellWindow::createTopPart(FX::FXComposite* parent) {
  return currentLayout ? currentLayout->createTopPart(parent) : nullptr;
}

FX::FXComposite* FXKShellWindow::getClientParent(FX::FXComposite* parent) {
  return currentLayout ? currentLayout->getClientParent(parent) : nullptr;
}

FX::FXWindow* FXKShellWindow::createBottomPart(FX::FXComposite* parent) {
  return currentLayout ? currentLayout->createBottomPart(parent) : nullptr;
}

FX::FXWindow* FXKShellWindow::createLeftPart(FX::FXComposite* parent) {
  // The client parent is asked for once and then shared, so the left and centre parts get the same
  // parent whichever comes first.
  if (!clientParent) clientParent = getClientParent(parent);
  if (!clientParent || !currentLayout) return nullptr;
  FX::FXWindow* part = currentLayout->createLeftPart(clientParent);
  // A left part made after the centre one is moved in front of it, because FOX packers place
  // children in sibling order.
  if (part && centrePart && centrePart->getParent() == part->getParent()) part->reparent(part->getParent(), centrePart);
  return part;
}

FX::FXWindow* FXKShellWindow::createCentrePart(FX::FXComposite* parent) {
  if (!clientParent) clientParent = getClientParent(parent);
  if (!clientParent || !currentLayout) return nullptr;
  FX::FXWindow* part = currentLayout->createFooter(clientParent);
  // This is the mirror case: children left, other, centre become left, centre, other. Nothing
  // moves when the centre part already follows the left one.
  if (part && leftPart && leftPart->getParent() == part->getParent() && leftPart->getNext() != part)
    part->reparent(part->getParent(), leftPart->getNext());
  return part;
}
