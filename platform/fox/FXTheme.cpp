#include "platform/fox/FXTheme.h"

#include <algorithm>

#include "platform/fox/FXDrawContext.h"
#include "platform/fox/fxpicture.h"

namespace vfx {

namespace {

FXColor blend(FXColor from, FXColor to, FXint step, FXint steps) {
  if (steps <= 1) return from;
  auto channel = [&](int shift) {
    const FXint a = (from >> shift) & 0xff;
    const FXint b = (to >> shift) & 0xff;
    return static_cast<FXColor>((a + (b - a) * step / (steps - 1)) & 0xff) << shift;
  };
  return channel(0) | channel(8) | channel(16) | channel(24);
}

// Draws the source cell (sx, sy, sw, sh) into (dx, dy, dw, dh), stretched or
// tiled.
void drawCell(FX::FXDC& dc, const FX::FXImage* image, FXint sx, FXint sy, FXint sw, FXint sh, FXint dx,
              FXint dy, FXint dw, FXint dh, bool stretch) {
  if (sw <= 0 || sh <= 0 || dw <= 0 || dh <= 0) return;
  if (stretch || (sw == dw && sh == dh)) {
    dc.drawArea(image, sx, sy, sw, sh, dx, dy, dw, dh);
    return;
  }
  for (FXint y = 0; y < dh; y += sh)
    for (FXint x = 0; x < dw; x += sw)
      dc.drawArea(image, sx, sy, std::min(sw, dw - x), std::min(sh, dh - y), dx + x, dy + y);
}

}  // namespace

void FXTheme::GradientFill(FX::FXDC& dc, const FX::FXRectangle& rect, FXint vertical) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const FXColor from = dc.getForeground();
  const FXColor to = dc.getBackground();
  const FXint steps = vertical ? rect.h : rect.w;
  for (FXint i = 0; i < steps; ++i) {
    dc.setForeground(blend(from, to, i, steps));
    if (vertical)
      dc.fillRectangle(rect.x, rect.y + i, rect.w, 1);
    else
      dc.fillRectangle(rect.x + i, rect.y, 1, rect.h);
  }
  dc.setForeground(from);
}

void FXTheme::Tile(FX::FXDC& dc, const FX::FXRectangle& rect, const FX::FXImage* image, FXint ox, FXint oy) {
  // FOX ends the program when an image not on the display is drawn.
  if (!image || !image->id() || rect.w <= 0 || rect.h <= 0) return;
  const FXint iw = image->getWidth();
  const FXint ih = image->getHeight();
  if (iw <= 0 || ih <= 0) return;
  // The layer's DC keeps a clip region: the tiles are cut to it and to the
  // rectangle, and the region stands again afterwards.
  auto* context = dynamic_cast<FXDrawContext*>(&dc);
  const FXRegion32 saved = context ? context->getClipRegion() : FXRegion32();
  if (context)
    context->setClipRegion(saved * FXRegion32(FXRect32(rect.x, rect.y, rect.w, rect.h)));
  else
    dc.setClipRectangle(rect);
  // Each tile is drawn as the picture asks (through its mask, or composed
  // over the background colour).
  for (FXint y = rect.y - ((oy % ih) + ih) % ih; y < rect.y + rect.h; y += ih)
    for (FXint x = rect.x - ((ox % iw) + iw) % iw; x < rect.x + rect.w; x += iw) fxdrawpicture(dc, image, x, y);
  if (context)
    context->setClipRegion(saved);
  else
    dc.clearClipRectangle();
}

void FXTheme::BorderCells(const FX::FXRectangle& dst, const FX::FXRectangle& src, FXuint style,
                          const std::function<void(const FX::FXRectangle&, const FX::FXRectangle&, bool)>& cell) {
  if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  if (style & BORDER_WHOLE) {
    cell(src, dst, true);
    return;
  }
  const bool stretch = (style & BORDER_STRETCH) != 0;
  // Border cells: a third of the source, and never more than half of the
  // destination, so that small targets still show both edges.
  const FXint bw = std::min(src.w / 3, dst.w / 2);
  const FXint bh = std::min(src.h / 3, dst.h / 2);
  const FXint sx[3] = {src.x, src.x + bw, src.x + src.w - bw};
  const FXint sw[3] = {bw, src.w - 2 * bw, bw};
  const FXint sy[3] = {src.y, src.y + bh, src.y + src.h - bh};
  const FXint sh[3] = {bh, src.h - 2 * bh, bh};
  const FXint dx[3] = {dst.x, dst.x + bw, dst.x + dst.w - bw};
  const FXint dw[3] = {bw, dst.w - 2 * bw, bw};
  const FXint dy[3] = {dst.y, dst.y + bh, dst.y + dst.h - bh};
  const FXint dh[3] = {bh, dst.h - 2 * bh, bh};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const bool corner = row != 1 && col != 1;
      const bool center = row == 1 && col == 1;
      const bool topBottom = row != 1 && col == 1;
      const bool leftRight = row == 1 && col != 1;
      if (corner && !(style & BORDER_CORNERS)) continue;
      if (topBottom && !(style & BORDER_TOPBOTTOM)) continue;
      if (leftRight && !(style & BORDER_LEFTRIGHT)) continue;
      if (center && (!(style & BORDER_CENTER) || (style & BORDER_NOCENTER))) continue;
      if (sw[col] <= 0 || sh[row] <= 0 || dw[col] <= 0 || dh[row] <= 0) continue;
      cell(FX::FXRectangle(sx[col], sy[row], sw[col], sh[row]), FX::FXRectangle(dx[col], dy[row], dw[col], dh[row]),
           stretch || corner);
    }
  }
}

void FXTheme::DrawBorder(FX::FXDC& dc, const FX::FXRectangle& dst, const FX::FXImage* image,
                         const FX::FXRectangle& src, FXuint style) {
  if (!image || !image->id()) return;
  BorderCells(dst, src, style, [&](const FX::FXRectangle& from, const FX::FXRectangle& to, bool stretch) {
    drawCell(dc, image, from.x, from.y, from.w, from.h, to.x, to.y, to.w, to.h, stretch);
  });
}

}  // namespace vfx

namespace vfx {

// The hot colour is laid over the background at a third (banners) or half
// (plain headers) of its strength, so the caption stays readable on it.
void FXTheme::DrawElement(FX::FXDC& dc, FXuint element, const FX::FXRectangle& rect, FXColor hot) {
  if (rect.w <= 0 || rect.h <= 0) return;
  const FXColor fore = dc.getForeground();
  const FXColor back = dc.getBackground();
  const bool banner = element == ELEMENT_BANNER_HOT;
  dc.setForeground(blend(back, hot, 1, banner ? 4 : 3));
  dc.fillRectangle(rect.x, rect.y, rect.w, rect.h);
  if (!banner && rect.w > 1 && rect.h > 1) {
    dc.setForeground(hot);
    dc.drawRectangle(rect.x, rect.y, rect.w - 1, rect.h - 1);
  }
  dc.setForeground(fore);
  dc.setBackground(back);
}

}  // namespace vfx
