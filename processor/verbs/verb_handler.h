#ifndef VELMORA_PROCESSOR_VERBS_VERB_HANDLER_H
#define VELMORA_PROCESSOR_VERBS_VERB_HANDLER_H

#include <string>

namespace Processor {

class VerbControl;
class VerbProcessor;

// Carries out one verb and brings the controls bound to it up to date.
// Handlers are not counted: the processor they are installed in owns them and
// deletes them.
class VerbHandler {
public:
  virtual ~VerbHandler() = default;
  virtual bool execute(const std::string& argument, VerbProcessor* processor) = 0;
  virtual void update(VerbControl* control, VerbProcessor* processor) = 0;
};

} // namespace Processor

#endif
