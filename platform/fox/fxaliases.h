// Names the toolkit spells otherwise than FOX 1.6 does, for the same classes.
//
// FXTooltip is FOX's FXToolTip, the application's tool-tip window.
// FXToolbar is FOX's FXToolBar, a dock bar: its (parent, options, ...)
// constructor makes the plain bar, which neither floats nor docks.
#ifndef VFX_FXALIASES_H
#define VFX_FXALIASES_H

#include "platform/fox/fxbase.h"

namespace vfx {

using FXToolbarTab = FX::FXToolBarTab;
using FXMenubar = FX::FXMenuBar;
using FXStatusbar = FX::FXStatusBar;
using FXToolbar = FX::FXToolBar;
using FXTooltip = FX::FXToolTip;

}  // namespace vfx

#endif
