// Handing a text to a FOX widget.
//
// FOX's labels, text fields and status lines take a text as (SEL_COMMAND,
// ID_SETSTRINGVALUE) with an FXString* in UTF-8; they know no wide string.
#ifndef VFX_FXSTRINGVALUE_H
#define VFX_FXSTRINGVALUE_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// Sends `target` (SEL_COMMAND, ID_SETSTRINGVALUE) with `text` as FOX's
/// string, from `sender`; answers the target's answer (0 for no target).
long fxsetstringvalue(FX::FXObject* target, FX::FXObject* sender, const FXWString& text);

}  // namespace vfx

#endif
