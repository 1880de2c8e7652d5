/*
 * Chooses the look from the display's depth unless an override of 0 or 1 is set.
 */
#include "platform/fox/fxpaint24.h"

#include "platform/fox/FXApp.h"

namespace vfx {

namespace {
FXint paint24Override = -1;
}

bool IsUsingPaint24() {
  if (paint24Override >= 0) return paint24Override != 0;
  FXApp* app = FXApp::instance();
  const FX::FXVisual* visual = app ? app->getDefaultVisual() : nullptr;
  return visual && visual->getDepth() > 15;
}

// Folds any mode into -1, 0 or 1.
void setPaint24Override(FXint mode) { paint24Override = mode < 0 ? -1 : (mode ? 1 : 0); }

}  // namespace vfx
