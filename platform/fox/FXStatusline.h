// FXStatusline: FOX's status line, showing the help of the window under the
// pointer also while a window holds the pointer grab.
//
// FOX's status line asks the window FOX keeps as the one under the cursor
// for its help (SEL_QUERY_HELP), then its own target, then shows its normal
// text. A pointer grab makes that window the grabbing one, whatever lies
// under the pointer, so a window that grabs the pointer to watch it (the
// boot menu's countdown does) would hide the help of the widgets below it.
// This line asks, while the cursor window holds the grab, the innermost
// shown window under the pointer first; otherwise it is FOX's line.
#ifndef VFX_FXSTATUSLINE_H
#define VFX_FXSTATUSLINE_H

#include "platform/fox/fxbase.h"

namespace vfx {

class FXStatusline : public FX::FXStatusLine {
  FXDECLARE(FXStatusline)

public:
  long onUpdate(FX::FXObject*, FXSelector, void*);

  FXStatusline(FX::FXComposite* parent, FX::FXObject* target = nullptr, FXSelector sel = 0);

protected:
  FXStatusline() = default;
};

/// The innermost shown window under the pointer inside `window` (`window`
/// itself when no child of it lies there); null when the pointer is outside
/// `window` or `window` is not on the screen.
FX::FXWindow* fxwindowunderpointer(FX::FXWindow* window);

}  // namespace vfx

#endif
