// The background-image record of a box: the picture a box's background shows
// and how it is laid over the box.
#ifndef VELMORA_TEXT_FORMAT_BACKGROUNDIMAGE_H
#define VELMORA_TEXT_FORMAT_BACKGROUNDIMAGE_H

#include "platform/fox/vfx.h"

struct BackgroundImage {
  /// The picture, owned by the layout's image cache.
  FX::FXImage* picture = nullptr;
  /// How the picture is drawn (tiled, stretched, framed).
  FXuint mode = 0;
};

#endif
