#include "fox_supp/shell/layouts/FXKBannerButton.h"

namespace {

// The strips' corners are opaque black where they are see-through.
constexpr vfx::FXColor kBlackIsClear = FXRGBA(0, 0, 0, 255);

FX::FXIcon* firstFrame(FX::FXApp* app, const FXKBuiltinImage& strip) {
  vfx::FXApp* layer = vfx::FXApp::of(app);
  if (!layer) return nullptr;
  // The application keeps the strip; the frame is a new icon of our own.
  FX::FXIcon* whole = layer->loadIcon(strip.data, strip.size, 0, kBlackIsClear);
  return whole ? vfx::fxiconframe(app, whole, 0) : nullptr;
}

}  // namespace

FXKBannerButton::FXKBannerButton(vfx::FXComposite* parent, const vfx::FXWString& caption,
                                 const FXKBuiltinImage& strip, FX::FXObject* target, vfx::FXSelector id,
                                 vfx::FXuint options, vfx::FXint padLeft, vfx::FXint padRight, vfx::FXint padTop,
                                 vfx::FXint padBottom)
    : vfx::FXButton(parent, vfx::fxbuttoncaption(caption), nullptr, target, id, options, 0, 0, 0, 0, padLeft,
                    padRight, padTop, padBottom),
      picture_(firstFrame(parent->getApp(), strip)) {
  if (picture_) setIcon(picture_.get());
}

FXKBannerButton::~FXKBannerButton() {
  // FOX's label would still point at the picture while it goes.
  icon = nullptr;
}
