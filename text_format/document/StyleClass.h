// StyleClass: a named set of formatting that a style element defines and
// that blocks and links take by their class.
#ifndef VELMORA_TEXT_FORMAT_STYLECLASS_H
#define VELMORA_TEXT_FORMAT_STYLECLASS_H

#include "platform/fox/vfx.h"
#include "text_format/document/TextState.h"

struct StyleClass {
  TextState state;
  /// The class this one builds on; empty for none.
  vfx::FXWString baseClass;
};

#endif
