#include "platform/fox/FXRefreshable.h"

namespace vfx {

void fxrefreshwindow(FX::FXWindow* window, FXuint flags) {
  if (!window) return;
  if (auto* r = dynamic_cast<FXRefreshable*>(window)) {
    r->refresh(flags);
    return;
  }
  fxrefreshchildren(window, flags);
}

void fxrefreshchildren(FX::FXWindow* window, FXuint flags) {
  if (!window) return;
  // The next sibling is taken first: a refresh may delete the child.
  FX::FXWindow* child = window->getFirst();
  while (child) {
    FX::FXWindow* next = child->getNext();
    fxrefreshwindow(child, flags);
    child = next;
  }
}

}  // namespace vfx
