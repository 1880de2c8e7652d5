#ifndef VELMORA_PROCESSOR_VERBS_VERB_CONTROL_H
#define VELMORA_PROCESSOR_VERBS_VERB_CONTROL_H

namespace Processor {

// The control side of a verb, handed to an update: a menu entry or button
// that shows whether the verb can run now.
class VerbControl {
public:
  virtual void enable(bool enabled) = 0;
  virtual void check(bool checked) = 0;
  // The control's third state (neither checked nor unchecked).
  virtual void setThirdState(bool on) = 0;
  virtual void show(bool shown) = 0;
  virtual ~VerbControl() = default;
};

} // namespace Processor

#endif
