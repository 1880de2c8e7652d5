// The library's tool-bar background: a picture of its own, made to be
// stretched over a bar of any size (a light face growing a little darker
// towards its bottom edge, with a darker line at the very bottom).
#ifndef VFX_FXTOOLBARBACKGROUND_H
#define VFX_FXTOOLBARBACKGROUND_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// Size of the picture.
enum : FXint { TOOLBARBACKGROUND_WIDTH = 64, TOOLBARBACKGROUND_HEIGHT = 32 };

/// A new picture (the caller's, not yet created on the display).
FX::FXImage* fxtoolbarbackground(FX::FXApp* app, FXuint options = 0);

}  // namespace vfx

#endif
