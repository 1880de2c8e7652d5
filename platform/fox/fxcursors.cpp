/*
 * Maps toolkit cursor numbers to FOX's default cursors and puts the result on a window.
 */
#include "platform/fox/fxcursors.h"

namespace vfx {

FX::FXDefaultCursor fxdefaultcursorof(FXint cursor) {
  return cursor == CURSOR_HAND ? FX::DEF_HAND_CURSOR : FX::DEF_ARROW_CURSOR;
}

void fxsetwindowcursor(FX::FXWindow* window, FXint cursor) {
  if (!window) return;
  FX::FXCursor* shape = window->getApp()->getDefaultCursor(fxdefaultcursorof(cursor));
  window->setDefaultCursor(shape);
  // FOX shows the drag cursor while the mouse is grabbed, so setting both keeps the shape during a
  // press.
  window->setDragCursor(shape);
}

}  // namespace vfx
