// The chore queue of FXVelmoraApp, the calls marshalled to the GUI thread
// and the deferred-progress timer.
#include "fox_supp/app/FXVelmoraApp.h"

#include "core/common/timeout.h"

namespace {

// Clears the address of the chore being delivered however the handler ends.
struct DeliveringScope {
  DeliveringScope(const void*& slot, const void* data) : slot(slot) { slot = data; }
  ~DeliveringScope() { slot = nullptr; }
  const void*& slot;
};

}  // namespace

// --- Closures -----------------------------------------------------------------

FXVelmoraApp::_tagExecuteAsyncChore::~_tagExecuteAsyncChore() {
  // Dropped unrun (removed, or deleted with the application): release the
  // waiter all the same.
  if (event) Common::SetEvent(event);
}

void FXVelmoraApp::_tagExecuteAsyncChore::run() {
  if (function) function(argument);
  if (ran) *ran = true;
  ran = nullptr;
  if (event) {
    const Common::EventHandle done = event;
    event = 0;
    // The waiter may free its event and flag as soon as this returns.
    Common::SetEvent(done);
  }
}

long FXVelmoraApp::onExecuteClosure(FX::FXObject*, FX::FXSelector, void* ptr) {
  // Only a closure this queue is delivering is run: a chore of id 8 that
  // carries a plain value, or a message sent from elsewhere, is no closure.
  if (!ptr || ptr != deliveringData_) return 1;
  if (auto* closure = dynamic_cast<_tagExecuteAsyncChore*>(static_cast<choreParam*>(ptr))) closure->run();
  return 1;
}

// --- Posting and delivering -------------------------------------------------

void FXVelmoraApp::postChore(FX::FXObject* target, vfx::FXuint selector, choreParam* data, vfx::FXuint value,
                             bool replace) {
  FXKChore chore;
  chore.target = target;
  chore.selector = selector;
  chore.data.reset(data);
  chore.value = value;
  chores_.post(std::move(chore), replace);
  // After the queue's mutex is let go: waking takes locks of its own.
  unfreeze();
}

void FXVelmoraApp::removeChores(const FX::FXObject* target, vfx::FXuint selector) { chores_.remove(target, selector); }

bool FXVelmoraApp::hasPendingChores() { return !chores_.empty(); }

bool FXVelmoraApp::dispatchChores() {
  FXKChore chore;
  if (!chores_.takeFirst(chore)) return vfx::FXApp::dispatchChores();
  void* ptr = chore.data ? static_cast<void*>(chore.data.get())
                         : reinterpret_cast<void*>(static_cast<vfx::FXuval>(chore.value));
  long handled = 1;
  if (chore.target) {
    DeliveringScope scope(deliveringData_, chore.data.get());
    handled = chore.target->handle(this, FXSEL(vfx::SEL_CHORE, chore.selector & 0xFFFF), ptr);
  }
  if (!handled) {
    // Not taken: it goes round again, behind the chores queued meanwhile.
    chores_.post(std::move(chore), false);
    unfreeze();
  }
  return true;
}

void FXVelmoraApp::beginSuperModeStub() {
  vfx::FXApp::beginSuperModeStub();
  chores_.suspend();
}

void FXVelmoraApp::endSuperModeStub() {
  chores_.resume();
  vfx::FXApp::endSuperModeStub();
}

bool FXVelmoraApp::executeAsync(_tagExecuteAsyncChore::Function function, void* argument) {
  postChore(this, ID_EXECUTE_CLOSURE, new _tagExecuteAsyncChore(function, argument), 0, false);
  return true;
}

bool FXVelmoraApp::executeAndWait(_tagExecuteAsyncChore::Function function, void* argument) {
  if (isGuiThread()) {
    if (function) function(argument);
    return true;
  }
  Common::Event done(false, false);
  bool ran = false;
  auto* closure = new _tagExecuteAsyncChore(function, argument);
  closure->event = done.handle();
  closure->ran = &ran;
  postChore(this, ID_EXECUTE_CLOSURE, closure, 0, false);
  done.Wait();
  return ran;
}

std::uint32_t FXVelmoraApp::runWithInputGrabbed(std::uint32_t (*function)(void*), void* argument) {
  // Released however the function ends.
  struct Grab {
    explicit Grab(FXVelmoraApp& app) : app(app) {
      app.grabInput();
      app.grabInput();
    }
    ~Grab() {
      app.ungrabInput(false);
      app.ungrabInput(true);
    }
    FXVelmoraApp& app;
  } grab(*this);
  return function ? function(argument) : 0;
}

// --- The deferred-progress timer ----------------------------------------------

void FXVelmoraApp::startProgressTimer() {
  std::unique_ptr<ProgressTimeout> replaced;
  {
    Common::MutexLock lock(timerMutex_);
    if (!timerArmed_) {
      auto next = std::make_unique<ProgressTimeout>();
      next->app = this;
      next->generation = ++timerGeneration_;
      Common::CreateTimeout(next->handle, &FXVelmoraApp::onProgressTimeout, next.get(), PROGRESS_DELAY_MS, true);
      replaced = std::move(timer_);
      timer_ = std::move(next);
    }
    timerArmed_ = true;
  }
  // Destroying the replaced handle waits for its callback if it is running,
  // and that callback needs the timer mutex: so only now.
  replaced.reset();
}

bool FXVelmoraApp::stopProgressTimer() {
  ProgressTimeout* toStop = nullptr;
  bool was = false;
  {
    Common::MutexLock lock(timerMutex_);
    was = timerArmed_;
    timerArmed_ = false;
    if (was && timer_) {
      // A callback of this timeout that has fired already and waits for the
      // mutex now finds a newer generation and does nothing.
      ++timerGeneration_;
      toStop = timer_.get();
    }
  }
  // The timeout's own lock is taken with the timer mutex let go. The record
  // stays: only the GUI thread, which is here, replaces or frees it.
  if (toStop) toStop->handle.Stop();
  return was;
}

bool FXVelmoraApp::isProgressTimerArmed() {
  Common::MutexLock lock(timerMutex_);
  return timerArmed_;
}

std::uint32_t FXVelmoraApp::onProgressTimeout(void* context) {
  const auto* timeout = static_cast<const ProgressTimeout*>(context);
  FXVelmoraApp* app = timeout->app;
  Common::MutexLock lock(app->timerMutex_);
  if (timeout->generation != app->timerGeneration_) return 0;
  app->timerArmed_ = false;
  app->postMemberCall(app, &FXVelmoraApp::showPendingProgress);
  return 0;
}

void FXVelmoraApp::showPendingProgress() {
  if (isProgressTimerArmed() || pendingProgress_ <= 0) return;
  if (progressNesting_ == 0) attachProgressWindow(1);
  FXKProgressReport report;
  report.record.flags = 0x100;
  reportProgress(report);
  progressFlags_ &= ~0x100u;
}
