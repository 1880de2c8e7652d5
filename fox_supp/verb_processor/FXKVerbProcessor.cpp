/*
 * Forwards the framework's verb calls to the processor inside the core and adds bindings to FOX
 * targets. A bound verb run by name passes through the inner processor to its delegating handler,
 * then to the core, which looks up the target and messages it. A widget aimed at the core reaches
 * that lookup directly. Names and ids all come from the inner processor, so both routes agree on
 * them.
 */
#include "fox_supp/verb_processor/FXKVerbProcessor.h"

#include "fox_supp/verb_processor/FXKVerbHandlerDelegator.h"

FXKVerbProcessor::FXKVerbProcessor(FXVelmoraApp* app) : core_(new FXKVerbProcessorCore), app_(app) {}

// Deleting the core expires its lifetime token, so delegating handlers still held by a surviving
// inner processor answer 0 from then on.
FXKVerbProcessor::~FXKVerbProcessor() { delete core_; }

Processor::InterfaceRef FXKVerbProcessor::QueryInterface(Processor::InterfaceId iid) {
  return core_->inner().QueryInterface(iid);
}

Processor::VerbId FXKVerbProcessor::setHandler(const std::string& verb, Processor::VerbHandler* handler) {
  return core_->inner().setHandler(verb, handler);
}

Processor::VerbId FXKVerbProcessor::getVerbId(const std::string& verb) { return core_->inner().getVerbId(verb); }

bool FXKVerbProcessor::execute(const std::string& verb, const std::string& argument) {
  return core_->inner().execute(verb, argument);
}

// Goes through the virtual executeId, so an override of that method also governs this call.
bool FXKVerbProcessor::execute(Processor::VerbId verb, const std::string&) { return executeId(verb); }

void FXKVerbProcessor::update(const std::string& verb, Processor::VerbControl* control) {
  core_->inner().update(verb, control);
}

void FXKVerbProcessor::update(Processor::VerbId verb, Processor::VerbControl* control) {
  core_->inner().update(verb, control);
}

void FXKVerbProcessor::setListener(Processor::VerbProcessor* listener) { core_->inner().setListener(listener); }

std::string FXKVerbProcessor::narrowName(const vfx::FXWString& wideName) const { return vfx::WideToChar(wideName); }

bool FXKVerbProcessor::executeId(Processor::VerbId id) { return core_->inner().execute(id, std::string()); }

void FXKVerbProcessor::updateId(Processor::VerbId id, Processor::VerbControl* control) {
  core_->inner().update(id, control);
}

bool FXKVerbProcessor::findTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector) const {
  return core_->findTarget(id, target, selector);
}

// The id is fetched first because the handler and the binding must share it: the handler sends it
// as the message id and the core looks the target up by it.
void FXKVerbProcessor::bindTarget(const std::string& verb, FX::FXObject* target, FXSelector selector) {
  const Processor::VerbId id = getVerbId(verb);
  setHandler(verb, new FXKVerbHandlerDelegator(core_, app_, id));
  core_->bindTarget(id, target, selector);
}

// Only the address of the field is stored, so the field must outlive the binding; the object it
// points to may come and go.
void FXKVerbProcessor::bindTargetSlot(const std::string& verb, FX::FXObject** slot, FXSelector selector) {
  const Processor::VerbId id = getVerbId(verb);
  setHandler(verb, new FXKVerbHandlerDelegator(core_, app_, id));
  core_->bindTargetSlot(id, slot, selector);
}
