// FXVelmoraApp: the application object of the toolkit.
//
// It adds to the GUI library's application what every program of the toolkit
// needs around the event loop: the named fonts and colours of its windows, a
// queue of deferred calls that any thread can hand to the GUI thread, the
// progress window and the error dialog hook, caches of images and icons, a
// replaceable resource manager, the locale state that follows the interface
// language, and a process-wide pointer to the current application.
//
// A program constructs one on the GUI thread and then calls, in this order:
//
//   app.init(argc, argv);   // the library's own
//   app.create();           // locale state, library application, current
//   app.run();              // the loop, until exit()
//   app.destroy();          // no longer current, progress window gone
//
// An error that escapes an event handler (a Common::Error, or the framework's
// null-reference error) does not end the program: the loop shows it through
// showErrorDialog, and a false answer (the user chose Quit) ends the loop with
// code 0.
#ifndef VELMORA_FOX_SUPP_FXVELMORAAPP_H
#define VELMORA_FOX_SUPP_FXVELMORAAPP_H

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/common/event.h"
#include "core/common/mutex.h"
#include "core/common/thread_id.h"
#include "core/common/timeout.h"
#include "fox_supp/app/FXKChoreQueue.h"
#include "fox_supp/app/FXKImageDataKey.h"
#include "fox_supp/app/FXKResourceManager.h"
#include "fox_supp/app/FXVelmoraAppProgress.h"
#include "platform/fox/vfx.h"
#include "processor/progress/progress.h"
#include "processor/ref/ref_ptr.h"

namespace Common {
class Error;
}

class FXVelmoraApp;

/// What a progress report carries: a progress record, the view's icon and
/// animation strip with the animation's frame count and delay (all empty in
/// a report made from a record).
struct FXKProgressReport {
  Processor::ProgressRecord record;
  FX::FXIcon* icon = nullptr;
  FX::FXImage* animation = nullptr;
  vfx::FXuint animationParam1 = 0;
  vfx::FXuint animationParam2 = 0;
};

/// How the application base reaches its windows in the layers above it: the
/// dialogs install these once (each may stay null; the base's own answer
/// then holds: no window, nothing applied).
struct FXKAppWindowHooks {
  FX::FXDialogBox* (*createSplashWindow)(FXVelmoraApp& app) = nullptr;
  FX::FXDialogBox* (*createProgressWindow)(FXVelmoraApp& app) = nullptr;
  void (*applyReportToView)(FX::FXDialogBox* window, const FXKProgressReport& report, bool show) = nullptr;
  /// The error dialog: false when the user chose to quit.
  bool (*showErrorDialog)(FXVelmoraApp& app, const Common::Error& error) = nullptr;
  /// The help request's popup: true when it was shown and closed.
  bool (*handleHelpRequest)(FXVelmoraApp& app, const vfx::FXAppBase::showHelpParams& params) = nullptr;
};

class FXVelmoraApp : public vfx::FXApp {
  FXDECLARE_ABSTRACT(FXVelmoraApp)
public:
  /// Installs the windows of the layers above (null: none). The table must
  /// outlive every application.
  static void setWindowHooks(const FXKAppWindowHooks* hooks);
  static const FXKAppWindowHooks* getWindowHooks();

  long onTimeout(FX::FXObject*, FX::FXSelector, void*);
  long onExecuteClosure(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_IDLE_TIMEOUT = 4,       /// a timeout the application swallows
    ID_LIBRARY_TIMER = 7,      /// the library's once-armed timer; left to the library
    ID_EXECUTE_CLOSURE = 8     /// chore: run a closure on the GUI thread
  };

  /// Stock fonts the toolkit adds to the library's.
  enum : vfx::FXuint {
    FONT_HELPTITLE = 9,
    FONT_HELPTITLE2 = 11,
    FONT_HELPFIGURE = 12,
    FONT_CATEGORYTITLE = 13,
    FONT_CATEGORYTITLE1 = 14,
    FONT_CATEGORYTITLE2 = 15,
    FONT_GROUPTITLE = 16,
    FONT_HUGETITLE = 17,
    FONT_SMALL = 18,
    FONT_SMALLBOLD = 19,
    FONT_HEADER = 20
  };

  /// Stock colours the toolkit adds to the library's.
  enum : vfx::FXuint {
    COLOR_BANNERGRADIENT1 = 69,
    COLOR_BANNERGRADIENT2 = 70,
    COLOR_BANNERTITLE = 71,
    COLOR_BANNERTEXT = 72,
    COLOR_VELMBLUE = 73,
    COLOR_VELMLIGHTBLUE = 74
  };

  /// Options an image or icon by address is decoded with when the caller
  /// gives 0: the pixels stay on the client.
  static constexpr vfx::FXuint DEFAULT_IMAGE_OPTIONS = FX::IMAGE_KEEP;
  static constexpr vfx::FXuint DEFAULT_ICON_OPTIONS = FX::IMAGE_KEEP;

  /// The delay after which a deferred progress window is shown.
  static constexpr std::uint32_t PROGRESS_DELAY_MS = 2500;

  /// Base of the data objects of chores.
  using choreParam = FXKChoreParam;

  /// A closure: function(argument) on the GUI thread. When an event is set
  /// it is signalled once the function has run, or when the closure is
  /// dropped unrun (the application went away), so a waiter never hangs.
  struct _tagExecuteAsyncChore : choreParam {
    using Function = void (*)(void*);
    _tagExecuteAsyncChore(Function f, void* a) : function(f), argument(a) {}
    ~_tagExecuteAsyncChore() override;
    /// Runs the closure once and signals its event.
    virtual void run();
    Function function;
    void* argument;
    Common::EventHandle event = 0;
    bool* ran = nullptr;  /// set to true once the function has run
  };

public:
  /// Constructs the application on the GUI thread. `reserved` is not read;
  /// FOX's application has no option word, so `options` is kept only for
  /// the caller to read back.
  FXVelmoraApp(const vfx::FXWString& name, const vfx::FXWString& vendor, vfx::FXuint reserved = 0,
               vfx::FXuint options = 0);
  ~FXVelmoraApp() override;

  /// The application pushed last by create, or null.
  static FXVelmoraApp* getCurrentApp();

  // --- Life cycle -------------------------------------------------------

  void init(int& argc, char** argv, bool connect = true) override;
  void create() override;
  void destroy() override;
  vfx::FXint run() override;
  void exit(vfx::FXint code = 0) override;

  bool isRunning() const { return running_; }
  virtual void setRunning() { running_ = true; }
  bool isExiting() const { return exiting_; }
  vfx::FXuint getOptions() const { return options_; }

  virtual void pushCurrentApp();
  virtual void popCurrentApp();

  /// The settings store: a new FXKRegistry keyed by the application's name
  /// and vendor, bound to the settings file next to the module.
  vfx::FXRegistry* createRegistry() override;

  // --- The event loop ---------------------------------------------------

  vfx::FXint runWhileEventsStub(FX::FXWindow* window) override;
  vfx::FXint runModalForStub(FX::FXWindow* window) override;
  bool peekEvent() override;
  bool runOneEvent(bool blocking = true) override;
  bool dispatchChores() override;
  bool hasPendingChores() override;
  void destroyWindow(FX::FXWindow* window) override;
  void unfreeze() override;
  void beginSuperModeStub() override;
  void endSuperModeStub() override;

  /// The library's timer, armed once after the first dispatched event;
  /// null before.
  vfx::FXTimer* getLibraryTimer() const { return libraryTimer_; }

  /// The thread that constructed the application.
  Common::ThreadId getGuiThreadId() const { return guiThread_; }
  bool isGuiThread() const { return Common::GetCurrentThreadId() == guiThread_; }

  /// Shows an error that escaped an event handler; false means the user
  /// chose to quit. The window hooks' error dialog; without hooks the base
  /// shows nothing and lets the loop go on.
  virtual bool showErrorDialog(const Common::Error& error);

  /// A help request: with HELP_POPUP the window hooks' popup shows the text
  /// at (x, y) until a click closes it. False without hooks or the flag.
  bool handleHelpRequest(const vfx::FXAppBase::showHelpParams& params) override;

  /// The wait cursor, nesting. endWaitCursor(2) takes every level down
  /// (any other mode one level) and answers how many went, for
  /// beginWaitCursor to put back.
  void beginWaitCursor(vfx::FXint levels = 1);
  vfx::FXint endWaitCursor(vfx::FXint mode = 0);
  vfx::FXint getWaitCursorNesting() const { return waitNesting_; }

  // --- Chores (any thread) ----------------------------------------------

  /// Queues (SEL_CHORE, selector) for `target`, taking over `data`; with
  /// `replace`, earlier chores of the target and selector (all of the
  /// target's for selector 0) go first. Wakes the loop.
  void postChore(FX::FXObject* target, vfx::FXuint selector, choreParam* data, vfx::FXuint value, bool replace);

  /// Drops the target's chores of `selector` (all for 0) with their data.
  void removeChores(const FX::FXObject* target, vfx::FXuint selector);

  /// Runs function(argument) on the GUI thread, later; answers true.
  bool executeAsync(_tagExecuteAsyncChore::Function function, void* argument);

  /// Runs function(argument) on the GUI thread and waits until it has run
  /// (at once when called on the GUI thread). False when it never ran
  /// because the application was destroyed first. The GUI thread must not
  /// be waiting for the caller meanwhile.
  bool executeAndWait(_tagExecuteAsyncChore::Function function, void* argument);

  /// Calls target->member() on the GUI thread, later.
  template <class T>
  bool postMemberCall(T* target, void (T::*member)());

  /// Runs function(argument) on the calling thread with the library's input
  /// grabbed, and answers its result.
  std::uint32_t runWithInputGrabbed(std::uint32_t (*function)(void*), void* argument);

  std::size_t getChoreCount() const { return chores_.size(); }

  // --- Deferred progress ------------------------------------------------

  /// Arms the 2500 ms timer that shows a pending progress window.
  void startProgressTimer();
  /// Disarms it; answers whether it was armed.
  bool stopProgressTimer();
  bool isProgressTimerArmed();
  vfx::FXint getPendingProgress() const { return pendingProgress_; }
  void setPendingProgress(vfx::FXint count) { pendingProgress_ = count; }
  /// GUI thread, through a chore: shows the pending progress window unless
  /// the timer was armed again meanwhile.
  void showPendingProgress();

  // --- Progress window --------------------------------------------------

  /// The window hooks' splash dialog ("splash.png", else the progress
  /// dialog) and progress dialog; none without hooks.
  virtual FX::FXDialogBox* createSplashWindow();
  virtual FX::FXDialogBox* createProgressWindow();
  void makeDefaultProgressWindow();
  virtual bool reportProgress(const FXKProgressReport& report);
  virtual void setProgressInterface(Processor::RefPtr<Processor::Progress> progress);

  /// Opens `delta` report series; a replacement becomes the progress window
  /// (and the reference is cleared). Answers the new nesting count.
  vfx::FXint attachProgressWindow(vfx::FXint delta, FX::FXDialogBox*& replacement);
  vfx::FXint attachProgressWindow(vfx::FXint delta) {
    FX::FXDialogBox* none = nullptr;
    return attachProgressWindow(delta, none);
  }
  /// Closes a series (after setting the count to `count` when not 0); when
  /// none is left open the progress window is handed out in `out`. Answers
  /// the old count.
  vfx::FXint detachProgressWindow(vfx::FXint count, FX::FXDialogBox*& out);

  FX::FXDialogBox* getProgressWindow() const { return progressWindow_.get(); }
  vfx::FXint getProgressNesting() const { return progressNesting_; }
  vfx::FXuint getProgressFlags() const { return progressFlags_; }
  FXVelmoraAppProgress* getProgressObject() const { return progress_.get(); }

  // --- Images, icons and resources --------------------------------------

  FX::FXImage* loadImageStub(const void* data, vfx::FXuval size, vfx::FXuint options, bool byName,
                             vfx::FXuint extra) override;
  FX::FXIcon* loadIconStub(const void* data, vfx::FXuval size, vfx::FXuint options, vfx::FXColor colour,
                           bool byName, vfx::FXuint extra) override;
  /// Does nothing: cached images and icons live as long as the application.
  void freeImageStub(FX::FXImage* image) override;

  /// Installs a manager, which the application owns from then on; the one
  /// installed before is deleted (with every object it made).
  void setResourceManager(FXKResourceManager* manager);
  FXKResourceManager* getResourceManager() const { return resources_; }

  /// The bytes of "console_logo_16.png" read at start-up, or null.
  static const unsigned char* getMainIconData(std::uint32_t* size = nullptr);

  // --- Fonts and colours ------------------------------------------------

  bool getSystemDefaultColor(vfx::FXuint id, vfx::FXColor& colour) const override;
  bool getSystemDefaultFont(vfx::FXuint id, vfx::FXFontDesc& description) override;
  virtual vfx::FXColor getBannerGradientColor() const;

  /// Turns the description of a toolkit font's base font (stock font 1 for
  /// ids 11 and 16, stock font 0 for the others) into that font: size,
  /// weight and flags as the font's id asks. False for ids outside 9 to 20.
  static bool deriveToolkitFont(vfx::FXuint id, vfx::FXFontDesc& description);

protected:
  bool dispatchEvent(const vfx::FXRawEvent& ev) override;

  /// The library has no modal state outside a running modal loop; these
  /// mark where a progress window enters and leaves it.
  virtual void doneModal(FX::FXWindow* window, bool shown, bool keep);
  virtual void makeModal(FX::FXWindow* window);

  /// Applies a report to the progress window's view, through the installed
  /// window hooks; without them the base changes nothing on screen.
  virtual void applyReportToView(FX::FXDialogBox* window, const FXKProgressReport& report, bool show);

private:
  // One armed progress timeout. The callback gets this record as its
  // context, and the record lives until the handle is destroyed, which waits
  // for a callback that is still running; the generation tells the callback
  // whether its timeout is still the current one.
  struct ProgressTimeout {
    FXVelmoraApp* app = nullptr;
    std::uint32_t generation = 0;
    Common::Timeout handle;
  };

  static std::uint32_t onProgressTimeout(void* context);
  bool applyProgressReport(const FXKProgressReport& report);
  void deleteProgressWindow();
  template <class T>
  struct MemberCall;

  FXVelmoraApp* previous_ = nullptr;
  bool running_ = false;
  bool exiting_ = false;
  vfx::FXuint options_ = 0;
  std::unique_ptr<FX::FXDialogBox> progressWindow_;
  vfx::FXint progressNesting_ = 0;
  vfx::FXuint progressFlags_ = 0;
  std::map<FXKImageDataKey, FX::FXImage*> imagesByData_;
  std::map<std::string, FX::FXImage*> imagesByName_;
  std::map<FXKImageDataKey, FX::FXIcon*> iconsByData_;
  FXKResourceManager* resources_ = nullptr;
  vfx::FXTimer* libraryTimer_ = nullptr;
  Common::ThreadId guiThread_ = 0;
  vfx::FXint waitNesting_ = 0;

  FXKChoreQueue chores_;
  const void* deliveringData_ = nullptr;

  // The deferred-progress timer. The timer mutex is taken before the
  // timeout monitor's and the chore queue's mutexes, never after.
  Common::Mutex timerMutex_;
  bool timerArmed_ = false;
  std::uint32_t timerGeneration_ = 0;
  std::unique_ptr<ProgressTimeout> timer_;
  vfx::FXint pendingProgress_ = 0;

  Processor::RefPtr<FXVelmoraAppProgress> progress_;
  Processor::RefPtr<Processor::Progress> progressInterface_;
};

template <class T>
struct FXVelmoraApp::MemberCall : FXVelmoraApp::_tagExecuteAsyncChore {
  MemberCall(T* t, void (T::*m)()) : _tagExecuteAsyncChore(nullptr, nullptr), target(t), member(m) {}
  void run() override {
    (target->*member)();
    _tagExecuteAsyncChore::run();
  }
  T* target;
  void (T::*member)();
};

template <class T>
bool FXVelmoraApp::postMemberCall(T* target, void (T::*member)()) {
  postChore(this, ID_EXECUTE_CLOSURE, new MemberCall<T>(target, member), 0, false);
  return true;
}

#endif
