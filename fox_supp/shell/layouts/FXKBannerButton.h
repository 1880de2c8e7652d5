// FXKBannerButton: a button of the menu layout's bottom bar.
//
// Its picture is the first frame of a built-in strip (normal, highlighted,
// pressed), cut out for FOX's button, which shows one icon; the button owns
// that frame and frees it with itself, so that the picture lives exactly as
// long as the part does, whatever becomes of the layout that made it.
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKBANNERBUTTON_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKBANNERBUTTON_H

#include <memory>

#include "browser_views/images/FXKBuiltinImages.h"
#include "platform/fox/vfx.h"

class FXKBannerButton : public vfx::FXButton {
public:
  /// A button with the caption "label\taccelerator\thelp" and the strip's
  /// first frame (none when the strip cannot be decoded).
  FXKBannerButton(vfx::FXComposite* parent, const vfx::FXWString& caption, const FXKBuiltinImage& strip,
                  FX::FXObject* target, vfx::FXSelector id, vfx::FXuint options, vfx::FXint padLeft,
                  vfx::FXint padRight, vfx::FXint padTop, vfx::FXint padBottom);
  ~FXKBannerButton() override;

private:
  std::unique_ptr<FX::FXIcon> picture_;
};

#endif
