/*
 * Paints a packer's background as a vertical gradient, or as a plain fill with an outline in the
 * flat theme style. onPaint() picks the look: it hands over to paint24() when both the frame's
 * option and the 24-bit mode are on, and to the packer's own painting otherwise. setColor() only
 * stores the colour and asks for a repaint, since paint24() reads it afresh each time.
 */
#include "browser_views/widgets/FXKGradientFrame.h"

FXDEFMAP(FXKGradientFrame) FXKGradientFrameMap[] = {
    FXMAPFUNC(vfx::SEL_PAINT, 0, FXKGradientFrame::onPaint),
};
FXIMPLEMENT(FXKGradientFrame, vfx::FXPacker, FXKGradientFrameMap, ARRAYNUMBER(FXKGradientFrameMap))

FXKGradientFrame::FXKGradientFrame(vfx::FXComposite* parent, vfx::FXuint options, vfx::FXint x, vfx::FXint y,
                                   vfx::FXint width, vfx::FXint height, vfx::FXint padLeft, vfx::FXint padRight,
                                   vfx::FXint padTop, vfx::FXint padBottom, vfx::FXint hSpacing,
                                   vfx::FXint vSpacing)
    : vfx::FXPacker(parent, options, x, y, width, height, padLeft, padRight, padTop, padBottom, hSpacing, vSpacing),
      paint24_((options & GRADIENTFRAME_PAINT24) != 0) {}

long FXKGradientFrame::onPaint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
  if (!paint24_ || !vfx::IsUsingPaint24()) return vfx::FXPacker::onPaint(sender, sel, ptr);
  FX::FXDCWindow dc(this, static_cast<FX::FXEvent*>(ptr));
  paint24(dc);
  return 1;
}

void FXKGradientFrame::create() { vfx::FXComposite::create(); }

void FXKGradientFrame::paint24(FX::FXDCWindow& dc) {
  vfx::FXApp* app = vfx::FXApp::of(getApp());
  if (app && app->getTheme().isFlatStyle()) {
    dc.setForeground(app->getStockColorValue(vfx::FXApp::COLOR_WINDOW));
    dc.fillRectangle(0, 0, width, height);
    dc.setForeground(app->getStockColorValue(vfx::FXApp::COLOR_WINDOWTEXT));
    // The outline's far lines lie at the given width and height, hence the minus one: in a frame
    // 100 wide the right line is drawn at x 99, the last column.
    dc.drawRectangle(0, 0, width - 1, height - 1);
    return;
  }
  // GradientFill runs from the foreground at the top to the background at
  // the bottom.
  dc.setForeground(backColor);
  dc.setBackground(color_.value());
  vfx::FXTheme::GradientFill(dc, FX::FXRectangle(0, 0, width, height), 1);
}

void FXKGradientFrame::setColor(const vfx::FXStockColor& color) {
  color_ = color;
  update();
}
