// Cutting text to a pixel width.
#ifndef VFX_FXCUTSTRING_H
#define VFX_FXCUTSTRING_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// Options of CutStringToWidth.
enum : FXuint {
  CUTSTRING_CHARS = 0,  /// cut a line after the last character that fits
  CUTSTRING_WORDS = 1   /// cut after the last whole word that fits, if any does
};

/// Cuts each line of `text` (lines end at line feeds) that is wider than
/// `width` pixels in `font`, keeping its start and ending it with "...";
/// lines that fit stay as they are. A line where not even "..." fits
/// becomes empty. Characters are never split (combining marks and surrogate
/// pairs stay with their base). On return `width` is the width of the
/// widest line of the answer, and `cut`, when given, tells whether any line
/// was cut. A font not yet on the display is created there; without a
/// display (or a font) the text comes back whole and `width` is 0.
FXWString CutStringToWidth(const FXWString& text, FX::FXFont* font, FXint& width, FXuint options = CUTSTRING_CHARS,
                           bool* cut = nullptr);

/// The width of a text in a font (the widest line of a text with line
/// feeds); 0 without a font or a display.
FXint fxtextwidth(FX::FXFont* font, const FXWString& text);

}  // namespace vfx

#endif
