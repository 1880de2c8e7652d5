// Formatting a message pattern ("{0} seconds left", "{0,number}") with
// framework values into a wide string for the screen.
#ifndef VELMORA_FOX_SUPP_FORMATMESSAGETEXT_H
#define VELMORA_FOX_SUPP_FORMATMESSAGETEXT_H

#include "platform/fox/FXWString.h"

namespace Processor {
class Variant;
}

/// The pattern with its placeholders filled from `count` arguments; empty
/// when no formatter can be made. A conversion that fails in a subformat
/// throws as the formatter does.
vfx::FXWString formatMessageText(const vfx::FXWString& pattern, const Processor::Variant* arguments, int count);

/// The same into `out`, which is replaced; answers `out`.
vfx::FXWString& formatMessageText(vfx::FXWString& out, const vfx::FXWString& pattern,
                                  const Processor::Variant* arguments, int count);

#endif
