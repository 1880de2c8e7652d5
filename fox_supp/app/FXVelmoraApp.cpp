/*
 * Carries the application object from construction to teardown and wraps the GUI library's event
 * loop. The constructor fixes the GUI thread, and create and destroy move the process-wide current
 * pointer along a chain of applications. Each event goes through runOneEvent, which turns escaping
 * errors into a dialog or an exit, while a nested modal loop first puts the progress window, its
 * timer and the wait cursor aside and restores them afterwards. Images, and icons loaded by
 * address, are cached here and released only in the destructor; icons requested by name come from
 * the resource manager.
 */
#include "fox_supp/app/FXVelmoraApp.h"

#include <cstring>
#include <stdexcept>

#include "core/common/error.h"
#include "core/common/locale_state.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "core/common/module_resources.h"
#include "fox_supp/app/FXKResourceManagerImpl.h"
#include "fox_supp/settings/FXKRegistry.h"
#include "processor/ref/null_reference.h"

namespace {

FXVelmoraApp* currentApp = nullptr;

// The code of the error record made for a null reference that escaped an
// event handler, next to the shared out-of-memory code.
constexpr std::uint32_t kErrorNullReference = 0xFFF3;

// The bytes of the application's main icon, read once, on the first
// construction (the resource layer is not ready during static
// initialisation), and freed at exit.
struct MainIcon {
  // Loading happens in the body, not in an initializer list: members are initialised in
  // declaration order, so `size = 0` would run after `bytes` and wipe the length just written.
  MainIcon() { bytes = Common::LoadResourceFile("console_logo_16.png", &size); }
  std::unique_ptr<unsigned char[]> bytes;
  std::uint32_t size = 0;
};

const MainIcon& mainIcon() {
  // Built by whichever comes first, a constructor or getMainIconData; the language makes this
  // initialisation run once even with several threads.
  static const MainIcon icon;
  return icon;
}

std::u16string widenAscii(const char* text) {
  std::u16string wide;
  // The step through unsigned char prevents sign extension: where char is signed, byte 0xE9 would
  // otherwise widen to 0xFFE9 instead of 0x00E9.
  for (const char* p = text; *p; ++p) wide += char16_t(static_cast<unsigned char>(*p));
  return wide;
}

}  // namespace

// The second entry is how closures from executeAsync, executeAndWait and postMemberCall arrive:
// dispatchChores sends SEL_CHORE with id 8 to the application, and the map routes it to
// onExecuteClosure.
FXDEFMAP(FXVelmoraApp) FXVelmoraAppMap[] = {
    FXMAPFUNC(vfx::SEL_TIMEOUT, FXVelmoraApp::ID_IDLE_TIMEOUT, FXVelmoraApp::onTimeout),
    FXMAPFUNC(vfx::SEL_CHORE, FXVelmoraApp::ID_EXECUTE_CLOSURE, FXVelmoraApp::onExecuteClosure),
};

FXIMPLEMENT_ABSTRACT(FXVelmoraApp, vfx::FXApp, FXVelmoraAppMap, ARRAYNUMBER(FXVelmoraAppMap))

long FXVelmoraApp::onTimeout(FX::FXObject*, FX::FXSelector, void*) { return 1; }

// onExecuteClosure is with the chore queue (FXVelmoraAppChores.cpp).

FXVelmoraApp::FXVelmoraApp(const vfx::FXWString& name, const vfx::FXWString& vendor, vfx::FXuint,
                           vfx::FXuint options)
    : vfx::FXApp(name, vendor), options_(options) {
  // The timer mutex exists (a member) and the deferred-progress timer starts
  // disarmed.
  setResourceManager(new FXKResourceManagerImpl(this));
  progress_ = Processor::RefPtr<FXVelmoraAppProgress>::Adopt(new FXVelmoraAppProgress(this));
  setMainIcon(mainIcon().bytes.get(), mainIcon().size);
  // isGuiThread compares against this id, so the constructing thread must be the one that runs the
  // loop. Otherwise executeAndWait, called on the loop's thread, would block the very thread that
  // has to deliver its closure.
  guiThread_ = Common::GetCurrentThreadId();
  static const struct {
    vfx::FXAppBase::FXStockAtom kind;
    vfx::FXuint id;
    const char* name;
  } atoms[] = {
      {vfx::FXAppBase::STOCK_FONT, FONT_HELPTITLE, "helptitlefont"},
      {vfx::FXAppBase::STOCK_FONT, FONT_HELPTITLE2, "helptitle2font"},
      {vfx::FXAppBase::STOCK_FONT, FONT_HELPFIGURE, "helpfigurefont"},
      {vfx::FXAppBase::STOCK_FONT, FONT_CATEGORYTITLE, "categorytitle"},
      {vfx::FXAppBase::STOCK_FONT, FONT_CATEGORYTITLE1, "categorytitle1"},
      {vfx::FXAppBase::STOCK_FONT, FONT_CATEGORYTITLE2, "categorytitle2"},
      {vfx::FXAppBase::STOCK_FONT, FONT_GROUPTITLE, "grouptitle"},
      {vfx::FXAppBase::STOCK_FONT, FONT_HUGETITLE, "hugetitle"},
      {vfx::FXAppBase::STOCK_FONT, FONT_SMALL, "smallfont"},
      {vfx::FXAppBase::STOCK_FONT, FONT_SMALLBOLD, "smallbodfont"},
      {vfx::FXAppBase::STOCK_FONT, FONT_HEADER, "headerfont"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_BANNERGRADIENT1, "bannergradient1"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_BANNERGRADIENT2, "bannergradient2"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_BANNERTITLE, "bannertitle"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_BANNERTEXT, "bannertext"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_VELMBLUE, "velmblue"},
      {vfx::FXAppBase::STOCK_COLOR, COLOR_VELMLIGHTBLUE, "velmlightblue"},
  };
  for (const auto& atom : atoms) registerSystemAtom(atom.kind, atom.id, atom.name);
}

FXVelmoraApp::~FXVelmoraApp() {
  progressInterface_.reset();
  // The progress object is reference-counted and another holder may keep it past this destructor,
  // so it is detached while the application still exists.
  if (progress_) progress_->detach();
  deleteProgressWindow();
  if (libraryTimer_) {
    removeTimeout(libraryTimer_);
    libraryTimer_ = nullptr;
  }
  // Destroying the handle waits for a callback still running, and that
  // callback takes the timer mutex, so the mutex is not held here.
  std::unique_ptr<ProgressTimeout> timer;
  {
    Common::MutexLock lock(timerMutex_);
    timerArmed_ = false;
    // A callback already waiting for the mutex with, say, generation 4 now finds 5 and returns
    // without posting.
    ++timerGeneration_;
    timer = std::move(timer_);
  }
  // From here no timer callback can run, so none can add a chore after the queue is cleared below.
  timer.reset();
  // The base version is named explicitly because this class's own freeImageStub does nothing. The
  // maps hold raw pointers, so clearing them alone would release no image.
  for (auto& entry : imagesByData_) vfx::FXApp::freeImageStub(entry.second);
  imagesByData_.clear();
  for (auto& entry : imagesByName_) vfx::FXApp::freeImageStub(entry.second);
  imagesByName_.clear();
  for (auto& entry : iconsByData_) vfx::FXApp::freeImageStub(entry.second);
  iconsByData_.clear();
  // Dropping a closure unrun signals its event, so a thread blocked in executeAndWait wakes and
  // gets false.
  chores_.clear();
  progress_.reset();
  delete resources_;
  resources_ = nullptr;
  // Covers an application destroyed without destroy(); after a normal destroy() the pointer has
  // already moved back and is left alone.
  if (currentApp == this) currentApp = previous_;
}

FXVelmoraApp* FXVelmoraApp::getCurrentApp() { return currentApp; }

const unsigned char* FXVelmoraApp::getMainIconData(std::uint32_t* size) {
  const MainIcon& icon = mainIcon();
  // The bytes remain owned by the static record; the caller must not free them.
  if (size) *size = icon.size;
  return icon.bytes.get();
}

// --- Life cycle ---------------------------------------------------------------

void FXVelmoraApp::init(int& argc, char** argv, bool connect) { vfx::FXApp::init(argc, argv, connect); }

vfx::FXRegistry* FXVelmoraApp::createRegistry() {
  return new FXKRegistry(vfx::FXWString(getAppName()), vfx::FXWString(getVendorName()));
}

void FXVelmoraApp::create() {
  // The locale id and code page come from translated messages, so the state matches the interface
  // language. It is in place before the library's create runs, and destroy takes it down last.
  Common::RebuildLocaleState(Common::translateMessageBytes(Common::Msg::LocaleId),
                             Common::translateMessageBytes(Common::Msg::DosCodePage));
  vfx::FXApp::create();
  pushCurrentApp();
}

void FXVelmoraApp::destroy() {
  // Undoes create in reverse: the application stops being current first, and the progress window
  // goes while the library's application is still up.
  popCurrentApp();
  if (progressWindow_) {
    doneModal(progressWindow_.get(), true, false);
    deleteProgressWindow();
  }
  vfx::FXApp::destroy();
  Common::DestroyLocaleState();
}

vfx::FXint FXVelmoraApp::run() {
  running_ = true;
  return vfx::FXApp::run();
}

void FXVelmoraApp::exit(vfx::FXint code) {
  // Set before the library is told, and not cleared here; from now on runOneEvent drops reported
  // errors without opening a dialog.
  exiting_ = true;
  vfx::FXApp::exit(code);
}

void FXVelmoraApp::pushCurrentApp() {
  // Each application holds a single link, so push it once and pop in reverse order. With A
  // current, pushing B stores A in B, and popping B makes A current again.
  previous_ = currentApp;
  currentApp = this;
}

void FXVelmoraApp::popCurrentApp() { currentApp = previous_; }

// --- The event loop -----------------------------------------------------------

vfx::FXint FXVelmoraApp::runWhileEventsStub(FX::FXWindow* window) {
  if (!isGuiThread()) {
    // Only the GUI thread runs the loop; another thread can only wake it.
    unfreeze();
    return 0;
  }
  return vfx::FXApp::runWhileEventsStub(window);
}

vfx::FXint FXVelmoraApp::runModalForStub(FX::FXWindow* window) {
  // The main window's own loop is no nested dialog, so nothing is put aside for it.
  if (window && window == getMainWindow(false)) return vfx::FXApp::runModalForStub(window);

  // A nested dialog: the progress machinery steps aside until it closes.
  const bool armed = stopProgressTimer();
  const vfx::FXint savedPending = pendingProgress_;
  pendingProgress_ = 0;
  FX::FXDialogBox* saved = nullptr;
  // The argument 1 overrides the nesting count before one series is closed, so the window is
  // handed over however deep the nesting was; the old count is kept for reattaching.
  const vfx::FXint savedCount = detachProgressWindow(1, saved);
  bool shown = false;
  const vfx::FXuint savedFlags = progressFlags_;
  progressFlags_ = 0;
  if (saved) {
    shown = saved->shown();
    if (shown) saved->hide();
  }
  const vfx::FXint cursor = endWaitCursor(2);
  running_ = true;
  if (window) {
    if (FX::FXWindow* shell = window->getShell()) {
      shell->raise();
      shell->setFocus();
    }
  }
  const vfx::FXint result = vfx::FXApp::runModalForStub(window);
  progressFlags_ = savedFlags;
  attachProgressWindow(savedCount + progressNesting_, saved);
  // Adds rather than assigns, so requests made during the dialog survive: 2 saved and 1 new give
  // 3.
  pendingProgress_ += savedPending;
  // Starts a full new delay of 2500 ms, not the remainder of the interrupted one.
  if (armed) startProgressTimer();
  beginWaitCursor(cursor);
  if (shown && progressWindow_) progressWindow_->show();
  return result;
}

bool FXVelmoraApp::peekEvent() { return vfx::FXApp::peekEvent(); }

bool FXVelmoraApp::runOneEvent(bool blocking) {
  try {
    return vfx::FXApp::runOneEvent(blocking);
  } catch (const Common::Error& error) {
    // This is the member exit, which ends the loop, not the C library's function that ends the
    // process.
    if (!exiting_ && !showErrorDialog(error)) exit(0);
  } catch (const std::invalid_argument& problem) {
    // A framework reference used while empty: reported like any other error
    // instead of ending the program. Other invalid arguments are not ours.
    if (std::strcmp(problem.what(), Processor::kNullReferenceText) != 0) throw;
    if (!exiting_) {
      const std::u16string text = widenAscii(Processor::kNullReferenceText);
      const Common::Error error = Common::MakeError(VELMORA_SOURCE_LOCATION(), kErrorNullReference, text.c_str());
      if (!showErrorDialog(error)) exit(0);
    }
  }
  // A handled error still counts as a processed event, so the loop carries on unless exit was
  // called.
  return true;
}

bool FXVelmoraApp::dispatchEvent(const vfx::FXRawEvent& ev) {
  const bool result = vfx::FXApp::dispatchEvent(ev);
  // The pointer is not reset before the destructor, so the timer is armed only once, not after
  // every event.
  if (!libraryTimer_) libraryTimer_ = addTimeout(1000, this, ID_LIBRARY_TIMER);
  return result;
}

void FXVelmoraApp::destroyWindow(FX::FXWindow* window) {
  if (progressWindow_ && window && progressWindow_->getOwner() == window) {
    stopProgressTimer();
    deleteProgressWindow();
  }
  // Selector 0 drops all of the window's chores. They hold a bare target pointer, and
  // dispatchChores would otherwise call into a destroyed window.
  removeChores(window, 0);
  vfx::FXApp::destroyWindow(window);
}

void FXVelmoraApp::unfreeze() { vfx::FXApp::unfreeze(); }

bool FXVelmoraApp::showErrorDialog(const Common::Error& error) {
  const FXKAppWindowHooks* hooks = getWindowHooks();
  if (hooks && hooks->showErrorDialog) return hooks->showErrorDialog(*this, error);
  return true;
}

bool FXVelmoraApp::handleHelpRequest(const vfx::FXAppBase::showHelpParams& params) {
  const FXKAppWindowHooks* hooks = getWindowHooks();
  if (hooks && hooks->handleHelpRequest) return hooks->handleHelpRequest(*this, params);
  return false;
}

void FXVelmoraApp::beginWaitCursor(vfx::FXint levels) {
  for (vfx::FXint i = 0; i < levels; ++i) {
    // The qualified call matters: this class's method hides the library's, and an unqualified call
    // would recurse.
    if (isInitialized()) FX::FXApp::beginWaitCursor();
    ++waitNesting_;
  }
}

vfx::FXint FXVelmoraApp::endWaitCursor(vfx::FXint mode) {
  // Mode 2 takes every level down; any other mode one level.
  const vfx::FXint levels = mode == 2 ? waitNesting_ : (waitNesting_ > 0 ? 1 : 0);
  // The count is fixed beforehand because waitNesting_ shrinks inside the loop; testing against it
  // directly would stop after 2 of 4 levels.
  for (vfx::FXint i = 0; i < levels; ++i) {
    if (isInitialized()) FX::FXApp::endWaitCursor();
    --waitNesting_;
  }
  return levels;
}

// --- Images, icons and resources ---------------------------------------------

FX::FXImage* FXVelmoraApp::loadImageStub(const void* data, vfx::FXuval size, vfx::FXuint options, bool byName,
                                         vfx::FXuint extra) {
  if (!data) return nullptr;
  if (options == 0) options = DEFAULT_IMAGE_OPTIONS;
  if (byName) {
    // Here `data` is a zero-terminated name and `size` is ignored. The name alone is the cache
    // key, so the options of the first successful load hold for later requests.
    const std::string name(static_cast<const char*>(data));
    auto hit = imagesByName_.find(name);
    if (hit != imagesByName_.end()) return hit->second;
    std::uint32_t length = 0;
    std::unique_ptr<unsigned char[]> bytes = Common::LoadResourceFile(name.c_str(), &length);
    if (!bytes) return nullptr;
    // Decoded within the resource's own size; bytes that are no complete
    // PNG give no image, and are read again on the next request.
    FX::FXImage* image = vfx::FXPNGImage::decode(this, bytes.get(), length, options);
    if (!image) return nullptr;
    imagesByName_.emplace(name, image);
    return image;
  }
  const FXKImageDataKey key = FXKImageDataKey::of(data, size);
  auto hit = imagesByData_.find(key);
  if (hit != imagesByData_.end()) return hit->second;
  FX::FXImage* image = vfx::FXApp::loadImageStub(data, size, options, false, extra);
  imagesByData_.emplace(key, image);
  return image;
}

FX::FXIcon* FXVelmoraApp::loadIconStub(const void* data, vfx::FXuval size, vfx::FXuint options,
                                       vfx::FXColor colour, bool byName, vfx::FXuint extra) {
  if (!data) return nullptr;
  // Options of 0 are passed on unchanged, leaving the default to the manager. These icons belong
  // to the manager and go with it when another is installed.
  if (byName) return resources_->getIcon(static_cast<const char*>(data), options, colour);
  const FXKImageDataKey key = FXKImageDataKey::of(data, size);
  auto hit = iconsByData_.find(key);
  if (hit != iconsByData_.end()) return hit->second;
  FX::FXIcon* icon =
      vfx::FXApp::loadIconStub(data, size, options ? options : DEFAULT_ICON_OPTIONS, colour, false, extra);
  iconsByData_.emplace(key, icon);
  return icon;
}

// Callers share the cached objects, so releasing one here would leave the cache and other users
// with a dangling pointer.
void FXVelmoraApp::freeImageStub(FX::FXImage*) {}

void FXVelmoraApp::setResourceManager(FXKResourceManager* manager) {
  // Without this test, reinstalling the current manager would delete it and then keep the dead
  // pointer.
  if (manager == resources_) return;
  delete resources_;
  resources_ = manager;
}
