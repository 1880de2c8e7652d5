#include "platform/fox/fxtooltip.h"

namespace vfx {

void fxhidetooltips(FX::FXApp* app) {
  if (!app || !app->getRootWindow()) return;
  // Tips are top-level windows, children of the root.
  for (FX::FXWindow* child = app->getRootWindow()->getFirst(); child; child = child->getNext()) {
    if (child->isMemberOf(FXMETACLASS(FX::FXToolTip)) && child->shown())
      child->handle(app, FXSEL(FX::SEL_COMMAND, FX::FXToolTip::ID_TIP_HIDE), nullptr);
  }
}

}  // namespace vfx
