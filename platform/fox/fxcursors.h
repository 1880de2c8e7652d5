// The toolkit's default cursors by number.
//
// Views name the pointer shapes they show by the toolkit's numbers: 0 the
// ordinary pointer, 1 the hand shown over an item that a click activates.
// FOX numbers its own default cursors otherwise (its cursor 1 is an arrow
// too), so the numbers are mapped here.
#ifndef VFX_FXCURSORS_H
#define VFX_FXCURSORS_H

#include "platform/fox/fxbase.h"

namespace vfx {

enum : FXint {
  CURSOR_POINTER = 0,   /// FOX's DEF_ARROW_CURSOR
  CURSOR_HAND = 1       /// FOX's DEF_HAND_CURSOR
};

/// FOX's default cursor for a toolkit number; the pointer for any other.
FX::FXDefaultCursor fxdefaultcursorof(FXint cursor);

/// Sets the window's default and drag cursors to the application's
/// default cursor of that toolkit number.
void fxsetwindowcursor(FX::FXWindow* window, FXint cursor);

}  // namespace vfx

#endif
