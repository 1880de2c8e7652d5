/*
 * Routes FOX messages whose id is a verb id. Each message first looks for a bound target and is
 * forwarded there under the target's own id; otherwise it goes to the inner processor, provided a
 * widget sent it. The sender tells the two origins apart: delegating handlers send none, which
 * stops a command from circling between core and handler.
 */
#include "fox_supp/verb_processor/FXKVerbProcessorCore.h"

#include "fox_supp/verb_processor/FXKVerbControl.h"
#include "processor/ref/null_reference.h"

FXDEFMAP(FXKVerbProcessorCore) FXKVerbProcessorCoreMap[] = {
    FXMAPFUNCS(vfx::SEL_UPDATE, 1, FXKVerbProcessorCore::kLastMessageId, FXKVerbProcessorCore::onUpdVerb),
    FXMAPFUNCS(vfx::SEL_COMMAND, 1, FXKVerbProcessorCore::kLastMessageId, FXKVerbProcessorCore::onCmdVerb),
};
FXIMPLEMENT_ABSTRACT(FXKVerbProcessorCore, FX::FXObject, FXKVerbProcessorCoreMap,
                     ARRAYNUMBER(FXKVerbProcessorCoreMap))

namespace {

// Keeps the id of the bound selector and replaces its type, so one binding made with SEL_COMMAND
// serves updates as well.
FXSelector boundMessage(FXuint type, FXSelector bound) { return FXSEL(type, FXSELID(bound)); }

}  // namespace

long FXKVerbProcessorCore::onUpdVerb(FX::FXObject* sender, FXSelector selector, void* data) {
  const Processor::VerbId id = FXSELID(selector);
  FX::FXObject* target = nullptr;
  FXSelector bound = 0;
  // A binding whose field is empty leaves the widget as it is.
  if (findTarget(id, target, bound))
    return target ? target->handle(sender, boundMessage(vfx::SEL_UPDATE, bound), data) : 1;
  // Only widgets ask for updates here; with no sender there is nothing to
  // bring up to date.
  if (!sender) return 1;
  // The control lives only for this call, so a verb handler must not keep its address.
  FXKVerbControl control(sender);
  inner().update(id, &control);
  return 1;
}

long FXKVerbProcessorCore::onCmdVerb(FX::FXObject* sender, FXSelector selector, void* data) {
  const Processor::VerbId id = FXSELID(selector);
  FX::FXObject* target = nullptr;
  FXSelector bound = 0;
  // With an empty field and a widget as sender, the command falls through to the inner processor;
  // the delegating handler there sends it back without a sender, and the check below ends it with
  // 0.
  if (findTarget(id, target, bound) && target)
    return target->handle(sender, boundMessage(vfx::SEL_COMMAND, bound), data) != 0 ? 1 : 0;
  // The handlers the core installs send their commands here without a
  // sender; one whose field is empty must not be run again.
  if (!sender) return 0;
  return inner().execute(id, std::string()) ? 1 : 0;
}

FXKVerbProcessorCore::FXKVerbProcessorCore() : lifetime_(std::make_shared<int>(0)) {
  Processor::VerbProcessor* made = nullptr;
  Processor::createVerbProcessor(&made);
  inner_ = Processor::RefPtr<Processor::VerbProcessor>::Adopt(made);
}

FXKVerbProcessorCore::~FXKVerbProcessorCore() {
  // The token goes first, so that handlers see the core as gone before the inner processor is
  // released and the bindings are cleared.
  lifetime_.reset();
  inner_.reset();
  targets_.clear();
  targetSlots_.clear();
}

Processor::VerbProcessor& FXKVerbProcessorCore::inner() const {
  if (!inner_) Processor::ThrowNullReference();
  return *inner_;
}

void FXKVerbProcessorCore::bindTarget(Processor::VerbId id, FX::FXObject* target, FXSelector selector) {
  targets_[id] = Binding{target, selector};
}

void FXKVerbProcessorCore::bindTargetSlot(Processor::VerbId id, FX::FXObject** slot, FXSelector selector) {
  targetSlots_[id] = SlotBinding{slot, selector};
}

// Direct bindings are searched first, so one hides a slot binding for the same id. Without a
// binding the outputs stay untouched, which is why the callers preset them.
bool FXKVerbProcessorCore::findTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector) const {
  auto bound = targets_.find(id);
  if (bound != targets_.end()) {
    target = bound->second.target;
    selector = bound->second.selector;
    return true;
  }
  auto slot = targetSlots_.find(id);
  if (slot != targetSlots_.end()) {
    // A null slot or an empty field still counts as bound, with a null target.
    target = slot->second.slot ? *slot->second.slot : nullptr;
    selector = slot->second.selector;
    return true;
  }
  return false;
}
