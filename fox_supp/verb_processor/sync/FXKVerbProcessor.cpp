/*
 * Implements a self-contained verb processor that numbers verb names, owns one handler per id and
 * calls it directly. Calls by name are translated to an id and join the widget messages, which
 * arrive through the FOX target, in executeId and updateId. Handlers answer through long values,
 * which commands pass back to the caller. Processor and target point at each other, and the
 * processor owns the target, so neither outlives the processor's destructor.
 */
#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"

#include <map>

#include "core/common/safe_assert.h"
#include "fox_supp/verb_processor/verb_control_commands.h"

namespace Verbs {
namespace {

// Failed checks of this processor are reported under this source name.
const char kSourceName[] = "fox_supp/verb_processor/sync/FXKVerbProcessor";

class FXKDefaultVerbProcessor;

// The FOX object that verb widgets target: update and command messages with
// a verb id become calls of that verb's handler.
class FXKVerbTarget : public FX::FXObject {
  FXDECLARE_ABSTRACT(FXKVerbTarget)
public:
  long onUpdate(FX::FXObject* sender, FXSelector selector, void* data);
  long onCommand(FX::FXObject* sender, FXSelector selector, void* data);

  explicit FXKVerbTarget(FXKDefaultVerbProcessor* processor) : processor_(processor) {}

private:
  FXKDefaultVerbProcessor* processor_;  // not owned: it owns this target
};

// The control handed to an update that came as a FOX message: the widget
// that sent it.
class FXKDefaultVerbControl : public FXKVerbControl {
public:
  explicit FXKDefaultVerbControl(FX::FXObject* target) : target_(target) {}

  long enable(bool on) override { return FXKVerbCommands::send(target_, FXKVerbCommands::enableCommand(on)); }
  long check(bool on) override { return FXKVerbCommands::send(target_, FXKVerbCommands::checkCommand(on)); }
  long setThirdState(bool on) override {
    return FXKVerbCommands::send(target_, FXKVerbCommands::thirdStateCommand(on));
  }
  long show(bool on) override { return FXKVerbCommands::send(target_, FXKVerbCommands::showCommand(on)); }

private:
  FX::FXObject* target_;
};

class FXKDefaultVerbProcessor : public FXKVerbProcessor {
public:
  // The target only stores this pointer, so passing it before construction is complete does no
  // harm.
  FXKDefaultVerbProcessor() : target_(new FXKVerbTarget(this)) {}

  ~FXKDefaultVerbProcessor() override {
    // The target first, so that nothing reaches the handlers while they go.
    delete target_;
    target_ = nullptr;
    // Each entry is deleted once, so the same handler object must not be installed under two
    // verbs.
    for (auto& entry : handlers_) delete entry.second;
  }

  unsigned getVerbId(const std::string& verb) override {
    if (verb.empty()) SafeAssert("!verb.empty()", kSourceName, __LINE__);
    auto found = verbIds_.find(verb);
    if (found != verbIds_.end()) return found->second;
    // Names are not removed, so size plus one is unique and stays stable: the first name gets 1,
    // the second 2. Id 0 is never given out.
    const unsigned id = static_cast<unsigned>(verbIds_.size()) + 1;
    verbIds_.emplace(verb, id);
    return id;
  }

  // Installing a null handler removes and deletes the current one, and the verb then behaves as
  // unhandled.
  FXKVerbHandler* setHandler(const std::string& verb, FXKVerbHandler* handler) override {
    const unsigned id = getVerbId(verb);
    auto found = handlers_.find(id);
    if (found != handlers_.end()) {
      // Reinstalling the same handler must return before the delete, or the map would keep a
      // dangling pointer.
      if (found->second == handler) return handler;
      delete found->second;
      handlers_.erase(found);
    }
    if (handler) handlers_.emplace(id, handler);
    return handler;
  }

  // Looking up an unknown name registers it, so running a verb without a handler still uses up an
  // id, then answers 0.
  long execute(const std::string& verb, void* data) override { return executeId(getVerbId(verb), data); }

  long update(const std::string& verb, FXKVerbControl* control) override {
    return updateId(getVerbId(verb), control);
  }

  // The pointer is valid only as long as the processor; widgets that target it must not send
  // messages afterwards.
  FX::FXObject* getTarget() override { return target_; }

  long executeId(unsigned id, void* data) {
    FXKVerbHandler* handler = handlerOf(id);
    return handler ? handler->execute(data) : 0;
  }

  long updateId(unsigned id, FXKVerbControl* control) {
    if (FXKVerbHandler* handler = handlerOf(id)) return handler->update(control);
    // A verb without a handler disables its widget, so its menu entry or button cannot be chosen.
    return control ? control->enable(false) : 0;
  }

private:
  FXKVerbHandler* handlerOf(unsigned id) const {
    auto found = handlers_.find(id);
    return found == handlers_.end() ? nullptr : found->second;
  }

  std::map<std::string, unsigned> verbIds_;
  std::map<unsigned, FXKVerbHandler*> handlers_;  // owned
  FXKVerbTarget* target_;                         // owned
};

// Ids outside this range do not match the map, so verbs numbered beyond it can be reached by name
// only.
FXDEFMAP(FXKVerbTarget) FXKVerbTargetMap[] = {
    FXMAPFUNCS(vfx::SEL_UPDATE, 1, FXKVerbProcessor::kLastMessageId, FXKVerbTarget::onUpdate),
    FXMAPFUNCS(vfx::SEL_COMMAND, 1, FXKVerbProcessor::kLastMessageId, FXKVerbTarget::onCommand),
};
FXIMPLEMENT_ABSTRACT(FXKVerbTarget, FX::FXObject, FXKVerbTargetMap, ARRAYNUMBER(FXKVerbTargetMap))

long FXKVerbTarget::onUpdate(FX::FXObject* sender, FXSelector selector, void*) {
  FXKDefaultVerbControl control(sender);
  processor_->updateId(FXSELID(selector), &control);
  // The message counts as handled whatever the verb's handler answered.
  return 1;
}

long FXKVerbTarget::onCommand(FX::FXObject* sender, FXSelector selector, void* data) {
  // Commands without a sender are refused; code that has no widget calls execute by name.
  if (!sender) return 0;
  return processor_->executeId(FXSELID(selector), data);
}

}  // namespace

std::unique_ptr<FXKVerbProcessor> createVerbProcessor() { return std::make_unique<FXKDefaultVerbProcessor>(); }

// Assigning destroys any processor already held in out, together with its target and handlers.
void createVerbProcessor(std::unique_ptr<FXKVerbProcessor>& out) { out = createVerbProcessor(); }

}  // namespace Verbs
