/*
 * Has ICU build a line-break iterator for the locale, then copies it into a subclass that holds
 * its own text.
 */
#include "platform/fox/fxlinebreaker.h"

#include <unicode/rbbi.h>

namespace vfx {

namespace {

class FXOwningLineBreaker final : public icu::RuleBasedBreakIterator {
public:
  explicit FXOwningLineBreaker(const icu::RuleBasedBreakIterator& made) : icu::RuleBasedBreakIterator(made) {}

  using icu::RuleBasedBreakIterator::setText;
  void setText(const icu::UnicodeString& text) override {
    text_ = text;
    // The base must get the member, not the argument: it keeps referring to what it is given, and
    // the argument may be gone after this call.
    icu::RuleBasedBreakIterator::setText(text_);
  }

private:
  icu::UnicodeString text_;
};

}  // namespace

std::unique_ptr<icu::BreakIterator> fxmakelinebreaker(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createLineInstance(locale, status));
  if (U_FAILURE(status) || !made) return nullptr;
  const auto* rules = dynamic_cast<const icu::RuleBasedBreakIterator*>(made.get());
  // Only a rule-based iterator can be copied into the subclass.
  if (!rules) return nullptr;
  return std::make_unique<FXOwningLineBreaker>(*rules);
}

}  // namespace vfx
