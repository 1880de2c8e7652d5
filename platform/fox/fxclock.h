// A monotonic millisecond clock for animations.
//
// Animations that run inside an event handler time themselves with it: it
// counts real time (never CPU time) and never goes back. A test may drive
// it by hand.
#ifndef VFX_FXCLOCK_H
#define VFX_FXCLOCK_H

#include <functional>

#include "platform/fox/fxbase.h"

namespace vfx {

/// Milliseconds since some fixed point in the past.
FXlong fxmilliseconds();

/// Test hook: the clock answers what `clock` answers; an empty function
/// puts the real clock back.
void fxsetclock(std::function<FXlong()> clock);

}  // namespace vfx

#endif
