// Transparent windows.
//
// A window marked transparent shows its parent's background where it draws
// nothing of its own; a parent with a painted background (the explorer
// packer's tool-bar picture, say) marks its children so. FOX has no such
// state: the mark is the layer's own bit in the window's flags, which FOX
// never reads.
#ifndef VFX_FXTRANSPARENT_H
#define VFX_FXTRANSPARENT_H

#include "platform/fox/fxbase.h"

namespace vfx {

void fxsettransparent(FX::FXWindow* window, bool transparent);
bool fxistransparent(const FX::FXWindow* window);

}  // namespace vfx

#endif
