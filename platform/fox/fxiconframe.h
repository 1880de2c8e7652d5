// One frame of a picture strip, for FOX's controls.
//
// The toolkit's button and menu pictures are vertical strips of equal
// frames: normal, highlighted, disabled. FOX's buttons and menu commands
// show one icon and draw the disabled look themselves, so a control gets
// frame 0, and frame 1 where a widget has a hot look.
#ifndef VFX_FXICONFRAME_H
#define VFX_FXICONFRAME_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Frame `frame` (0 at the top) of `strip`, cut into `frames` equal frames,
/// as a new icon with the strip's transparency; not created, and owned by
/// the caller. Null when the strip keeps no pixels on the client
/// (IMAGE_KEEP), is not tall enough for the frames, or the frame is out of
/// range.
FX::FXIcon* fxiconframe(FX::FXApp* app, const FX::FXIcon* strip, FXint frame, FXint frames = 3);

}  // namespace vfx

#endif
