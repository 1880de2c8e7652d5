// Tool tips.
#ifndef VFX_FXTOOLTIP_H
#define VFX_FXTOOLTIP_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Hides every tool tip of the application that is showing now, as a button
/// does when it is pressed. FOX has no call for it: its tips hide only when
/// the pointer leaves or their timer runs out.
void fxhidetooltips(FX::FXApp* app);

}  // namespace vfx

#endif
