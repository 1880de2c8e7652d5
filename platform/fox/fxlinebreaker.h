// The application's line-break iterator.
//
// ICU's iterators keep only a reference to the text they are given, so a
// caller that hands the shared iterator a temporary leaves it reading freed
// memory at the next use. The one the layer makes keeps its own copy of
// every text given through setText(const UnicodeString&).
#ifndef VFX_FXLINEBREAKER_H
#define VFX_FXLINEBREAKER_H

#include <memory>

#include <unicode/brkiter.h>
#include <unicode/locid.h>

namespace vfx {

/// A Unicode line-break iterator for `locale` that owns its text; null when
/// ICU cannot make one.
std::unique_ptr<icu::BreakIterator> fxmakelinebreaker(const icu::Locale& locale);

}  // namespace vfx

#endif
