// FXKVerbControl: a FOX widget as the framework's verb control.
//
// A verb handler's update enables, checks or shows the widget that asked for
// it; each call sends the widget the matching FOX command.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBCONTROL_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_FXKVERBCONTROL_H

#include "platform/fox/vfx.h"
#include "processor/verbs/verb_control.h"

class FXKVerbControl : public Processor::VerbControl {
public:
  /// `target` is the widget that asked (not owned); null makes every call
  /// a no-op.
  explicit FXKVerbControl(FX::FXObject* target) : target_(target) {}

  void enable(bool enabled) override;
  void check(bool checked) override;
  void setThirdState(bool on) override;
  void show(bool shown) override;

  FX::FXObject* getTarget() const { return target_; }

private:
  FX::FXObject* target_;
};

#endif
