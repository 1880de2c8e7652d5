/*
 * Adapts the framework's two entry points to doExecute and doUpdate, dropping the argument text.
 */
#include "fox_supp/verb_processor/FXKVerbHandler.h"

bool FXKVerbHandler::execute(const std::string&, Processor::VerbProcessor*) { return doExecute(nullptr) != 0; }

void FXKVerbHandler::update(Processor::VerbControl* control, Processor::VerbProcessor*) {
  doUpdate(control, nullptr);
}
