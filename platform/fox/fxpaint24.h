// The 24-bit look.
//
// Some of the toolkit's windows have two looks: a plain one and a richer one
// drawn with gradients, pictures and blending for displays of many colours.
// FOX has a single paint path; such a window keeps a flag of its own (set
// by an option, or by the window itself) and routes its paint to its paint24
// when the flag is set and IsUsingPaint24() holds.
#ifndef VFX_FXPAINT24_H
#define VFX_FXPAINT24_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Whether the 24-bit look is drawn: on a visual deeper than 15 bits of the
/// layer's application; false without one.
bool IsUsingPaint24();

/// Test hook: 1 draws the 24-bit look, 0 the plain one, whatever the
/// display; -1 follows the display again.
void setPaint24Override(FXint mode);

}  // namespace vfx

#endif
