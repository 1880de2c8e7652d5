// Names the toolkit spells otherwise than FOX 1.6 does, for the same classes.
//
// FXToolbar is FOX's FXToolBar, a dock bar: its (parent, options, ...)
// constructor makes the plain bar, which neither floats nor docks.
#ifndef VFX_FXALIASES_H
#define VFX_FXALIASES_H

#include "platform/fox/fxbase.h"

namespace vfx {

using FXToolbarTab = FX::FXToolBarTab;
using FXMenubar = FX::FXMenuBar;
using FXStatusbar = FX::FXStatusBar;
using FXStatusline = FX::FXStatusLine;
using FXToolbar = FX::FXToolBar;

}  // namespace vfx

#endif
