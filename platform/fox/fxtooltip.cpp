#include "platform/fox/fxtooltip.h"

namespace vfx {

void fxhidetooltips(FX::FXApp* app) {
  if (!app || !app->getRootWindow()) return;
  // Tips are top-level windows, children of the root; they hide on their own
  // timeout.
  for (FX::FXWindow* child = app->getRootWindow()->getFirst(); child; child = child->getNext()) {
    if (child->isMemberOf(FXMETACLASS(FX::FXToolTip)) && child->shown())
      child->handle(app, FXSEL(FX::SEL_TIMEOUT, FX::FXToolTip::ID_TIP_HIDE), nullptr);
  }
}

}  // namespace vfx
