#include "platform/fox/fxpicture.h"

#include <algorithm>
#include <memory>

#include "platform/fox/FXPNGIcon.h"

namespace vfx {

namespace {

const FXPNGIcon* layerPicture(const FX::FXImage* image) {
  return image && image->isMemberOf(FXMETACLASS(FXPNGIcon)) ? static_cast<const FXPNGIcon*>(image) : nullptr;
}

const FX::FXIcon* asIcon(const FX::FXImage* image) {
  return image && image->isMemberOf(FXMETACLASS(FX::FXIcon)) ? static_cast<const FX::FXIcon*>(image) : nullptr;
}

// Whether a picture drawn over the target needs its mask: an icon that FOX
// renders with one, which is what the toolkit asks unless it composes the
// picture over the background.
bool drawsThroughMask(const FX::FXIcon* icon) { return icon && !(icon->getOptions() & IMAGE_OPAQUE); }

void fillBack(FX::FXDC& dc, FXint x, FXint y, FXint w, FXint h) {
  const FXColor fore = dc.getForeground();
  dc.setForeground(dc.getBackground());
  dc.fillRectangle(x, y, w, h);
  dc.setForeground(fore);
}

}  // namespace

FXuint fxpictureoptions(const FX::FXImage* image) {
  const FXPNGIcon* picture = layerPicture(image);
  return picture ? picture->getPictureOptions() : 0;
}

void fxsetpictureoptions(FX::FXImage* image, FXuint options) {
  if (const FXPNGIcon* picture = layerPicture(image)) const_cast<FXPNGIcon*>(picture)->setPictureOptions(options);
}

FXint fxiconheight(const FX::FXImage* image) {
  if (!image) return 0;
  if (const FXPNGIcon* picture = layerPicture(image)) return picture->getIconHeight();
  return image->getHeight();
}

void fxdrawpicture(FX::FXDC& dc, const FX::FXImage* image, FXint x, FXint y, FXPictureLook look) {
  if (!image) return;
  const FX::FXIcon* icon = asIcon(image);
  if (fxpictureoptions(image) & PICTURE_OVERBACK) fillBack(dc, x, y, image->getWidth(), fxiconheight(image));
  if (!icon) {
    dc.drawImage(image, x, y);
    return;
  }
  switch (look) {
  case PICTURE_HIGHLIGHTED: dc.drawIconShaded(icon, x, y); break;
  case PICTURE_DISABLED: dc.drawIconSunken(icon, x, y); break;
  default: dc.drawIcon(icon, x, y); break;
  }
}

void fxdrawpicturearea(FX::FXDC& dc, const FX::FXImage* image, FXint sx, FXint sy, FXint w, FXint h, FXint dx,
                       FXint dy) {
  if (!image) return;
  if (sx < 0) { w += sx; dx -= sx; sx = 0; }
  if (sy < 0) { h += sy; dy -= sy; sy = 0; }
  w = std::min(w, image->getWidth() - sx);
  h = std::min(h, image->getHeight() - sy);
  if (w <= 0 || h <= 0) return;
  if (fxpictureoptions(image) & PICTURE_OVERBACK) fillBack(dc, dx, dy, w, h);
  const FX::FXIcon* icon = asIcon(image);
  // FOX copies a part of a picture without its mask; a part that must keep
  // its see-through pixels becomes an icon of its own for the one drawing,
  // made from the pixels the picture keeps.
  if (drawsThroughMask(icon) && !(fxpictureoptions(image) & PICTURE_OVERBACK) && image->getData() && image->id()) {
    auto part = std::make_unique<FX::FXIcon>(image->getApp(), nullptr, 0, IMAGE_OWNED, w, h);
    const FXColor* from = image->getData();
    FXColor* to = part->getData();
    for (FXint row = 0; row < h; ++row)
      std::copy(from + (sy + row) * image->getWidth() + sx, from + (sy + row) * image->getWidth() + sx + w,
                to + row * w);
    part->create();
    dc.drawIcon(part.get(), dx, dy);
    return;
  }
  dc.drawArea(image, sx, sy, w, h, dx, dy);
}

}  // namespace vfx
