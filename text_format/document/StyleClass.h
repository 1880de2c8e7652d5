// StyleClass: a named set of formatting that a style element defines and
// that blocks and links take by their class.
#ifndef VELMORA_TEXT_FORMAT_STYLECLASS_H
#define VELMORA_TEXT_FORMAT_STYLECLASS_H

#include "platform/fox/vfx.h"
#include "text_format/document/BackgroundImage.h"
#include "text_format/document/TextState.h"

/// Bits of StyleClass::mask: the property groups a class sets.
enum : FXuint {
  CLASS_HALIGN = 0x1,
  CLASS_VALIGN = 0x2,
  CLASS_BACK = 0x4,
  CLASS_HOVER_BACK = 0x10,
  CLASS_GRADIENT = 0x20,
  CLASS_IMAGE = 0x40,
  CLASS_HOVER_IMAGE = 0x80,
  CLASS_IMAGE_PLACEMENT = 0x700,
  CLASS_TEXT_COLOUR = 0x1000,
  CLASS_HOVER_TEXT_COLOUR = 0x2000,
  CLASS_DECORATION = 0x4000,
  CLASS_WEIGHT = 0x8000,
  CLASS_OPACITY = 0x20000
};

struct StyleClass {
  TextState state;
  /// The class applied before this one; empty for none.
  vfx::FXWString baseClass;
  FXuint mask = 0;
  BackgroundImage image;
};

#endif
