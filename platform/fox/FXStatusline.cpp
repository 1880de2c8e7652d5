/*
 * While the pointer is grabbed, finds the widget under it by position and asks that one for help,
 * leaving the remaining cases to FOX's status line.
 */
#include "platform/fox/FXStatusline.h"

#include "platform/fox/fxmetaclass.h"

namespace vfx {

FXDEFMAP(FXStatusline) FXStatuslineMap[] = {
    FXMAPFUNC(FX::SEL_UPDATE, 0, FXStatusline::onUpdate),
};

VFXIMPLEMENT(FXStatusline, FX::FXStatusLine, FXStatuslineMap, ARRAYNUMBER(FXStatuslineMap))

FXStatusline::FXStatusline(FX::FXComposite* parent, FX::FXObject* target, FXSelector sel)
    : FX::FXStatusLine(parent, target, sel) {}

long FXStatusline::onUpdate(FX::FXObject* sender, FXSelector sel, void* ptr) {
  FX::FXWindow* cursor = getApp()->getCursorWindow();
  if (cursor && cursor->grabbed()) {
    FX::FXWindow* under = fxwindowunderpointer(cursor);
    if (under && under != cursor && under->handle(this, FXSEL(FX::SEL_QUERY_HELP, 0), nullptr)) {
      // The widget has answered, so FXStatusLine's own update, which would ask again and could
      // replace the text, is skipped.
      FX::FXFrame::onUpdate(sender, sel, ptr);
      return 1;
    }
  }
  return FX::FXStatusLine::onUpdate(sender, sel, ptr);
}

FX::FXWindow* fxwindowunderpointer(FX::FXWindow* window) {
  if (!window || !window->id()) return nullptr;
  FXint x = 0, y = 0;
  FXuint buttons = 0;
  if (!window->getCursorPosition(x, y, buttons)) return nullptr;
  if (x < 0 || y < 0 || x >= window->getWidth() || y >= window->getHeight()) return nullptr;
  FX::FXWindow* at = window;
  // getChildAt answers only shown children, the topmost first.
  while (FX::FXWindow* child = at->getChildAt(x, y)) {
    // A child's position is relative to its parent, so the point moves into the child's
    // coordinates before the next search: (50, 30) over a child at (40, 20) becomes (10, 10).
    x -= child->getX();
    y -= child->getY();
    at = child;
  }
  return at;
}

}  // namespace vfx
