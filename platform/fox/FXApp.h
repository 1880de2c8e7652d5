// FXApp: the layer's application class, between FOX's FXApp and the
// toolkit's application base.
//
// FOX's event loop is not overridable: runOneEvent, peekEvent and
// runModalFor are plain functions, and timeouts and chores have no handles.
// This class routes every step of every FOX loop (run, modal loops, popups)
// through the virtual runOneEvent, gives the application its own queue hook
// (dispatchChores, served before FOX's idle work and woken from any thread
// through unfreeze), and makes the loop operations the toolkit overrides
// virtual: runModalForStub, runWhileEventsStub, the image and icon loaders,
// destroyWindow, the stock-font and stock-colour defaults and shortcuts.
//
// exit() only ends the loop: FOX's closes the display, after which windows
// still alive could not be destroyed.
//
// Threads: the application lives on the GUI thread; unfreeze() is the only
// operation another thread may call.
#ifndef VFX_FXAPP_H
#define VFX_FXAPP_H

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <unicode/brkiter.h>

#include "platform/fox/FXAppBase.h"
#include "platform/fox/FXFontDesc.h"
#include "platform/fox/FXRegistry.h"
#include "platform/fox/FXStockColor.h"
#include "platform/fox/FXStockTable.h"
#include "platform/fox/FXTheme.h"
#include "platform/fox/FXWString.h"
#include "platform/fox/fxfirstframe.h"

namespace vfx {

/// The handle of a timeout: the (target, message id) pair FOX keys it by. The
/// application owns the handles; one stays valid, whether or not its timeout
/// has fired, until the application is destroyed.
struct FXTimer {
  FX::FXObject* target;
  FXSelector message;
};

class FXApp : public FX::FXApp {
  FXDECLARE_ABSTRACT(FXApp)
public:
  long onWake(FX::FXObject*, FXSelector, void*);

  enum {
    ID_WAKE = FX::FXApp::ID_LAST,  /// another thread woke the loop
    ID_LAST
  };

  /// Stock font ids of the library; an application adds its own after them.
  enum : FXuint {
    FONT_NORMAL = 0,   /// the default font of every widget
    FONT_BOLD = 1,
    FONT_LIGHT = 2,
    FONT_ITALIC = 3,
    FONT_TITLE = 10    /// bold, half as large again
  };

  /// Stock colour ids of the library; an application adds its own after them.
  enum : FXuint {
    COLOR_BASE = 0,          /// widget face
    COLOR_FORE = 1,          /// widget text
    COLOR_BORDER = 2,
    COLOR_HILITE = 3,
    COLOR_SHADOW = 4,
    COLOR_BACK = 5,          /// field background
    COLOR_WINDOW = 6,        /// document background
    COLOR_WINDOWTEXT = 7,    /// document text
    COLOR_TIPBACK = 8,
    COLOR_TIPFORE = 9,
    COLOR_SELBACK = 10,
    COLOR_SELFORE = 11,
    COLOR_INFOBACK = 12,     /// help and information popups
    COLOR_INFOTEXT = 13,
    COLOR_HOT = 14,          /// the element under the pointer
    COLOR_SELMENUBACK = 15,
    COLOR_SELMENUTEXT = 16,
    COLOR_DISABLEDTEXT = 17,
    COLOR_FOCUS = 18,
    COLOR_LINK = 19,
    COLOR_LIBRARY_LAST = 20
  };

public:
  /// Constructs the application; names and vendor key its settings.
  FXApp(const FXWString& name = "Application", const FXWString& vendor = "FoxDefault");

  /// The layer's application of this process, or null.
  static FXApp* instance();

  /// The layer's application of a FOX object's application pointer, or null.
  static FXApp* of(FX::FXApp* app);

  // --- Life cycle -------------------------------------------------------

  void init(int& argc, char** argv, bool connect = true) override;
  void create() override;
  void destroy() override;

  /// Ends the outermost loop with `code` and every loop inside it; the
  /// display stays open.
  void exit(FXint code = 0) override;

  /// Runs the main loop until exit() or stop().
  virtual FXint run();

  // --- The event loop ---------------------------------------------------

  /// Whether anything is waiting: a window event, or what dispatchChores
  /// would deliver (as the application reports it).
  virtual bool peekEvent();

  /// One step of the loop: one of the application's queued chores, or else
  /// FOX's next event, timeout, chore or input. Every FOX loop calls it, so
  /// an override sees every step (to catch what escapes a handler, say).
  /// Answers whether something was handled. It also sends the first-frame
  /// notice (fxfirstframe.h): once the first shown top-level window has
  /// painted, steps do not wait until a step finds nothing to do.
  virtual bool runOneEvent(bool blocking = true);

  /// Delivers one of the application's own queued chores; answers whether
  /// it did. FOX's own chores run in FOX's idle processing, so the base has
  /// none of its own and answers false.
  virtual bool dispatchChores();

  /// Whether the application has chores queued, as dispatchChores would
  /// see; read by the loop without blocking. The base has none.
  virtual bool hasPendingChores();

  /// Runs a modal loop for `window` until stopModal or stop.
  virtual FXint runModalForStub(FX::FXWindow* window);

  /// Handles what is waiting and returns: 1 when nothing was left, 0 when a
  /// stop ended it. Input goes only to `window` and its children when one
  /// is given.
  virtual FXint runWhileEventsStub(FX::FXWindow* window);

  /// Brackets of a loop that must not deliver queued chores; nothing in the
  /// layer enters one, an application may.
  virtual void beginSuperModeStub();
  virtual void endSuperModeStub();

  /// Wakes the loop; any thread may call it. Wakes are merged: many calls
  /// before the loop runs cost one wake.
  virtual void unfreeze();

  /// Takes a window off the display (its server-side resources).
  virtual void destroyWindow(FX::FXWindow* window);

  /// The modal loop through the overridable runModalForStub.
  FXint runModalFor(FX::FXWindow* window) { return runModalForStub(window); }
  FXint runWhileEvents() { return runWhileEventsStub(nullptr); }
  FXint runModalWhileEvents(FX::FXWindow* window = nullptr) { return runWhileEventsStub(window); }

  // --- Timeouts ---------------------------------------------------------

  using FX::FXApp::addTimeout;
  using FX::FXApp::removeTimeout;
  using FX::FXApp::hasTimeout;

  /// Sends (SEL_TIMEOUT, id) to `target` after `ms` milliseconds, once; a
  /// timeout of the same target and id is rescheduled. Answers its handle.
  FXTimer* addTimeout(FXuint ms, FX::FXObject* target, FXSelector id, void* data = nullptr);

  /// Cancels the timeout of a handle (nothing if it fired already).
  void removeTimeout(FXTimer* timer);
  bool hasTimeout(const FXTimer* timer) const;

  // --- Windows and input ------------------------------------------------

  /// The application's main window: the one set with setMainWindow, else
  /// the first top-level FXMainWindow; with `shownOnly`, null unless shown.
  FX::FXWindow* getMainWindow(bool shownOnly = false) const;
  void setMainWindow(FX::FXWindow* window) { mainWindow_ = window; }

  /// Input grabbing nests: grabInput twice needs two releases, or one
  /// ungrabInput(true), which releases every level.
  void grabInput();
  void ungrabInput(bool all);
  FXint inputGrabCount() const { return grabCount_; }

  // --- Images and icons -------------------------------------------------

  /// Decodes a PNG image from `size` bytes at `data` (byName false), or from
  /// the resource named by the NUL-terminated `data` (byName true; the base
  /// knows no resources and answers null). Null when the data is no PNG.
  /// The caller owns the image and frees it with freeImageStub.
  virtual FX::FXImage* loadImageStub(const void* data, FXuval size, FXuint options, bool byName, FXuint extra);

  /// As loadImageStub, for an icon whose `transparent` colour is see-through
  /// (0 to take the colour of its corner).
  virtual FX::FXIcon* loadIconStub(const void* data, FXuval size, FXuint options, FXColor transparent, bool byName,
                                   FXuint extra);

  /// Frees an image or icon of loadImageStub or loadIconStub.
  virtual void freeImageStub(FX::FXImage* image);

  FX::FXImage* loadImage(const void* data, FXuval size, FXuint options = 0, FXuint extra = 0) {
    return loadImageStub(data, size, options, false, extra);
  }
  FX::FXImage* loadImage(const char* name, FXuint options = 0) { return loadImageStub(name, 0, options, true, 0); }
  FX::FXIcon* loadIcon(const void* data, FXuval size, FXuint options = 0, FXColor transparent = 0, FXuint extra = 0) {
    return loadIconStub(data, size, options, transparent, false, extra);
  }
  FX::FXIcon* loadIcon(const char* name, FXuint options = 0, FXColor transparent = 0) {
    return loadIconStub(name, 0, options, transparent, true, 0);
  }

  /// The application's icon, decoded from `size` bytes of PNG (null bytes or
  /// no PNG: none) and owned by the application. Every top-level window that
  /// has no icon (or mini icon) of its own gets it as that when it is
  /// created: those made before create() by create(), later ones before the
  /// loop's next step.
  void setMainIcon(const void* data, FXuval size);
  FX::FXIcon* getMainIcon() const { return mainIcon_.get(); }

  // --- Settings and help ------------------------------------------------

  /// Makes the settings store; null keeps FOX's registry. Asked once, on
  /// first use of reg() or at init; the application owns what it answers,
  /// reads it at init and writes it at destroy when it was modified.
  virtual FXRegistry* createRegistry();

  /// The settings store.
  FX::FXRegistry& reg();

  virtual bool hasHelpHandler();
  virtual bool handleHelpRequest(const FXAppBase::showHelpParams& params);
  bool hasHelp() { return hasHelpHandler(); }
  bool showHelp(const FXAppBase::showHelpParams& params) { return handleHelpRequest(params); }

  // --- Stock fonts and colours ------------------------------------------

  /// Names `id` in the table of `kind`; answers the id.
  FXuint registerSystemAtom(FXAppBase::FXStockAtom kind, FXuint id, const char* name);

  /// The id of a named stock font or colour, or -1; with `add`, a missing
  /// name is registered under a new id, which is answered.
  FXint registerStockFont(const std::string& name, bool add);
  FXint registerStockColor(const std::string& name, bool add);

  std::string getStockFontName(FXuint id) const;
  std::string getStockColorName(FXuint id) const;

  /// A stock font: the one set for the id, else one made once from
  /// getSystemDefaultFont (created on the display when the application is);
  /// null when the id has neither. Font 0 is by default FOX's own default
  /// font, the one FOX's widgets use.
  FX::FXFont* getStockFont(FXuint id);

  /// Sets a stock font, which stays the caller's; null returns the id to its
  /// default. Stock font 0 is also the default font of FOX's widgets.
  void setStockFont(FXuint id, FX::FXFont* font);

  /// A reference to a stock colour.
  FXStockColor getStockColor(FXuint id) const { return FXStockColor::stock(this, id); }

  /// Sets a stock colour to the current value of `color`; the library's
  /// widget colours also become FOX's defaults for new widgets.
  void setStockColor(FXuint id, const FXStockColor& color);

  /// The value of a stock colour: the one set, else the default, else 0.
  FXColor getStockColorValue(FXuint id) const;

  /// Defaults of stock colours and fonts; the base knows the library's ids.
  virtual bool getSystemDefaultColor(FXuint id, FXColor& color) const;
  virtual bool getSystemDefaultFont(FXuint id, FXFontDesc& description);

  // Shortcuts over the stock tables.
  virtual void setNormalFont(FX::FXFont* font) { setStockFont(FONT_NORMAL, font); }
  virtual FX::FXFont* getNormalFont() { return getStockFont(FONT_NORMAL); }
  virtual FX::FXFont* getBoldFont() { return getStockFont(FONT_BOLD); }
  virtual FX::FXFont* getLightFont() { return getStockFont(FONT_LIGHT); }
  virtual FX::FXFont* getItalicFont() { return getStockFont(FONT_ITALIC); }
  virtual FXStockColor getBorderColor() const { return getStockColor(COLOR_BORDER); }
  virtual FXStockColor getBaseColor() const { return getStockColor(COLOR_BASE); }
  virtual FXStockColor getForeColor() const { return getStockColor(COLOR_FORE); }
  virtual FXStockColor getHiliteColor() const { return getStockColor(COLOR_HILITE); }
  virtual FXStockColor getShadowColor() const { return getStockColor(COLOR_SHADOW); }
  virtual FXStockColor getWindowColor() const { return getStockColor(COLOR_WINDOW); }
  virtual FXStockColor getWindowTextColor() const { return getStockColor(COLOR_WINDOWTEXT); }
  virtual FXStockColor getTipforeColor() const { return getStockColor(COLOR_TIPFORE); }
  virtual FXStockColor getSelforeColor() const { return getStockColor(COLOR_SELFORE); }
  virtual FXStockColor getSelbackColor() const { return getStockColor(COLOR_SELBACK); }
  virtual FXStockColor getInfoTextColor() const { return getStockColor(COLOR_INFOTEXT); }
  virtual FXStockColor getInfoBackColor() const { return getStockColor(COLOR_INFOBACK); }
  virtual FXStockColor getHotColor() const { return getStockColor(COLOR_HOT); }
  virtual FXStockColor getFocusColor() const { return getStockColor(COLOR_FOCUS); }
  virtual FXStockColor getLinkColor() const { return getStockColor(COLOR_LINK); }
  virtual void setBorderColor(const FXStockColor& c) { setStockColor(COLOR_BORDER, c); }
  virtual void setBaseColor(const FXStockColor& c) { setStockColor(COLOR_BASE, c); }
  virtual void setHiliteColor(const FXStockColor& c) { setStockColor(COLOR_HILITE, c); }
  virtual void setShadowColor(const FXStockColor& c) { setStockColor(COLOR_SHADOW, c); }
  virtual void setWindowColor(const FXStockColor& c) { setStockColor(COLOR_WINDOW, c); }
  virtual void setWindowTextColor(const FXStockColor& c) { setStockColor(COLOR_WINDOWTEXT, c); }
  virtual void setSelforeColor(const FXStockColor& c) { setStockColor(COLOR_SELFORE, c); }
  virtual void setSelbackColor(const FXStockColor& c) { setStockColor(COLOR_SELBACK, c); }
  virtual void setInfoTextColor(const FXStockColor& c) { setStockColor(COLOR_INFOTEXT, c); }
  virtual void setInfoBackColor(const FXStockColor& c) { setStockColor(COLOR_INFOBACK, c); }
  virtual void setHotColor(const FXStockColor& c) { setStockColor(COLOR_HOT, c); }

  // --- Theme, text and screen -------------------------------------------

  FXTheme& getTheme() { return theme_; }

  /// The Unicode line-break iterator of the application (ICU, for the
  /// default locale), made on first use; null if ICU cannot make one. It is
  /// shared: a caller sets its text before each use. It keeps its own copy
  /// of a text given as a UnicodeString, so the caller's may go away.
  icu::BreakIterator* getLineBreakIterator();

  /// The screen mode the menu window is made for.
  const FXVideoMode& getDefaultVideoMode() const { return videoMode_; }
  void setVideoMode(const FXVideoMode& mode) { videoMode_ = mode; }

  ~FXApp() override;

protected:
  /// Dispatches one window event to its window; an override sees every
  /// event that any loop dispatches, once.
  virtual bool dispatchEvent(const FXRawEvent& ev);

  // FOX's loops ask these for every step: the step is handed to runOneEvent,
  // and FOX's dispatch of it is then skipped.
  bool getNextEvent(FXRawEvent& ev, bool blocking) final;
  bool dispatchEvent(FXRawEvent& ev) final;

private:
  FXApp(const FXApp&) = delete;
  FXApp& operator=(const FXApp&) = delete;

  FX::FXGUISignal* wakeSignal_ = nullptr;
  std::atomic<bool> wakePending_{false};
  bool stepHandled_ = false;
  bool libraryTurn_ = false;
  FX::FXWindow* mainWindow_ = nullptr;
  FXint grabCount_ = 0;
  std::map<std::pair<FX::FXObject*, FXSelector>, std::unique_ptr<FXTimer>> timers_;
  FXRegistry* ownRegistry();

  std::unique_ptr<FXRegistry> registry_;
  bool registryAsked_ = false;
  bool registryRead_ = false;
  FXStockTable stock_;
  FXTheme theme_;
  void giveMainIcon();

  std::unique_ptr<FX::FXIcon> mainIcon_;
  std::unique_ptr<icu::BreakIterator> lineBreaker_;
  bool lineBreakerTried_ = false;
  FXVideoMode videoMode_;
  FXFirstFrameNotice firstFrame_;
};

/// Sets the screen mode the application's menu window is made for.
void setDefaultVideoMode(FXApp* app, const FXVideoMode& mode);

/// Switches text rendering to the FreeType renderer (FOX's Xft fonts, which
/// this build always uses); answers whether it is available.
bool GrEnableFreeType();
bool GrIsFreeTypeEnabled();

/// Sleeps for `ms` milliseconds (FOX's fxsleep counts microseconds).
void fxsleep(FXuint ms);

}  // namespace vfx

#endif
