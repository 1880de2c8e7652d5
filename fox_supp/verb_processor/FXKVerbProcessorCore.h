// FXKVerbProcessorCore: the FOX object that every verb menu entry and verb
// button targets.
//
// A widget whose target is the core and whose message id is a verb id (1 to
// 10000) is driven by that verb: the core turns FOX update and command
// messages into the verb's update and execution in its inner framework
// processor, or forwards them to a FOX target bound to the verb. A binding
// names the target directly or names a field that holds it, read at each
// use (a window part that comes and goes, such as a status bar).
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBPROCESSORCORE_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBPROCESSORCORE_H

#include <map>
#include <memory>

#include "platform/fox/vfx.h"
#include "processor/ref/ref_ptr.h"
#include "processor/verbs/verb_processor.h"

class FXKVerbProcessorCore : public FX::FXObject {
  FXDECLARE_ABSTRACT(FXKVerbProcessorCore)
public:
  long onUpdVerb(FX::FXObject* sender, FXSelector selector, void* data);
  long onCmdVerb(FX::FXObject* sender, FXSelector selector, void* data);

  /// The last id that FOX messages reach; verbs numbered beyond it are run
  /// by name only.
  static constexpr Processor::VerbId kLastMessageId = 10000;

  /// A FOX target and the selector whose id it is sent.
  struct Binding {
    FX::FXObject* target;
    FXSelector selector;
  };
  /// The same with the target read from a field at each use.
  struct SlotBinding {
    FX::FXObject** slot;
    FXSelector selector;
  };

public:
  /// A core over a new, empty framework verb processor.
  FXKVerbProcessorCore();

  /// Releases the inner processor and forgets every binding.
  ~FXKVerbProcessorCore() override;

  /// The inner processor; raises the framework's null-reference error when
  /// there is none.
  Processor::VerbProcessor& inner() const;
  Processor::VerbProcessor* getInner() const { return inner_.get(); }
  void setInner(Processor::RefPtr<Processor::VerbProcessor> inner) { inner_ = std::move(inner); }

  /// Binds verb `id` to `target` (or to the target in `*slot`), replacing a
  /// binding of the same kind.
  void bindTarget(Processor::VerbId id, FX::FXObject* target, FXSelector selector);
  void bindTargetSlot(Processor::VerbId id, FX::FXObject** slot, FXSelector selector);

  /// The target and selector bound to `id` (the field's current target,
  /// null included, for a slot binding); false when `id` has no binding.
  bool findTarget(Processor::VerbId id, FX::FXObject*& target, FXSelector& selector) const;

  /// A token that expires when the core is destroyed. The handlers the core
  /// installs live in the inner processor, which a caller may keep longer
  /// than the core; they watch this before sending the core anything.
  std::weak_ptr<void> lifetime() const { return lifetime_; }

private:
  std::map<Processor::VerbId, Binding> targets_;
  std::map<Processor::VerbId, SlotBinding> targetSlots_;
  Processor::RefPtr<Processor::VerbProcessor> inner_;
  std::shared_ptr<void> lifetime_;
};

#endif
