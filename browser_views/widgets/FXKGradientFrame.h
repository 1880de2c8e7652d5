// FXKGradientFrame: a packer that paints a gradient behind its children.
//
// Its area runs from the back colour at the top to the gradient colour at
// the bottom; in the theme's flat style it is a plain fill in the document
// colours instead. Dialog headers put their title and text on one.
//
//   auto* header = new FXKGradientFrame(dialog, GRADIENTFRAME_PAINT24 | LAYOUT_FILL_X, 0, 0, 0, 0, 4, 4, 4, 4, 4, 4);
//   header->setColor(FXRGB(0x78, 0x78, 0xff));
#ifndef VELMORA_BROWSER_VIEWS_WIDGETS_FXKGRADIENTFRAME_H
#define VELMORA_BROWSER_VIEWS_WIDGETS_FXKGRADIENTFRAME_H

#include "platform/fox/vfx.h"

/// Options of the gradient frame (besides the packer's).
enum : vfx::FXuint {
  GRADIENTFRAME_PAINT24 = 0x00100000  /// draw the gradient where the 24-bit look is in use
};

class FXKGradientFrame : public vfx::FXPacker {
  FXDECLARE(FXKGradientFrame)
public:
  long onPaint(FX::FXObject*, FX::FXSelector, void*);

  /// The gradient colour a new frame has: a light blue (0xffff7878).
  static constexpr FXColor DEFAULT_COLOR = FXRGB(0x78, 0x78, 0xff);

public:
  FXKGradientFrame(vfx::FXComposite* parent, vfx::FXuint options = 0, vfx::FXint x = 0, vfx::FXint y = 0,
                   vfx::FXint width = 0, vfx::FXint height = 0, vfx::FXint padLeft = vfx::DEFAULT_SPACING,
                   vfx::FXint padRight = vfx::DEFAULT_SPACING, vfx::FXint padTop = vfx::DEFAULT_SPACING,
                   vfx::FXint padBottom = vfx::DEFAULT_SPACING, vfx::FXint hSpacing = vfx::DEFAULT_SPACING,
                   vfx::FXint vSpacing = vfx::DEFAULT_SPACING);

  void create() override;

  /// Draws the gradient (or the flat fill) over the whole frame.
  virtual void paint24(FX::FXDCWindow& dc);

  /// The colour at the bottom of the gradient.
  void setColor(const vfx::FXStockColor& color);
  const vfx::FXStockColor& getColor() const { return color_; }

  /// Whether the frame draws its 24-bit look (the option, kept here).
  bool usesPaint24() const { return paint24_; }

protected:
  FXKGradientFrame() = default;

private:
  vfx::FXStockColor color_{DEFAULT_COLOR};
  bool paint24_ = false;
};

#endif
