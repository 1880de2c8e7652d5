/*
 * Composites pixels in software between images that keep their client-side data. fxblendborder()
 * takes the pieces that FXTheme::BorderCells hands out and sends them to fxblendarea(), which
 * scales, clips and mixes them pixel by pixel through over(). fxfillarea() overwrites instead of
 * mixing, and fxcapturewindow() turns a window's grabbed pixels into a new image. Nothing here
 * renders, so a changed target must be rendered by the caller before it shows.
 */
#include "platform/fox/fxblend.h"

#include <algorithm>
#include <vector>

#include "platform/fox/FXTheme.h"
#include "platform/fox/fxscreenshot.h"

namespace vfx {

namespace {

// Mixes s over d with weight a (0 to 255); adding 127 rounds the division to nearest. A channel of
// 200 over 100 at a = 128 gives (25600 + 12700 + 127) / 255 = 150. An opaque d stays opaque,
// because its alpha adds back 255 - a.
FXColor over(FXColor s, FXColor d, FXuint a) {
  auto mix = [&](int shift) {
    const FXuint sc = (s >> shift) & 0xff;
    const FXuint dc = (d >> shift) & 0xff;
    return ((sc * a + dc * (255 - a) + 127) / 255) << shift;
  };
  const FXuint da = (d >> 24) & 0xff;
  const FXuint outAlpha = a + (da * (255 - a) + 127) / 255;
  return mix(0) | mix(8) | mix(16) | (outAlpha << 24);
}

bool keepsPixels(const FX::FXImage* image) { return image && image->getData() && image->getWidth() > 0 && image->getHeight() > 0; }

}  // namespace

void fxblendarea(FX::FXImage* target, const FX::FXRectangle& dst, const FX::FXImage* source,
                 const FX::FXRectangle& src, FXuint opacity) {
  if (!keepsPixels(target) || !keepsPixels(source) || dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
  opacity = std::min<FXuint>(opacity, 255);
  const FXint tw = target->getWidth(), th = target->getHeight();
  const FXint sw = source->getWidth(), sh = source->getHeight();
  FXColor* out = target->getData();
  const FXColor* in = source->getData();
  const FXint x0 = std::max<FXint>(dst.x, 0), x1 = std::min<FXint>(dst.x + dst.w, tw);
  const FXint y0 = std::max<FXint>(dst.y, 0), y1 = std::min<FXint>(dst.y + dst.h, th);
  for (FXint y = y0; y < y1; ++y) {
    // The offset counts from dst.y, not from the clipped y0, so clipping does not shift the
    // picture. With src.h 10 and dst.h 20, the sixth row reads source row 5 * 10 / 20 = 2.
    const FXint sy = src.y + (y - dst.y) * src.h / dst.h;
    if (sy < 0 || sy >= sh) continue;
    for (FXint x = x0; x < x1; ++x) {
      const FXint sx = src.x + (x - dst.x) * src.w / dst.w;
      if (sx < 0 || sx >= sw) continue;
      const FXColor s = in[sy * sw + sx];
      // Alpha 128 at opacity 128 gives (16384 + 127) / 255 = 64.
      const FXuint a = (((s >> 24) & 0xff) * opacity + 127) / 255;
      if (a == 0) continue;
      FXColor& d = out[y * tw + x];
      d = a == 255 ? s : over(s, d, a);
    }
  }
}

void fxblendborder(FX::FXImage* target, const FX::FXRectangle& dst, const FX::FXImage* source,
                   const FX::FXRectangle& src, FXuint style) {
  if (!keepsPixels(target) || !keepsPixels(source)) return;
  FXTheme::BorderCells(dst, src, style, [&](const FX::FXRectangle& from, const FX::FXRectangle& to, bool stretch) {
    if (stretch || (from.w == to.w && from.h == to.h)) {
      fxblendarea(target, to, source, from);
      return;
    }
    // Pieces that are not stretched are tiled, and the last tile is cropped on both sides alike: a
    // 16 pixel source across 40 pixels draws 16, 16 and 8.
    for (FXint y = 0; y < to.h; y += from.h)
      for (FXint x = 0; x < to.w; x += from.w) {
        const FXint w = std::min<FXint>(from.w, to.w - x), h = std::min<FXint>(from.h, to.h - y);
        fxblendarea(target, FX::FXRectangle(to.x + x, to.y + y, w, h), source, FX::FXRectangle(from.x, from.y, w, h));
      }
  });
}

void fxfillarea(FX::FXImage* target, const FX::FXRectangle& rect, FXColor color) {
  if (!keepsPixels(target)) return;
  const FXint tw = target->getWidth(), th = target->getHeight();
  FXColor* out = target->getData();
  // The loops are clipped to the image, and the colour's own alpha is replaced by 255.
  for (FXint y = std::max<FXint>(rect.y, 0); y < std::min<FXint>(rect.y + rect.h, th); ++y)
    for (FXint x = std::max<FXint>(rect.x, 0); x < std::min<FXint>(rect.x + rect.w, tw); ++x)
      out[y * tw + x] = color | 0xff000000u;
}

FX::FXImage* fxcapturewindow(FX::FXWindow* window) {
  std::vector<FXColor> pixels;
  FXint w = 0, h = 0;
  if (!window || !fxgrabwindow(window, pixels, w, h)) return nullptr;
  // Given no pixels, IMAGE_OWNED makes the image allocate its own w by h buffer, which the copy
  // then fills. The caller owns the image.
  auto* image = new FX::FXImage(window->getApp(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, w, h);
  std::copy(pixels.begin(), pixels.end(), image->getData());
  return image;
}

}  // namespace vfx
