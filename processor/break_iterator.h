#ifndef VELMORA_PROCESSOR_BREAK_ITERATOR_H
#define VELMORA_PROCESSOR_BREAK_ITERATOR_H

#include "processor/ref/string.h"

#include <cstdint>
#include <memory>

namespace Processor {

// A position that walks the elements of something: boundaries of a text
// here, members and verbs in the reflection interfaces.
//
// Callers do not rely on what Previous and Next return; they move and then
// ask IsValid.
class Iterator {
public:
  virtual ~Iterator() = default;
  virtual bool Previous() = 0;
  virtual bool Next() = 0;
  virtual bool IsValid() const = 0;
};

// Walks the boundaries of a text. The iterator keeps its own copy of the
// text, so the caller's string may change or die while it walks.
class BreakIterator : public Iterator {
public:
  // Replaces the text and moves to position 0.
  virtual void SetText(const icu::UnicodeString& text) = 0;
  // The current boundary as a UTF-16 index; -1 once a boundary walk has run
  // past the end.
  virtual std::int32_t GetPosition() const = 0;
};

// The kinds CreateBreakIterator makes.
enum BreakIteratorKind : int {
  kLineBreakIterator = 0,  // ICU line boundaries of the default locale
  kWordBreakIterator = 1,  // ICU word boundaries of the default locale
  kPathBreakIterator = 2,  // positions of "/" and "\" and the end of the text
};

// A new iterator of `kind`, or null for an unknown kind or when ICU cannot
// make one.
std::unique_ptr<BreakIterator> CreateBreakIterator(int kind);

} // namespace Processor

#endif
