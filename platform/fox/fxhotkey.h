// Hot-key letters in captions.
//
// A caption marks its hot-key letter with U+2382 placed before it; FOX marks
// it with "&" and shows "&&" as a literal "&". A caption may go on, after a
// first tab, with an accelerator text and, after a second tab, with a help
// text; the mark is looked for in the label part only, before the first tab.
#ifndef VFX_FXHOTKEY_H
#define VFX_FXHOTKEY_H

#include "platform/fox/FXWString.h"

namespace vfx {

/// The character that marks the hot-key letter of a caption.
constexpr char16_t HOTKEY_MARK = 0x2382;

/// The hot key of a caption: Alt with the lower-case key of the letter after
/// the first mark; 0 when the label has no marked letter.
FXHotKey fxparsehotkey(const FXWString& caption);

/// The caption as FOX's label text (UTF-8): the first mark with its letter
/// becomes "&letter", every literal "&" becomes "&&", further marks and a
/// mark with no letter after it are dropped. Tabs and what follows them are
/// kept.
FXString fxhotkeylabel(const FXWString& caption);

/// The caption without its marks: the text a user sees.
FXWString fxstriphotkey(const FXWString& caption);

/// The index, in fxstriphotkey's text, of the marked letter, or -1.
FXint fxfindhotkey(const FXWString& caption);

}  // namespace vfx

#endif
