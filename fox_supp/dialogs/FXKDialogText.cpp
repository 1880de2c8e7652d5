/*
 * Shows dialog texts in FOX labels that callers handle as plain windows.
 */
#include "fox_supp/dialogs/FXKDialogText.h"

FX::FXWindow* createDialogTextView(FX::FXComposite* parent, FX::FXObject* target, FX::FXSelector id,
                                   vfx::FXuint options, const vfx::FXWString& text) {
  // Only these three layout bits are passed on; other bits in `options` have no effect on the
  // label.
  auto* label = new FX::FXLabel(parent, text.toFXString(), nullptr,
                                FX::JUSTIFY_LEFT | (options & (FX::LAYOUT_FILL_X | FX::LAYOUT_FILL_Y | FX::LAYOUT_CENTER_Y)),
                                0, 0, 0, 0, 4, 4, 4, 4);
  label->setTarget(target);
  label->setSelector(id);
  return label;
}

void setDialogText(FX::FXWindow* view, const vfx::FXWString& text) {
  // Null or a window of another type is ignored.
  if (auto* label = dynamic_cast<FX::FXLabel*>(view)) label->setText(text.toFXString());
}
