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
/// inside a surrogate pair.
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
  FXint length() const { return text_.length(); }

private:
  icu::UnicodeString text_;
  std::unique_ptr<icu::BreakIterator> it_;
};

}  // namespace vfx

#endif
