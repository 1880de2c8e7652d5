// FXKVerbProcessor: the framework's verb processor joined to FOX's message
// routing; the one a shell window makes and hands out.
//
// It wraps an inner framework processor, held by its core, and forwards
// everything to it. Menu entries and buttons reach verbs through the core
// (getCore() as target, the verb id as message id); a verb can in turn be
// bound to a FOX target, which then receives the verb's commands and
// updates with its own selector.
//
//   FXKVerbProcessor* verbs = new FXKVerbProcessor(app);   // count 1
//   verbs->setHandler("open", new OpenHandler);
//   new FXMenuCommand(pane, "Open", nullptr, verbs->getCore(), verbs->getVerbId("open"));
//   verbs->bindTargetSlot("toggle_statusbar", &statusBar, FXSEL(SEL_COMMAND, FXWindow::ID_TOGGLESHOWN));
//   ...
//   verbs->Release();
//
// Asked for an interface, it answers the inner processor's: a caller that
// holds the answer runs verbs with their argument text, where the wrapper's
// execute by id passes an empty text.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBPROCESSOR_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBPROCESSOR_H

#include <string>

#include "fox_supp/verb_processor/FXKVerbProcessorCore.h"
#include "platform/fox/vfx.h"
#include "processor/verbs/verb_processor.h"

class FXVelmoraApp;

class FXKVerbProcessor : public Processor::VerbProcessor {
public:
  /// A processor with a new core over a new, empty framework processor.
  explicit FXKVerbProcessor(FXVelmoraApp* app);
  ~FXKVerbProcessor() override;

  // Forwarded to the inner processor; each raises the framework's
  // null-reference error when the core has none.
  Processor::InterfaceRef QueryInterface(Processor::InterfaceId iid) override;
  Processor::VerbId setHandler(const std::string& verb, Processor::VerbHandler* handler) override;
  Processor::VerbId getVerbId(const std::string& verb) override;
  bool execute(const std::string& verb, const std::string& argument) override;
  /// executeId(verb): the argument text is not passed on.
  bool execute(Processor::VerbId verb, const std::string& argument) override;
  void update(const std::string& verb, Processor::VerbControl* control) override;
  void update(Processor::VerbId verb, Processor::VerbControl* control) override;
  void setListener(Processor::VerbProcessor* listener) override;

  /// A wide verb name as the 8-bit name verbs go by.
  virtual std::string narrowName(const vfx::FXWString& wideName) const;
  /// Runs verb `id` with an empty argument text.
  virtual bool executeId(Processor::VerbId id);
  virtual void updateId(Processor::VerbId id, Processor::VerbControl* control);

  FXKVerbProcessorCore* getCore() const { return core_; }
  FXVelmoraApp* getApp() const { return app_; }

  /// The FOX target bound to verb `id`; see FXKVerbProcessorCore::findTarget.
  bool findTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector) const;

  /// Binds `verb` to `target` (or to the target held in `*slot`, read at
  /// each use): its commands and updates go there with the id of
  /// `selector`. Installs the verb's delegating handler, replacing the
  /// verb's handler, and replaces an earlier binding of the same kind.
  void bindTarget(const std::string& verb, FX::FXObject* target, FXSelector selector);
  void bindTargetSlot(const std::string& verb, FX::FXObject** slot, FXSelector selector);

private:
  FXKVerbProcessor(const FXKVerbProcessor&) = delete;
  FXKVerbProcessor& operator=(const FXKVerbProcessor&) = delete;

  FXKVerbProcessorCore* core_;  // owned
  FXVelmoraApp* app_;
};

#endif
