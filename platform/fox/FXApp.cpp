/*
 * Extends the FOX application object with a wake signal, a place for the application's own chores,
 * stock fonts and colours, a shared main icon and an optional settings store. FOX's loop asks
 * getNextEvent for an event, but runOneEvent does the whole step there, dispatch included, and the
 * dispatchEvent call that follows only clears a flag. Stock lookups prefer what was set or made
 * earlier and fall back to FOX's current fonts and colours. The settings store is read once in
 * init() and written in destroy(), if modified.
 */
#include "platform/fox/FXApp.h"

#include <X11/Xlib.h>

#include "platform/fox/FXPNGIcon.h"
#include "platform/fox/FXPNGImage.h"
#include "platform/fox/fxlinebreaker.h"
#include "platform/fox/fxmetaclass.h"

namespace vfx {

namespace {

// Shared by the whole process; once GrEnableFreeType has set it, nothing here clears it again.
std::atomic<bool> freeTypeEnabled{false};

}  // namespace

FXDEFMAP(FXApp) FXAppMap[] = {
    FXMAPFUNC(FX::SEL_IO_READ, FXApp::ID_WAKE, FXApp::onWake),
};

VFXIMPLEMENT_ABSTRACT(FXApp, FX::FXApp, FXAppMap, ARRAYNUMBER(FXAppMap))

long FXApp::onWake(FX::FXObject*, FXSelector, void*) {
  // Cleared before the step that looks at the queue, so a post racing with
  // this handler either is seen by that step or wakes the loop again.
  wakePending_.store(false);
  // A nonzero result marks the message as handled; the chores themselves run in a runOneEvent
  // step, not here.
  return 1;
}

FXApp::FXApp(const FXWString& name, const FXWString& vendor)
    : FX::FXApp(name.toFXString(), vendor.toFXString()) {
  // The signal reports to this object as SEL_IO_READ with ID_WAKE, which the message map above
  // routes to onWake.
  wakeSignal_ = new FX::FXGUISignal(this, this, ID_WAKE);
  // Registering the built-in names lets registerStockFont find them and answer with the built-in
  // id instead of adding a new one.
  registerSystemAtom(FXAppBase::STOCK_FONT, FONT_NORMAL, "normalfont");
  registerSystemAtom(FXAppBase::STOCK_FONT, FONT_BOLD, "boldfont");
  registerSystemAtom(FXAppBase::STOCK_FONT, FONT_LIGHT, "lightfont");
  registerSystemAtom(FXAppBase::STOCK_FONT, FONT_ITALIC, "italicfont");
  registerSystemAtom(FXAppBase::STOCK_FONT, FONT_TITLE, "titlefont");
  // The position in this list is the colour's id, so the order must follow the COLOR_ constants. A
  // list that is too short would leave null entries, which registerSystemAtom registers as empty
  // names.
  static const char* const colorNames[COLOR_LIBRARY_LAST] = {
      "basecolor",     "forecolor",     "bordercolor",      "hilitecolor",      "shadowcolor",
      "backcolor",     "windowcolor",   "windowtextcolor",  "tipbackcolor",     "tipforecolor",
      "selbackcolor",  "selforecolor",  "infobackcolor",    "infotextcolor",    "hotcolor",
      "selmenubackcolor", "selmenutextcolor", "disabledtextcolor", "focuscolor", "linkcolor"};
  for (FXuint id = 0; id < COLOR_LIBRARY_LAST; ++id)
    registerSystemAtom(FXAppBase::STOCK_COLOR, id, colorNames[id]);
}

FXApp::~FXApp() {
  delete wakeSignal_;
  // unfreeze tests this pointer, so a call during the rest of the teardown signals nothing.
  wakeSignal_ = nullptr;
  timers_.clear();
  stock_.clearDefaultFonts();
}

FXApp* FXApp::instance() { return of(FX::FXApp::instance()); }

// Null for a null pointer and for a FOX application of another class, since dynamic_cast answers
// null to both; instance() passes that on to its callers.
FXApp* FXApp::of(FX::FXApp* app) { return dynamic_cast<FXApp*>(app); }

// --- Life cycle -------------------------------------------------------------

void FXApp::init(int& argc, char** argv, bool connect) {
  FX::FXApp::init(argc, argv, connect);
  // FOX reads only its own registry here; the application's store is read
  // once, too.
  if (FXRegistry* store = ownRegistry()) {
    // A second init must not read the store again, over values changed in memory since the first
    // read.
    if (!registryRead_) {
      registryRead_ = true;
      store->read();
    }
  }
}

void FXApp::create() {
  // Handed out before FOX creates the windows, so that they reach the display with the icon
  // already set.
  giveMainIcon();
  FX::FXApp::create();
  stock_.createFonts();
  firstFrame_.arm();
}

void FXApp::destroy() {
  // FOX writes its registry in its exit, which the layer's exit does not
  // call: the application's store is written here, once.
  if (registry_ && registry_->isModified()) registry_->write();
  // The reverse of create(), where FOX goes first and the stock fonts follow.
  stock_.destroyFonts();
  FX::FXApp::destroy();
}

// Only ends the running loop, whose run() then returns the code; windows and settings are left to
// destroy().
void FXApp::exit(FXint code) { stop(code); }

FXint FXApp::run() { return FX::FXApp::run(); }

// --- The event loop ---------------------------------------------------------

bool FXApp::getNextEvent(FXRawEvent& ev, bool blocking) {
  // The event is already dispatched when this returns and `ev` is left unfilled, so its contents
  // mean nothing to the caller. The flag is set only after runOneEvent returns, so a nested loop
  // started by a handler is done with it by then.
  stepHandled_ = runOneEvent(blocking);
  return stepHandled_;
}

bool FXApp::dispatchEvent(FXRawEvent& ev) {
  if (stepHandled_) {
    // runOneEvent has dispatched this step already.
    stepHandled_ = false;
    return true;
  }
  // The cast to const picks the other overload; without it this function would call itself.
  return dispatchEvent(static_cast<const FXRawEvent&>(ev));
}

bool FXApp::dispatchEvent(const FXRawEvent& ev) {
  return FX::FXApp::dispatchEvent(const_cast<FXRawEvent&>(ev));
}

// Tries its sources in turn: after a chore a FOX event without waiting, then the chores, then a
// FOX event that may be waited for. The first one to yield something ends the step with true.
bool FXApp::runOneEvent(bool blocking) {
  // Windows can be made at any time, so each step looks for those still without an icon.
  giveMainIcon();
  // Until the first frame is told, a painted window makes the loop look for
  // idleness instead of waiting in it.
  const bool awaitingIdle = firstFrame_.awaitingIdle();
  FXRawEvent ev;
  auto dispatch = [&] {
    // The const overload goes straight to FOX, past the stepHandled_ test that is meant for calls
    // from FOX's loop.
    dispatchEvent(static_cast<const FXRawEvent&>(ev));
    firstFrame_.noteEvent(this, ev);
    return true;
  };
  // After one of the application's chores FOX gets a turn that does not
  // wait, so that a chore handed back again and again cannot starve input,
  // timeouts and repaints.
  if (libraryTurn_) {
    // Cleared before the attempt, so FOX gets one such turn per chore. If it has nothing, this
    // same step goes on to the chores.
    libraryTurn_ = false;
    if (FX::FXApp::getNextEvent(ev, false)) return dispatch();
  }
  if (hasPendingChores() && dispatchChores()) {
    libraryTurn_ = true;
    return true;
  }
  // With `blocking` set and no first frame awaited, the loop sleeps here until an event, a timeout
  // or the signal from unfreeze arrives.
  if (FX::FXApp::getNextEvent(ev, blocking && !awaitingIdle)) return dispatch();
  // Idle means that FOX gave no event, has none to peek at and no chore is waiting. The step still
  // returns false, even when the caller asked to block.
  if (awaitingIdle && !FX::FXApp::peekEvent() && !hasPendingChores()) firstFrame_.send(this);
  return false;
}

// Pending chores count as events, so a caller that peeks before it waits does not pass them over.
bool FXApp::peekEvent() { return FX::FXApp::peekEvent() || hasPendingChores(); }

// While this and hasPendingChores answer false, runOneEvent serves FOX's events alone.
bool FXApp::dispatchChores() { return false; }

bool FXApp::hasPendingChores() { return false; }

FXint FXApp::runModalForStub(FX::FXWindow* window) { return FX::FXApp::runModalFor(window); }

FXint FXApp::runWhileEventsStub(FX::FXWindow* window) {
  // With a window the loop is modal for it; null runs the plain loop. Either one returns when no
  // events are left.
  return window ? FX::FXApp::runModalWhileEvents(window) : FX::FXApp::runWhileEvents();
}

void FXApp::beginSuperModeStub() {}

void FXApp::endSuperModeStub() {}

void FXApp::unfreeze() {
  // The exchange tests and marks in one atomic step, so of many calls from several threads only
  // the first since the last onWake sends a signal.
  if (!wakePending_.exchange(true) && wakeSignal_) wakeSignal_->signal();
}

void FXApp::destroyWindow(FX::FXWindow* window) {
  // Removes the window from the display only; the object lives on and its owner must still delete
  // it.
  if (window) window->destroy();
}

// --- Timeouts ---------------------------------------------------------------

FXTimer* FXApp::addTimeout(FXuint ms, FX::FXObject* target, FXSelector id, void* data) {
  FX::FXApp::addTimeout(target, id, ms, data);
  // There is one handle for each pair of target and message: adding the same pair again
  // reschedules the timeout and returns the same pointer. The map owns the handle, so the caller
  // must not delete it.
  auto& handle = timers_[{target, id}];
  if (!handle) handle.reset(new FXTimer{target, id});
  return handle.get();
}

// Cancels the timeout but keeps the handle in timers_, so hasTimeout can still be asked about it
// afterwards.
void FXApp::removeTimeout(FXTimer* timer) {
  if (timer) FX::FXApp::removeTimeout(timer->target, timer->message);
}

bool FXApp::hasTimeout(const FXTimer* timer) const {
  return timer && FX::FXApp::hasTimeout(timer->target, timer->message);
}

// --- Windows and input ------------------------------------------------------

FX::FXWindow* FXApp::getMainWindow(bool shownOnly) const {
  // A window set explicitly wins; otherwise the first child of the root that is a main window, or
  // of a class derived from it, is taken.
  FX::FXWindow* window = mainWindow_;
  if (!window && getRootWindow()) {
    for (FX::FXWindow* child = getRootWindow()->getFirst(); child; child = child->getNext()) {
      if (child->isMemberOf(FXMETACLASS(FX::FXMainWindow))) {
        window = child;
        break;
      }
    }
  }
  // The test applies to the one window chosen above: if that one is hidden the answer is null,
  // even when another main window is shown.
  if (window && shownOnly && !window->shown()) return nullptr;
  return window;
}

void FXApp::grabInput() { ++grabCount_; }

// Takes back one grab, or all of them at once; a call without a matching grab leaves the count at
// 0.
void FXApp::ungrabInput(bool all) {
  if (all)
    grabCount_ = 0;
  else if (grabCount_ > 0)
    --grabCount_;
}

// --- Images and icons -------------------------------------------------------

FX::FXImage* FXApp::loadImageStub(const void* data, FXuval size, FXuint options, bool byName, FXuint) {
  // Only bytes in memory are decoded, as PNG; a request by name gets null.
  if (byName) return nullptr;
  return FXPNGImage::decode(this, data, size, options);
}

FX::FXIcon* FXApp::loadIconStub(const void* data, FXuval size, FXuint options, FXColor transparent, bool byName,
                                FXuint) {
  if (byName) return nullptr;
  return FXPNGIcon::decode(this, data, size, transparent, options);
}

void FXApp::freeImageStub(FX::FXImage* image) { delete image; }

void FXApp::setMainIcon(const void* data, FXuval size) {
  // Keeps the old icon alive to the end of the function, so that windows still pointing at it can
  // be found and changed before it is freed.
  std::unique_ptr<FX::FXIcon> old = std::move(mainIcon_);
  // Null data or a size of 0 takes the main icon away.
  mainIcon_.reset(data && size ? FXPNGIcon::decode(this, data, size) : nullptr);
  // Without an old icon no window can be showing it; a new one is then handed out by giveMainIcon.
  if (!old || !getRootWindow()) return;
  // If the old icon was on the display, the new one must be there too before created windows take
  // it.
  if (mainIcon_ && old->id()) mainIcon_->create();
  // Windows that showed the old icon show the new one (or none).
  for (FX::FXWindow* window = getRootWindow()->getFirst(); window; window = window->getNext()) {
    auto* top = dynamic_cast<FX::FXTopWindow*>(window);
    if (!top) continue;
    // Comparing pointers leaves windows with an icon of their own untouched.
    if (top->getIcon() == old.get()) top->setIcon(mainIcon_.get());
    if (top->getMiniIcon() == old.get()) top->setMiniIcon(mainIcon_.get());
  }
}

void FXApp::giveMainIcon() {
  if (!mainIcon_ || !getRootWindow()) return;
  for (FX::FXWindow* window = getRootWindow()->getFirst(); window; window = window->getNext()) {
    auto* top = dynamic_cast<FX::FXTopWindow*>(window);
    if (!top || (top->getIcon() && top->getMiniIcon())) continue;
    // A window on the display takes only an icon that is there too.
    if (top->id() && !mainIcon_->id()) mainIcon_->create();
    // The two slots are filled separately, so a window that has its own large icon keeps it and
    // gets only the small one.
    if (!top->getIcon()) top->setIcon(mainIcon_.get());
    if (!top->getMiniIcon()) top->setMiniIcon(mainIcon_.get());
  }
}

// --- Settings and help ------------------------------------------------------

FXRegistry* FXApp::createRegistry() { return nullptr; }

FXRegistry* FXApp::ownRegistry() {
  // The flag, not the pointer, records the question, so a null answer is remembered as well and
  // createRegistry is not asked again.
  if (!registryAsked_) {
    registryAsked_ = true;
    // registry_ takes ownership, so createRegistry must return a heap object that nothing else
    // deletes.
    registry_.reset(createRegistry());
  }
  return registry_.get();
}

FX::FXRegistry& FXApp::reg() {
  FXRegistry* store = ownRegistry();
  return store ? static_cast<FX::FXRegistry&>(*store) : FX::FXApp::reg();
}

bool FXApp::hasHelpHandler() { return false; }

bool FXApp::handleHelpRequest(const FXAppBase::showHelpParams&) { return false; }

// --- Stock fonts and colours ------------------------------------------------

FXuint FXApp::registerSystemAtom(FXAppBase::FXStockAtom kind, FXuint id, const char* name) {
  stock_.registerName(kind, id, name ? name : "");
  return id;
}

FXint FXApp::registerStockFont(const std::string& name, bool add) {
  FXint id = stock_.find(FXAppBase::STOCK_FONT, name);
  // An unknown name stays below 0 when `add` is false or the name is empty, so callers must test
  // the result.
  if (id < 0 && add && !name.empty())
    id = static_cast<FXint>(registerSystemAtom(FXAppBase::STOCK_FONT, stock_.nextFreeId(FXAppBase::STOCK_FONT),
                                               name.c_str()));
  return id;
}

FXint FXApp::registerStockColor(const std::string& name, bool add) {
  FXint id = stock_.find(FXAppBase::STOCK_COLOR, name);
  // An added colour never gets an id below COLOR_LIBRARY_LAST, even if a lower one is free,
  // because setStockColor and getSystemDefaultColor give those ids fixed meanings.
  if (id < 0 && add && !name.empty())
    id = static_cast<FXint>(registerSystemAtom(FXAppBase::STOCK_COLOR,
                                               std::max<FXuint>(stock_.nextFreeId(FXAppBase::STOCK_COLOR),
                                                                COLOR_LIBRARY_LAST),
                                               name.c_str()));
  return id;
}

std::string FXApp::getStockFontName(FXuint id) const { return stock_.nameOf(FXAppBase::STOCK_FONT, id); }

std::string FXApp::getStockColorName(FXuint id) const { return stock_.nameOf(FXAppBase::STOCK_COLOR, id); }

FX::FXFont* FXApp::getStockFont(FXuint id) {
  if (FX::FXFont* font = stock_.fontOf(id)) return font;
  // The default font is the one FOX's widgets use, not a copy of it.
  if (id == FONT_NORMAL) return FX::FXApp::getNormalFont();
  FXFontDesc desc;
  // Ids outside the built-in font styles have no default, so they give null until setStockFont
  // supplies a font.
  if (!getSystemDefaultFont(id, desc)) return nullptr;
  FX::FXFontDesc fox = desc.toLibrary();
  auto font = std::make_unique<FX::FXFont>(this, fox);
  // Without a display the font object is only constructed, because its server side cannot be made
  // yet.
  if (isInitialized() && getDisplay()) font->create();
  // Taken before the move below empties `font`; stock_ owns the object, so the caller must not
  // delete it.
  FX::FXFont* made = font.get();
  stock_.adoptDefaultFont(id, std::move(font));
  return made;
}

void FXApp::setStockFont(FXuint id, FX::FXFont* font) {
  stock_.setFont(id, font);
  // FOX's widgets take their default font from FOX; a font set here becomes
  // theirs too (FOX keeps no way back to its own, so a reset leaves it).
  if (id == FONT_NORMAL && font) FX::FXApp::setNormalFont(font);
}

void FXApp::setStockColor(FXuint id, const FXStockColor& color) {
  const FXColor value = color.value();
  stock_.setColor(id, value);
  // Colours that FOX has a setting for are passed on to it as well, so that its own widgets pick
  // them up.
  switch (id) {
    case COLOR_BASE: FX::FXApp::setBaseColor(value); break;
    case COLOR_FORE: FX::FXApp::setForeColor(value); break;
    case COLOR_BORDER: FX::FXApp::setBorderColor(value); break;
    case COLOR_HILITE: FX::FXApp::setHiliteColor(value); break;
    case COLOR_SHADOW: FX::FXApp::setShadowColor(value); break;
    case COLOR_BACK: FX::FXApp::setBackColor(value); break;
    case COLOR_TIPBACK: FX::FXApp::setTipbackColor(value); break;
    case COLOR_TIPFORE: FX::FXApp::setTipforeColor(value); break;
    case COLOR_SELBACK: FX::FXApp::setSelbackColor(value); break;
    case COLOR_SELFORE: FX::FXApp::setSelforeColor(value); break;
    case COLOR_SELMENUBACK: FX::FXApp::setSelMenuBackColor(value); break;
    case COLOR_SELMENUTEXT: FX::FXApp::setSelMenuTextColor(value); break;
    // The others, such as COLOR_WINDOW, COLOR_HOT and added colours, are kept in stock_ alone.
    default: break;
  }
}

FXColor FXApp::getStockColorValue(FXuint id) const {
  FXColor color = 0;
  // A colour that was set wins over the default; an id with neither gives 0.
  if (stock_.colorOf(id, color)) return color;
  if (getSystemDefaultColor(id, color)) return color;
  return 0;
}

// Reads FOX's current settings, so for COLOR_BASE and the others that setStockColor passes on, the
// default follows the last colour set.
bool FXApp::getSystemDefaultColor(FXuint id, FXColor& color) const {
  switch (id) {
    case COLOR_BASE: color = FX::FXApp::getBaseColor(); return true;
    case COLOR_FORE: color = FX::FXApp::getForeColor(); return true;
    case COLOR_BORDER: color = FX::FXApp::getBorderColor(); return true;
    case COLOR_HILITE: color = FX::FXApp::getHiliteColor(); return true;
    case COLOR_SHADOW: color = FX::FXApp::getShadowColor(); return true;
    case COLOR_BACK: color = FX::FXApp::getBackColor(); return true;
    case COLOR_WINDOW: color = FXRGB(255, 255, 255); return true;
    case COLOR_WINDOWTEXT: color = FXRGB(0, 0, 0); return true;
    case COLOR_TIPBACK: color = FX::FXApp::getTipbackColor(); return true;
    case COLOR_TIPFORE: color = FX::FXApp::getTipforeColor(); return true;
    case COLOR_SELBACK: color = FX::FXApp::getSelbackColor(); return true;
    case COLOR_SELFORE: color = FX::FXApp::getSelforeColor(); return true;
    case COLOR_INFOBACK: color = FXRGB(255, 255, 225); return true;
    case COLOR_INFOTEXT: color = FXRGB(0, 0, 0); return true;
    case COLOR_HOT: color = FXRGB(0, 102, 204); return true;
    case COLOR_SELMENUBACK: color = FX::FXApp::getSelMenuBackColor(); return true;
    case COLOR_SELMENUTEXT: color = FX::FXApp::getSelMenuTextColor(); return true;
    // Borrowed from the shadow colour, so setting COLOR_SHADOW changes this default too.
    case COLOR_DISABLEDTEXT: color = FX::FXApp::getShadowColor(); return true;
    case COLOR_FOCUS: color = FXRGB(0, 0, 0); return true;
    case COLOR_LINK: color = FXRGB(0, 118, 192); return true;
    default: return false;
  }
}

bool FXApp::getSystemDefaultFont(FXuint id, FXFontDesc& description) {
  // All styles derive from FOX's current normal font; after setStockFont replaces that one,
  // descriptions asked for later follow the new font.
  FXFontDesc normal = FXFontDesc::fromFont(FX::FXApp::getNormalFont());
  switch (id) {
    case FONT_NORMAL: description = normal; return true;
    case FONT_BOLD: description = normal; description.weight = FXFontDesc::WEIGHT_BOLD; return true;
    case FONT_LIGHT: description = normal; description.weight = FXFontDesc::WEIGHT_LIGHT; return true;
    case FONT_ITALIC: description = normal; description.slant = FX::FXFont::Italic; return true;
    case FONT_TITLE:
      description = normal;
      // Multiplying first matters in integers: 90 becomes 135 and 95 becomes 142, whereas 3 / 2 on
      // its own would be 1.
      description.size = normal.size * 3 / 2;
      description.weight = FXFontDesc::WEIGHT_BOLD;
      return true;
    default: return false;
  }
}

// --- Theme, text and screen -------------------------------------------------

icu::BreakIterator* FXApp::getLineBreakIterator() {
  // One attempt only: a null result is kept, and a default locale changed later has no effect on
  // this iterator.
  if (!lineBreakerTried_) {
    lineBreakerTried_ = true;
    lineBreaker_ = fxmakelinebreaker(icu::Locale::getDefault());
  }
  // All callers share this one iterator, which holds its text and position, so each must set its
  // own text before use and must not delete it.
  return lineBreaker_.get();
}

void setDefaultVideoMode(FXApp* app, const FXVideoMode& mode) {
  if (app) app->setVideoMode(mode);
}

bool GrEnableFreeType() {
  freeTypeEnabled.store(true);
  return true;
}

bool GrIsFreeTypeEnabled() { return freeTypeEnabled.load(); }

// FOX's function takes microseconds, so 20 ms becomes 20000.
void fxsleep(FXuint ms) { FX::fxsleep(ms * 1000u); }

}  // namespace vfx
