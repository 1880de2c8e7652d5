/*
 * Converts wide text to a temporary UTF-8 string that lives only while the target's handler runs.
 */
#include "platform/fox/fxstringvalue.h"

namespace vfx {

long fxsetstringvalue(FX::FXObject* target, FX::FXObject* sender, const FXWString& text) {
  if (!target) return 0;
  FX::FXString utf8 = text.toFXString();
  return target->handle(sender, FXSEL(FX::SEL_COMMAND, FX::FXWindow::ID_SETSTRINGVALUE), &utf8);
}

}  // namespace vfx
