// FXKTopMenuFrame: the top bar of the menu layout, a horizontal frame that
// is never lower than a banner (40 pixels), whatever it holds.
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKTOPMENUFRAME_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKTOPMENUFRAME_H

#include "platform/fox/vfx.h"

class FXKTopMenuFrame : public vfx::FXHorizontalFrame {
public:
  /// The least height of the bar.
  static constexpr vfx::FXint MINIMAL_HEIGHT = 40;

  FXKTopMenuFrame(vfx::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
                  vfx::FXint width = 0, vfx::FXint height = 0, vfx::FXint padLeft = 0, vfx::FXint padRight = 0,
                  vfx::FXint padTop = 0, vfx::FXint padBottom = 0, vfx::FXint hSpacing = 0,
                  vfx::FXint vSpacing = 0);

  /// The frame's own default height, but at least MINIMAL_HEIGHT.
  vfx::FXint getDefaultHeight() override;
  vfx::FXint getHeightForWidth(vfx::FXint width) override;
};

#endif
