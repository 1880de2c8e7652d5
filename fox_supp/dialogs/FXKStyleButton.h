// FXKStyleButton: the push button of the operation dialog's white button
// bars. Its width snaps up to a fixed set of steps, so that bars look alike;
// a button with an icon keeps its own width.
#ifndef VELMORA_FOX_SUPP_DIALOGS_FXKSTYLEBUTTON_H
#define VELMORA_FOX_SUPP_DIALOGS_FXKSTYLEBUTTON_H

#include "platform/fox/vfx.h"

class FXKStyleButton : public FX::FXButton {
  FXDECLARE(FXKStyleButton)
public:
  FXKStyleButton(FX::FXComposite* parent, const vfx::FXWString& text, FX::FXIcon* icon = nullptr,
                 FX::FXObject* target = nullptr, FX::FXSelector id = 0,
                 vfx::FXuint options = FX::BUTTON_NORMAL);

  vfx::FXint getDefaultWidth() override { return getMinimalWidth(); }
  vfx::FXint getDefaultHeight() override { return getMinimalHeight(getWidth()); }

  /// The library button's width, snapped up to 68, 82, 91, 106, 120, 140,
  /// 160 or 190; 190 and wider, or with an icon, as it is.
  virtual vfx::FXint getMinimalWidth();
  /// The library button's height, at least 23.
  virtual vfx::FXint getMinimalHeight(vfx::FXint width);

  /// The snap of a natural width, as getMinimalWidth does it.
  static vfx::FXint snapWidth(vfx::FXint width);

protected:
  FXKStyleButton() = default;
};

#endif
