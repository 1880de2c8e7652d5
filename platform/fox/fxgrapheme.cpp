#include "platform/fox/fxgrapheme.h"

#include <algorithm>
#include <memory>

namespace vfx {

namespace {

// Making an iterator loads ICU's rules; a copy of one made once is cheap.
const icu::BreakIterator* prototype() {
  thread_local std::unique_ptr<icu::BreakIterator> made = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) it.reset();
    return it;
  }();
  return made.get();
}

bool everyUnitACharacter(const icu::UnicodeString& text) {
  const char16_t* units = text.getBuffer();
  const int32_t n = text.length();
  if (!units) return n == 0;
  for (int32_t i = 0; i < n; ++i) {
    if (units[i] >= 0x300) return false;
    if (units[i] == u'\r' && i + 1 < n && units[i + 1] == u'\n') return false;
  }
  return true;
}

}  // namespace

FXGraphemeCuts::FXGraphemeCuts(const icu::UnicodeString& text)
    : length_(text.length()), simple_(everyUnitACharacter(text)) {
  if (simple_) return;
  text_ = text;
  if (const icu::BreakIterator* it = prototype()) {
    it_.reset(it->clone());
    if (it_) it_->setText(text_);
  }
}

FXGraphemeCuts::~FXGraphemeCuts() = default;

FXint FXGraphemeCuts::floor(FXint pos) const {
  const FXint n = length_;
  if (pos <= 0) return 0;
  if (pos >= n) return n;
  if (simple_) return pos;
  if (it_) {
    if (it_->isBoundary(pos)) return pos;
    // ICU moves a position inside a surrogate pair to the pair's start
    // before it looks back; the boundary after, and the one before that,
    // are the character's ends.
    it_->following(pos);
    const int32_t before = it_->previous();
    return before == icu::BreakIterator::DONE ? 0 : std::min<FXint>(before, pos);
  }
  if (U16_IS_TRAIL(text_.charAt(pos)) && U16_IS_LEAD(text_.charAt(pos - 1))) return pos - 1;
  return pos;
}

FXint FXGraphemeCuts::next(FXint pos) const {
  const FXint n = length_;
  if (pos < 0) pos = 0;
  if (pos >= n) return n;
  if (simple_) return pos + 1;
  if (it_) {
    const int32_t after = it_->following(pos);
    return after == icu::BreakIterator::DONE ? n : after;
  }
  if (pos + 1 < n && U16_IS_LEAD(text_.charAt(pos)) && U16_IS_TRAIL(text_.charAt(pos + 1))) return pos + 2;
  return pos + 1;
}

}  // namespace vfx
