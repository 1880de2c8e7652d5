/*
 * Reads hot-key marks in captions and rewrites them for FOX. The key, the label and the index all
 * take their mark from markedLetter, so they agree on which one counts. fxstriphotkey needs no
 * such choice, as it drops every mark.
 */
#include "platform/fox/fxhotkey.h"

#include <unicode/uchar.h>

#include "platform/fox/fxkeycodes.h"

namespace vfx {

namespace {

// The position of the first mark that has a letter after it within the label
// part of the caption, or -1.
int32_t markedLetter(const FXWString& caption) {
  const int32_t n = caption.length();
  for (int32_t i = 0; i < n; ++i) {
    const char16_t c = caption.charAt(i);
    if (c == u'\t') return -1;
    // In a run of marks the last one counts, because a mark followed by another is passed over.
    if (c == HOTKEY_MARK && i + 1 < n && caption.charAt(i + 1) != u'\t' && caption.charAt(i + 1) != HOTKEY_MARK)
      return i;
  }
  return -1;
}

}  // namespace

FXHotKey fxparsehotkey(const FXWString& caption) {
  const int32_t mark = markedLetter(caption);
  if (mark < 0) return 0;
  // Reads a whole code point, so a letter stored as a surrogate pair is not split.
  const UChar32 letter = u_tolower(caption.char32At(mark + 1));
  return fxmakehotkey(ALTMASK, FX::fxucs2keysym(static_cast<FXwchar>(letter)));
}

FXString fxhotkeylabel(const FXWString& caption) {
  const int32_t mark = markedLetter(caption);
  FXWString label;
  bool inLabel = true;
  for (int32_t i = 0; i < caption.length(); ++i) {
    const char16_t c = caption.charAt(i);
    if (c == u'\t') inLabel = false;
    if (c == HOTKEY_MARK) {
      if (i == mark) label.append(u'&');
      continue;
    }
    // Past the first tab an "&" is copied single.
    if (c == u'&' && inLabel) label.append(u'&');
    label.append(c);
  }
  return label.toFXString();
}

FXWString fxstriphotkey(const FXWString& caption) {
  FXWString text;
  for (int32_t i = 0; i < caption.length(); ++i) {
    const char16_t c = caption.charAt(i);
    if (c != HOTKEY_MARK) text.append(c);
  }
  return text;
}

FXint fxfindhotkey(const FXWString& caption) {
  const int32_t mark = markedLetter(caption);
  if (mark < 0) return -1;
  FXint marksBefore = 0;
  for (int32_t i = 0; i < mark; ++i)
    if (caption.charAt(i) == HOTKEY_MARK) ++marksBefore;
  // Earlier marks vanish from the stripped text: for two marks before "x", mark is 1, marksBefore
  // is 1 and the answer is 0.
  return mark - marksBefore;
}

}  // namespace vfx
