// The first-frame notice: one byte written to a descriptor that the
// environment names, once the first shown top-level window has painted and
// the loop has nothing left to do. A program that starts the application
// (the boot loader's host, a benchmark) waits on it to know that the window
// is on the screen.
#ifndef VFX_FXFIRSTFRAME_H
#define VFX_FXFIRSTFRAME_H

#include "platform/fox/fxbase.h"
#include "platform/fox/fxfirstframe_names.h"

namespace vfx {

class FXFirstFrameNotice {
public:
  /// Takes the descriptor from the environment and removes the variable, so
  /// that a later application of the process never writes to a descriptor
  /// that has since been reused. Nothing is armed without a valid number.
  void arm();

  /// Notes a dispatched event: a paint of a window whose shell is a shown
  /// top-level window counts as painted.
  void noteEvent(FX::FXApp* app, const FXRawEvent& ev);

  /// Painted and not yet told: the loop should look whether it is idle.
  bool awaitingIdle() const { return fd_ >= 0 && painted_; }

  /// Flushes the display (so the server has drawn what was sent), writes the
  /// byte and closes the descriptor; later calls do nothing.
  void send(FX::FXApp* app);

private:
  int fd_ = -1;
  bool painted_ = false;
};

}  // namespace vfx

#endif
