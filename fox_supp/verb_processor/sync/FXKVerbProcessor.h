// Verbs::FXKVerbProcessor: the toolkit's small synchronous verb processor.
//
// Verb names map to ids (1, 2, 3, ... in order of first use) and ids to
// handlers. The processor's target object turns FOX update and command
// messages whose id is a verb id (1 to 10000) into handler calls on the
// spot: a widget whose target is getTarget() and whose id is a verb's id is
// driven by that verb. There is no thread hand-over and no reference
// counting; it is used on the GUI thread only.
//
//   std::unique_ptr<Verbs::FXKVerbProcessor> verbs = Verbs::createVerbProcessor();
//   verbs->setHandler("open", new OpenHandler);   // the processor owns it
//   new FXButton(parent, "Open", nullptr, verbs->getTarget(), verbs->getVerbId("open"));
//   verbs->execute("open", &linkTarget);          // non-zero: handled
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBPROCESSOR_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBPROCESSOR_H

#include <memory>
#include <string>

#include "fox_supp/verb_processor/sync/FXKVerbControl.h"
#include "fox_supp/verb_processor/sync/FXKVerbHandler.h"
#include "platform/fox/vfx.h"

namespace Verbs {

class FXKVerbProcessor {
public:
  /// The last id that FOX messages reach; verbs numbered beyond it can be
  /// run by name only.
  static constexpr unsigned kLastMessageId = 10000;

  virtual ~FXKVerbProcessor() = default;

  /// The id of `verb`; a name seen for the first time gets the next one.
  /// An empty name is reported as a failed assertion and then numbered like
  /// any other.
  virtual unsigned getVerbId(const std::string& verb) = 0;

  /// Installs `handler` for `verb`, deleting the one it replaces; the
  /// processor owns it from now on. A null handler removes the verb's
  /// handler. Answers `handler`.
  virtual FXKVerbHandler* setHandler(const std::string& verb, FXKVerbHandler* handler) = 0;

  /// Runs the handler of `verb` with `data`; answers its answer, or 0 when
  /// the verb has no handler.
  virtual long execute(const std::string& verb, void* data) = 0;

  /// Asks the handler of `verb` to set the state of `control`; a verb
  /// without a handler disables the control.
  virtual long update(const std::string& verb, FXKVerbControl* control) = 0;

  /// The FOX object that verb widgets target.
  virtual FX::FXObject* getTarget() = 0;
};

/// A new processor with empty tables and its own target.
std::unique_ptr<FXKVerbProcessor> createVerbProcessor();

/// The same, handed over through `out` (which is replaced).
void createVerbProcessor(std::unique_ptr<FXKVerbProcessor>& out);

}  // namespace Verbs

#endif
