// The width of 16-bit text in a FOX font, from each character's advance.
//
// FOX measures a run of text as the sum of its glyphs' advances (neither
// Xft nor the core fonts kern), so a font's characters need measuring only
// once: afterwards a run costs one table look-up per character, where FOX
// would convert it to UTF-8 and look up every glyph again. Lists that cut
// thousands of cell texts to their columns measure this way.
//
//   FXint w = vfx::fxunitswidth(font, units, count);   // == FOX's width
#ifndef VFX_FXTEXTADVANCE_H
#define VFX_FXTEXTADVANCE_H

#include "platform/fox/fxbase.h"

namespace vfx {

/// The width FOX's getTextWidth gives `count` units of `units` (lone
/// surrogates count as U+FFFD, as in the UTF-8 FOX is given). A font that
/// is not on the display yet, or a turned one, is measured by FOX each
/// time; 0 without a font or units.
FXint fxunitswidth(FX::FXFont* font, const char16_t* units, FXint count);

}  // namespace vfx

#endif
