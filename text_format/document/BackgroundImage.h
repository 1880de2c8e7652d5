// The background-image record of a box (and of a style class): the picture
// a box's background shows, the one it shows while hovered, how it is
// placed, and where the layout placed it.
#ifndef VELMORA_TEXT_FORMAT_BACKGROUNDIMAGE_H
#define VELMORA_TEXT_FORMAT_BACKGROUNDIMAGE_H

#include "platform/fox/vfx.h"

/// Bits of BackgroundImage::placement. Without LEFT or CENTER the picture
/// sits at the right; without TOP or MIDDLE at the bottom.
enum : FXuint {
  BACKIMAGE_LEFT = 0x1,
  BACKIMAGE_CENTER = 0x2,
  BACKIMAGE_BOTTOM = 0x4,
  BACKIMAGE_TOP = 0x8,
  BACKIMAGE_MIDDLE = 0x10,
  BACKIMAGE_STRETCH = 0x20,
  BACKIMAGE_TILE = 0x40,     /// covers the whole box
  BACKIMAGE_BORDER = 0x80    /// covers the whole box as a frame
};

struct BackgroundImage {
  /// Owned by the layout's image cache.
  FX::FXIcon* picture = nullptr;
  FX::FXIcon* hoverPicture = nullptr;
  FXuint placement = 0;
  /// The placed rectangle; 0 until the layout places the picture.
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

#endif
