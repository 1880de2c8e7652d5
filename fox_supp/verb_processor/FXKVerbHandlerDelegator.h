// FXKVerbHandlerDelegator: the handler that a verb bound to a FOX target
// runs in the framework's verb processor.
//
// Executing the verb sends the verb core the verb's own command, with the
// argument text as data and no sender, so that the core forwards it to the
// bound target; an update sends the core the verb's update with the
// framework's control as data. Both run with the library's input grabbed,
// and the command with the wait cursor taken down, so that what the target
// opens (a dialog, say) is usable.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBHANDLERDELEGATOR_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBHANDLERDELEGATOR_H

#include <memory>
#include <string>

#include "platform/fox/vfx.h"
#include "processor/verbs/verb_control.h"
#include "processor/verbs/verb_handler.h"
#include "processor/verbs/verb_processor.h"

class FXKVerbProcessorCore;
class FXVelmoraApp;

class FXKVerbHandlerDelegator : public Processor::VerbHandler {
public:
  /// Sends to `core` as message `id`; `app` (which may be null) grabs the
  /// input and owns the wait cursor.
  FXKVerbHandlerDelegator(FXKVerbProcessorCore* core, FXVelmoraApp* app, Processor::VerbId id);

  bool execute(const std::string& argument, Processor::VerbProcessor* processor) override;
  void update(Processor::VerbControl* control, Processor::VerbProcessor* processor) override;

  /// Sends the core the verb's command with `data`, with the wait cursor
  /// down meanwhile; answers the core's answer.
  virtual long doExecute(void* data);

  /// Sends the core the verb's update with `control` as data.
  virtual long doUpdate(Processor::VerbControl* control);

  Processor::VerbId getId() const { return id_; }

private:
  FXKVerbProcessorCore* core_;
  std::weak_ptr<void> coreAlive_;
  FXVelmoraApp* app_;
  Processor::VerbId id_;
};

#endif
