// The progress window of FXVelmoraApp: which window reports go to, and how
// report series open and close around it.
#include "fox_supp/app/FXVelmoraApp.h"

namespace {

// Flag bits of progress reports that the application itself reads.
constexpr vfx::FXuint kReportShowOnlyWhilePending = 0x80;
constexpr vfx::FXuint kReportKeepFlags = 0x100;
constexpr vfx::FXuint kReportNoEvents = 0x200;
constexpr vfx::FXuint kReportHidden = 0x2000;
constexpr vfx::FXuint kReportShowUnlessHidden = 0x4000;

// One table serves all application objects. The pointer is kept without a copy, so the table must
// live as long as reports can arrive.
const FXKAppWindowHooks* windowHooks = nullptr;

}  // namespace

void FXVelmoraApp::setWindowHooks(const FXKAppWindowHooks* hooks) { windowHooks = hooks; }

const FXKAppWindowHooks* FXVelmoraApp::getWindowHooks() { return windowHooks; }

FX::FXDialogBox* FXVelmoraApp::createSplashWindow() {
  if (windowHooks && windowHooks->createSplashWindow) return windowHooks->createSplashWindow(*this);
  return createProgressWindow();
}

FX::FXDialogBox* FXVelmoraApp::createProgressWindow() {
  if (windowHooks && windowHooks->createProgressWindow) return windowHooks->createProgressWindow(*this);
  return nullptr;
}

// Until the application is running the splash maker is used, which falls back to the progress
// window. The result may be null when no hooks are installed.
void FXVelmoraApp::makeDefaultProgressWindow() {
  progressWindow_.reset(running_ ? createProgressWindow() : createSplashWindow());
}

void FXVelmoraApp::deleteProgressWindow() {
  if (!progressWindow_) return;
  // The window's server-side resources are released before the object itself is deleted.
  progressWindow_->destroy();
  progressWindow_.reset();
}

void FXVelmoraApp::doneModal(FX::FXWindow*, bool, bool) {}

void FXVelmoraApp::makeModal(FX::FXWindow*) {}

void FXVelmoraApp::applyReportToView(FX::FXDialogBox* window, const FXKProgressReport& report, bool show) {
  if (windowHooks && windowHooks->applyReportToView) windowHooks->applyReportToView(window, report, show);
}

void FXVelmoraApp::setProgressInterface(Processor::RefPtr<Processor::Progress> progress) {
  progressInterface_ = std::move(progress);
}

// Applies the report with input grabbed, then lets pending events run. The lambda captures
// nothing, because the grabbing function takes a plain function and a context pointer; `call`
// carries the arguments on this stack frame.
bool FXVelmoraApp::reportProgress(const FXKProgressReport& report) {
  struct Call {
    FXVelmoraApp* app;
    const FXKProgressReport* report;
  } call{this, &report};
  const std::uint32_t applied = runWithInputGrabbed(
      [](void* context) -> std::uint32_t {
        auto* c = static_cast<Call*>(context);
        return c->app->applyProgressReport(*c->report) ? 1 : 0;
      },
      &call);
  if (!(report.record.flags & kReportNoEvents) && isInitialized()) runWhileEvents();
  return applied != 0;
}

bool FXVelmoraApp::applyProgressReport(const FXKProgressReport& report) {
  if (!progressWindow_) makeDefaultProgressWindow();
  const vfx::FXuint f = report.record.flags;
  const vfx::FXuint F = progressFlags_;
  // Combines the report's flags f with the remembered flags F. For example, f = 0x80 shows the
  // window only if F has 0x100, and f = 0x4000 does not show it while F has 0x2000. A report with
  // none of these bits shows it.
  const bool show = !(f & kReportHidden) && (!(f & kReportShowOnlyWhilePending) || (F & kReportKeepFlags)) &&
                    (!(f & kReportKeepFlags) || !(F & kReportHidden)) &&
                    (!(f & kReportShowUnlessHidden) || !(F & kReportHidden));
  if (progressWindow_) applyReportToView(progressWindow_.get(), report, show);
  // Reports with 0x100 or 0x4000 add to the remembered flags: F = 0x2000 and f = 0x4000 give
  // 0x6000, so hiding persists. Other reports replace them, which ends an earlier hidden state.
  progressFlags_ = (f & (kReportKeepFlags | kReportShowUnlessHidden)) ? (f | F) : f;
  return true;
}

// Opens a report series or changes its depth by delta, and answers the new depth. A replacement
// that is taken over or deleted is set to null in the caller's variable, so the caller must not
// delete it again.
vfx::FXint FXVelmoraApp::attachProgressWindow(vfx::FXint delta, FX::FXDialogBox*& replacement) {
  if (progressFlags_ & kReportHidden) {
    if (replacement) {
      replacement->destroy();
      delete replacement;
      replacement = nullptr;
    }
    return 0;
  }
  if (delta == 0 && !replacement) return 0;
  const vfx::FXint before = progressNesting_;
  // Within an open series the old window leaves its modal state before it is deleted and the
  // replacement takes its place.
  if (before != 0 && replacement) {
    if (progressWindow_) {
      doneModal(progressWindow_.get(), progressWindow_->shown(), true);
      deleteProgressWindow();
    }
    progressWindow_.reset(replacement);
    replacement = nullptr;
  }
  // For an outermost series a window is found in this order: the replacement, the existing window,
  // a newly made default.
  if (before == 0) {
    if (!progressWindow_ && !replacement) {
      makeDefaultProgressWindow();
    } else if (replacement) {
      deleteProgressWindow();
      progressWindow_.reset(replacement);
      replacement = nullptr;
    }
    if (progressWindow_) {
      doneModal(progressWindow_.get(), false, false);
      makeModal(progressWindow_.get());
    }
  }
  progressNesting_ += delta;
  return progressNesting_;
}

// Closes one level and answers the depth before the call. A nonzero count first overrides the
// depth: at depth 3, a count of 1 goes straight to 0, while a count of 0 leaves 2. At depth 0 the
// window passes to the caller through `out`, who then owns it.
vfx::FXint FXVelmoraApp::detachProgressWindow(vfx::FXint count, FX::FXDialogBox*& out) {
  out = nullptr;
  const vfx::FXint old = progressNesting_;
  if (count != 0) progressNesting_ = count;
  if (progressNesting_ > 0) --progressNesting_;
  if (progressNesting_ == 0 && progressWindow_) {
    doneModal(progressWindow_.get(), progressWindow_->shown(), true);
    out = progressWindow_.release();
  }
  return old;
}
