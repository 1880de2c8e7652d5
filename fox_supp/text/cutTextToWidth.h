// Fitting a text to a width.
//
// A label of a fixed width leaves a text whose words all fit to its own line
// breaking; only a text with a word too long for the width is shortened, and
// then preferably inside its quoted part (a quoted file name, say), so that
// the words around it stay readable:
//
//   "Delete 'averyveryverylongname.txt' now"  ->  "Delete 'averyve...' now"
//
// Built on the library's CutStringToWidth, which never splits a character.
#ifndef VELMORA_FOX_SUPP_TEXT_CUTTEXTTOWIDTH_H
#define VELMORA_FOX_SUPP_TEXT_CUTTEXTTOWIDTH_H

#include "platform/fox/vfx.h"

/// "...", what a shortened part costs at least.
const vfx::FXWString& ellipsisText();

/// Fits `text` to `width` pixels in `font`. On return `width` is the width
/// of the answer.
///
/// - With `wholeWords`, a text whose longest word is narrower than the width
///   (or a negative width) comes back whole, `width` set to its full width:
///   the label breaks it into lines itself.
/// - A text with a quoted part (from the first `open` to the last `close`
///   character) keeps the delimiters and the words around them and shortens
///   only what lies between, when the text would fit with that part reduced
///   to "..."; a width of 0 or less then gives "" and 0.
/// - Otherwise the whole text is cut by CutStringToWidth with `cutOption`
///   (CUTSTRING_CHARS or CUTSTRING_WORDS), which reports through `cut`.
///
/// With `markup` the text is rich-text markup: only its first run of text
/// between a '>' and the next '<' that holds more than blanks and line ends
/// is fitted, the tags around it are kept. A text without tags is plain.
/// Without a font (or a display) the text comes back whole with width 0.
vfx::FXWString cutTextToWidth(const vfx::FXWString& text, FX::FXFont* font, vfx::FXint& width, vfx::FXuint cutOption,
                              bool* cut, bool wholeWords, char16_t open, char16_t close, bool markup);

/// The labels' form: `flags` is the cut option; whole words, the apostrophe
/// as both delimiters, plain text.
vfx::FXWString cutTextToWidth(const vfx::FXWString& text, FX::FXFont* font, vfx::FXint width, vfx::FXuint flags);

/// The longest run of characters between blanks (U+0020), the first of
/// equally long ones; the whole text when it has no blank.
vfx::FXWString longestWord(const vfx::FXWString& text);

#endif
