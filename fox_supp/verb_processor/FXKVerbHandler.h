// FXKVerbHandler: base of the verb handlers written for the GUI.
//
// The framework calls execute and update; a derived handler supplies
// doExecute and doUpdate, which also take a data pointer for callers that
// have one (a plain verb execution has none).
//
//   class OpenHandler : public FXKVerbHandler {
//     long doExecute(void*) override { ...; return 1; }
//     long doUpdate(Processor::VerbControl* control, void*) override { control->enable(true); return 1; }
//   };
//   verbs->setHandler("open", new OpenHandler);   // the processor owns it
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBHANDLER_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBHANDLER_H

#include <string>

#include "processor/verbs/verb_control.h"
#include "processor/verbs/verb_handler.h"

class FXKVerbHandler : public Processor::VerbHandler {
public:
  /// doExecute(null); true when it answers non-zero.
  bool execute(const std::string& argument, Processor::VerbProcessor* processor) override;

  /// doUpdate(control, null). The framework's update answers nothing, so
  /// doUpdate's answer goes no further.
  void update(Processor::VerbControl* control, Processor::VerbProcessor* processor) override;

  /// Runs the verb; non-zero when it was handled.
  virtual long doExecute(void* data) = 0;

  /// Sets the state of `control` (which may be null).
  virtual long doUpdate(Processor::VerbControl* control, void* data) = 0;
};

#endif
