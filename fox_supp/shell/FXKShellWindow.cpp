// The shell window: construction, the message map, verbs, settings, and
// creation and destruction on the screen.
#include "fox_supp/shell/FXKShellWindow.h"

#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/layouts/FXKShellLayout.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "processor/ref/null_reference.h"

// ID_MAINVIEW appears twice and is told apart by message type: a double click runs an item, a
// change goes to onChgMainView.
FXDEFMAP(FXKShellWindow) FXKShellWindowMap[] = {
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_LINK, FXKShellWindow::onCmdLink),
    FXMAPFUNC(vfx::SEL_DOUBLECLICKED, FXKShellWindow::ID_MAINVIEW, FXKShellWindow::onDblClkMainView),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_ABOUT, FXKShellWindow::onCmdAbout),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_HELP_CONTEXT, FXKShellWindow::onCmdHelpContext),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_WEB_SUPPORT, FXKShellWindow::onCmdWebSupport),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_WEB_PRODUCT, FXKShellWindow::onCmdWebProduct),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_EXIT, FXKShellWindow::onCmdExit),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_RUN_VERB, FXKShellWindow::onCmdRunVerb),
    FXMAPFUNC(vfx::SEL_CHANGED, FXKShellWindow::ID_MAINVIEW, FXKShellWindow::onChgMainView),
    FXMAPFUNC(vfx::SEL_COMMAND, FXKShellWindow::ID_EXECUTE_VERB, FXKShellWindow::onCmdExecuteVerb),
};
FXIMPLEMENT(FXKShellWindow, vfx::FXMainWindow, FXKShellWindowMap, ARRAYNUMBER(FXKShellWindowMap))

namespace {

// The settings section of the window itself.
const char kSettingsSection[] = "MAIN";
// The key under which the current layout's name is kept.
const char kLayoutModeKey[] = "LAYOUTMODE";

// A NUL-terminated wide verb name as the 8-bit name verbs go by.
std::string verbNameOf(const void* data) {
  // The pointer is read without a test, so both command handlers check their data for null before
  // they call this.
  return vfx::FXWString(static_cast<const char16_t*>(data)).extract();
}

}  // namespace

// --- Construction ----------------------------------------------------------------

FXKShellWindow::FXKShellWindow(FX::FXApp* app, const FXString& title, FX::FXIcon* icon, FX::FXIcon* miniIcon,
                               vfx::FXuint opts, vfx::FXint x, vfx::FXint y, vfx::FXint w, vfx::FXint h,
                               vfx::FXint pl, vfx::FXint pr, vfx::FXint pt, vfx::FXint pb, vfx::FXint hs,
                               vfx::FXint vs)
    : vfx::FXMainWindow(app, title, icon, miniIcon, opts, x, y, w, h, pl, pr, pt, pb, hs, vs) {
  // Settings are attached only when the application has the vfx layer; otherwise this step is
  // skipped.
  if (vfx::FXApp* layer = vfx::FXApp::of(app)) setWindowSettings(&layer->reg(), kSettingsSection);
  // The browser keeps an uncounted pointer back to this window, which is why the destructor has to
  // detach it.
  browser = Processor::RefPtr<FXKShellBrowser>::Adopt(new FXKShellBrowser(this));
  // The processor must exist before the bindings below. The cast gives it a null application when
  // app is not an FXVelmoraApp.
  verbProcessor = Processor::RefPtr<FXKVerbProcessor>::Adopt(new FXKVerbProcessor(dynamic_cast<FXVelmoraApp*>(app)));

  const FXSelector toggleShown = FXSEL(vfx::SEL_COMMAND, FX::FXWindow::ID_TOGGLESHOWN);
  // The address of the member is bound, not its value: no status bar exists yet, and the verb
  // keeps working when a rebuild puts another widget into the member.
  verbProcessor->bindTargetSlot("toggle_statusbar", reinterpret_cast<FX::FXObject**>(&statusBar), toggleShown);
  verbProcessor->bindTargetSlot("toggle_taskbar", reinterpret_cast<FX::FXObject**>(&taskBar), toggleShown);
  // These verbs come back to this window as commands: "exit" arrives as SEL_COMMAND with ID_EXIT,
  // and onCmdExit turns it into SEL_CLOSE.
  bindVerbCommand("about", ID_ABOUT);
  bindVerbCommand("help_context", ID_HELP_CONTEXT);
  bindVerbCommand("web_support", ID_WEB_SUPPORT);
  bindVerbCommand("web_product", ID_WEB_PRODUCT);
  bindVerbCommand("exit", ID_EXIT);

  currentLayout = makeBaseLayout();
  // The layout is applied while the window is still being constructed, so virtual calls it makes
  // on the window reach this class's versions, not those of a derived window.
  if (currentLayout) currentLayout->apply();
}

FXKShellWindow::~FXKShellWindow() {
  // The parts go first, while everything they may ask of the window lives.
  while (FX::FXWindow* child = getFirst()) delete child;
  mainView = nullptr;
  deleteOwnedPanes();
  // The map owns the counterparts but not its keys, which are the records deleted by the next
  // loop.
  for (auto& outer : outerItems) delete outer.second;
  outerItems.clear();
  for (ItemProperties* item : items) delete item;
  items.clear();
  itemIndex.clear();
  // The icons belong to the application's resources.
  icons.clear();
  for (auto& font : fonts) delete font.second;
  fonts.clear();
  // The current layout is let go while the registrations still exist, because they decide whether
  // detachLayout deletes it or leaves it to deleteLayouts.
  detachLayout();
  deleteLayouts();
  // The browser is counted and may outlive this window if someone else holds it, so its back
  // pointer is cleared before the reference is dropped.
  if (browser) browser->detachWindow();
  viewBrowser.reset();
  outerBrowser.reset();
  browser.reset();
  verbProcessor.reset();
}

// --- Messages ------------------------------------------------------------------------

long FXKShellWindow::onCmdLink(FX::FXObject*, FXSelector, void*) { return 1; }

long FXKShellWindow::onDblClkMainView(FX::FXObject*, FXSelector, void* data) {
  return activateItem(static_cast<const FXKBrowserItem*>(data));
}

long FXKShellWindow::onCmdAbout(FX::FXObject*, FXSelector, void*) {
  showAbout();
  return 1;
}

long FXKShellWindow::onCmdHelpContext(FX::FXObject*, FXSelector, void*) {
  // Without the vfx layer no help is shown, yet the command still counts as handled.
  if (vfx::FXApp* layer = vfx::FXApp::of(getApp())) {
    vfx::FXAppBase::showHelpParams params;
    params.window = this;
    layer->showHelp(params);
  }
  return 1;
}

long FXKShellWindow::onCmdWebSupport(FX::FXObject*, FXSelector, void*) { return 1; }

long FXKShellWindow::onCmdWebProduct(FX::FXObject*, FXSelector, void*) { return 1; }

long FXKShellWindow::onCmdExit(FX::FXObject*, FXSelector, void*) {
  // As a close from outside would: a derived window's close handler runs.
  handle(this, FXSEL(vfx::SEL_CLOSE, 0), nullptr);
  return 1;
}

long FXKShellWindow::onCmdRunVerb(FX::FXObject*, FXSelector, void* data) {
  if (data) executeVerb(verbNameOf(data));
  return 1;
}

long FXKShellWindow::onCmdExecuteVerb(FX::FXObject*, FXSelector, void* data) {
  if (!data) return 1;
  // Unlike onCmdRunVerb, this passes the outcome on: 0 tells the FOX sender that the verb was not
  // handled. Missing data was answered with 1 above, without running anything.
  return executeVerb(verbNameOf(data)) ? 1 : 0;
}

// --- Verbs -----------------------------------------------------------------------------

void FXKShellWindow::setVerbHandler(const std::string& verb, Processor::VerbHandler* handler) {
  // Like the other verb methods, this uses verbProcessor without a test; only the public
  // constructor makes one, so an object from the protected default constructor must not get here.
  verbProcessor->setHandler(verb, handler);
}

void FXKShellWindow::bindVerbTargetSlot(const std::string& verb, FX::FXObject** slot, vfx::FXuint id) {
  verbProcessor->bindTargetSlot(verb, slot, FXSEL(vfx::SEL_COMMAND, id));
}

void FXKShellWindow::bindVerbCommand(const std::string& verb, vfx::FXuint id) {
  verbProcessor->bindTarget(verb, this, FXSEL(vfx::SEL_COMMAND, id));
}

bool FXKShellWindow::executeVerb(const std::string& verb) {
  FXKVerbProcessor& verbs = *verbProcessor;
  // The name is first resolved to an id, and the processor dispatches by that id; both the
  // ID_RUN_VERB and ID_EXECUTE_VERB commands end here.
  return verbs.executeId(verbs.getVerbId(verb));
}

Processor::VerbId FXKShellWindow::getVerbId(const std::string& verb) { return verbProcessor->getVerbId(verb); }

FXKVerbProcessorCore* FXKShellWindow::getVerbCore() { return verbProcessor->getCore(); }

bool FXKShellWindow::findVerbTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector) {
  return verbProcessor->findTarget(id, target, selector);
}

bool FXKShellWindow::isVerbBound(Processor::VerbId id) {
  FX::FXObject* target = nullptr;
  FXSelector selector = 0;
  // Only the answer is wanted; the target and selector are thrown away.
  return findVerbTarget(id, target, selector);
}

// --- Settings ------------------------------------------------------------------------

void FXKShellWindow::writeSettings() {
  if (!hasStoredSettings()) return;
  // A current layout that is not registered, such as the initial base layout, is stored as an
  // empty name. Reading that back changes nothing unless a layout is registered under the empty
  // name.
  getWindowSettings()->writeText(kLayoutModeKey, widenBytes(getLayoutName()));
  vfx::FXSettingsWindow::writeSettings();
}

bool FXKShellWindow::readSettings() {
  if (!hasStoredSettings()) return false;
  if (!vfx::FXSettingsWindow::readSettings()) return false;
  // Reached only after the base has read its own settings, so a failure there leaves the current
  // layout in force.
  setLayoutByName(getWindowSettings()->readText(kLayoutModeKey, vfx::FXWString()).extract());
  return true;
}

// --- On the screen ---------------------------------------------------------------

void FXKShellWindow::create() {
  // A window with an id is already on the screen; a second call would build and announce
  // everything again.
  if (id()) return;
  outerBrowser = FXKBrowserPtr(getOuterBrowser());
  if (outerBrowser) outerBrowser->handle(browser.get(), FXSEL(vfx::SEL_CREATE, 0), nullptr);
  // The settings choose the layout and the layout makes the parts, so they are read before
  // buildParts; the window has no id yet, so a switch of layout does not build parts that would be
  // replaced at once.
  readSettings();
  preBuildParts();
  buildParts();
  vfx::FXMainWindow::create();
  fillViewEntriesPane();
  if (viewBrowser) viewBrowser->handle(browser.get(), FXSEL(vfx::SEL_CREATE, 0), nullptr);
  if (!browser) Processor::ThrowNullReference();
  // The window's own browser is told last, when the parts exist on the screen. It gets the window
  // as sender, whereas the outer and view browsers get this browser.
  browser->handle(this, FXSEL(vfx::SEL_CREATE, 0), nullptr);
}

void FXKShellWindow::destroy() {
  if (!id()) return;
  if (viewBrowser) viewBrowser->handle(browser.get(), FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  if (browser) {
    // Each announced pane is reported before the window itself, and all of it happens before the
    // base destroy, while the window still has its id.
    for (FX::FXMenuPane* pane : menuPanes) browser->handle(pane, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
    browser->handle(this, FXSEL(vfx::SEL_DESTROY, 0), nullptr);
  }
  // This forgets only the announcements; the panes themselves remain owned through ownedPanes.
  menuPanes.clear();
  vfx::FXMainWindow::destroy();
}

FXKBrowser* FXKShellWindow::outerBrowserInUse() {
  // While getOuterBrowser answers null, nothing is kept and it is asked again on each call; once
  // it gives a browser, that one is reused.
  if (!outerBrowser) outerBrowser = FXKBrowserPtr(getOuterBrowser());
  return outerBrowser.get();
}

void FXKShellWindow::refresh(vfx::FXuint flags) { vfx::fxrefreshchildren(this, flags); }

// The shell's own model is returned even when an outer browser is in use, since it forwards to
// that one itself. The pointer is borrowed.
FXKBrowser* FXKShellWindow::getShellBrowser() { return browser.get(); }

// --- Operations a derived window may change ---------------------------------------

FXKBrowser* FXKShellWindow::getOuterBrowser() { return nullptr; }

FXKShellCategoryView* FXKShellWindow::createDefaultMainView(FX::FXComposite*) { return nullptr; }

void FXKShellWindow::preBuildParts() {}

void FXKShellWindow::showAbout() {}

FX::FXWindow* FXKShellWindow::getStatusBar() { return statusBar; }

FX::FXWindow* FXKShellWindow::getTaskBar() { return taskBar; }

// The caller gets the address of the member, so it can replace the left part in place; the address
// is valid only as long as the window.
FX::FXWindow** FXKShellWindow::getLeftPartSlot() { return &leftPart; }
