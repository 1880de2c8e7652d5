// One frame of a built-in picture strip (frames side by side, as high as
// wide) as an icon of its own, for FOX's buttons.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKBUILTINFRAME_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKBUILTINFRAME_H

#include "platform/fox/vfx.h"

/// Frame `frame` (0 at the left) of the built-in strip `id`, with the
/// built-in clear colour; owned by the caller, not created. Null when the
/// strip does not decode or has no such frame.
FX::FXIcon* fxbuiltinframe(FX::FXApp* app, vfx::FXBuiltinPictureId id, vfx::FXint frame);

#endif
