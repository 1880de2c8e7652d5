// Verbs::FXKVerbControl: the widget a verb update is for, as the verb's
// handler sees it.
#ifndef VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBCONTROL_H
#define VELMORA_FOX_SUPP_VERB_PROCESSOR_SYNC_FXKVERBCONTROL_H

namespace Verbs {

class FXKVerbControl {
public:
  virtual ~FXKVerbControl() = default;

  virtual long enable(bool on) = 0;
  virtual long check(bool on) = 0;
  /// The undetermined state of a check control.
  virtual long setThirdState(bool on) = 0;
  virtual long show(bool on) = 0;
};

}  // namespace Verbs

#endif
