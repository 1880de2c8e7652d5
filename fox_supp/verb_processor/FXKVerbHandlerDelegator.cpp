/*
 * Carries a verb run by the framework back into the verb core as a FOX message. The public execute
 * and update wrap doExecute and doUpdate in runGrabbed, and these check that the core still exists
 * before sending to it.
 */
#include "fox_supp/verb_processor/FXKVerbHandlerDelegator.h"

#include <cstdint>

#include "fox_supp/app/FXVelmoraApp.h"
#include "fox_supp/verb_processor/FXKVerbProcessorCore.h"

namespace {

// Runs `call` inside the application's synchronous GUI call, or directly
// without an application.
template <class Call>
std::uint32_t runGrabbed(FXVelmoraApp* app, Call& call) {
  // The callback receives the address of a callable on the caller's stack, so it must finish
  // before runWithInputGrabbed returns.
  if (!app) return static_cast<std::uint32_t>(call());
  return app->runWithInputGrabbed([](void* context) -> std::uint32_t {
    return static_cast<std::uint32_t>((*static_cast<Call*>(context))());
  }, &call);
}

// Takes the wait cursor down completely and puts the same number of levels
// back, however the command ends.
class WaitCursorDown {
public:
  explicit WaitCursorDown(FXVelmoraApp* app) : app_(app), levels_(app ? app->endWaitCursor(2) : 0) {}
  ~WaitCursorDown() {
    if (app_ && levels_ > 0) app_->beginWaitCursor(levels_);
  }
  WaitCursorDown(const WaitCursorDown&) = delete;
  WaitCursorDown& operator=(const WaitCursorDown&) = delete;

private:
  FXVelmoraApp* app_;
  vfx::FXint levels_;
};

}  // namespace

// A null core leaves the token empty, which reads as expired, so core_ is not dereferenced in that
// case either.
FXKVerbHandlerDelegator::FXKVerbHandlerDelegator(FXKVerbProcessorCore* core, FXVelmoraApp* app,
                                                 Processor::VerbId id)
    : core_(core), coreAlive_(core ? core->lifetime() : std::weak_ptr<void>()), app_(app), id_(id) {}

bool FXKVerbHandlerDelegator::execute(const std::string& argument, Processor::VerbProcessor*) {
  std::string text = argument;
  auto call = [this, &text] { return doExecute(&text) != 0 ? 1 : 0; };
  return runGrabbed(app_, call) != 0;
}

void FXKVerbHandlerDelegator::update(Processor::VerbControl* control, Processor::VerbProcessor*) {
  auto call = [this, control] { return doUpdate(control); };
  runGrabbed(app_, call);
}

long FXKVerbHandlerDelegator::doExecute(void* data) {
  // The check must precede any use of core_, because this handler can outlive the core.
  if (coreAlive_.expired()) return 0;
  WaitCursorDown cursor(app_);
  // The null sender matters: it makes the core answer 0 when no target is bound, instead of
  // running the verb again and re-entering this handler.
  return core_->handle(nullptr, FXSEL(vfx::SEL_COMMAND, id_), data);
}

long FXKVerbHandlerDelegator::doUpdate(Processor::VerbControl* control) {
  if (coreAlive_.expired()) return 0;
  return core_->handle(nullptr, FXSEL(vfx::SEL_UPDATE, id_), control);
}
