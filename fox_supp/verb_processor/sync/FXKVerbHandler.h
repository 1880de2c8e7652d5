// Verbs::FXKVerbHandler: what the synchronous verb processor runs for a verb.
//
// A handler is given to the processor with setHandler and belongs to it from
// then on; the processor deletes it when it is replaced or when the
// processor is destroyed.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBHANDLER_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBHANDLER_H

#include "fox_supp/verb_processor/sync/FXKVerbControl.h"

namespace Verbs {

class FXKVerbHandler {
public:
  virtual ~FXKVerbHandler() = default;

  /// Runs the verb with the caller's data (a link's target text, say);
  /// answers non-zero when the verb was handled.
  virtual long execute(void* data) = 0;

  /// Sets the state of the widget behind `control` (enabled, checked,
  /// shown); answers non-zero when it was handled.
  virtual long update(FXKVerbControl* control) = 0;
};

}  // namespace Verbs

#endif
