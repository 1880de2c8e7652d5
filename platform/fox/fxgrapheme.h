// Cutting text between characters.
//
// A character as a reader sees it (a grapheme cluster) may take several
// 16-bit units: a surrogate pair, a base with its combining marks. Text is
// only cut at the boundaries between such characters.
#ifndef VFX_FXGRAPHEME_H
#define VFX_FXGRAPHEME_H

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "platform/fox/fxbase.h"

namespace vfx {

/// The character boundaries of one text (ICU's character iterator over a
/// copy of it). Without ICU's iterator every unit boundary counts, except
/// inside a surrogate pair. A text of units below U+0300 without a carriage
/// return before a line feed needs no iterator: every unit is a character
/// of its own there (no surrogates, marks, joiners or Hangul jamo).
class FXGraphemeCuts {
public:
  explicit FXGraphemeCuts(const icu::UnicodeString& text);
  ~FXGraphemeCuts();
  FXGraphemeCuts(const FXGraphemeCuts&) = delete;
  FXGraphemeCuts& operator=(const FXGraphemeCuts&) = delete;

  /// The last boundary at or before `pos`; 0 for a position before the
  /// start, the length for one past the end.
  FXint floor(FXint pos) const;
  /// The first boundary after `pos`; the length at most.
  FXint next(FXint pos) const;
  FXint length() const { return length_; }

private:
  FXint length_;
  bool simple_;
  icu::UnicodeString text_;
  std::unique_ptr<icu::BreakIterator> it_;
};

}  // namespace vfx

#endif
