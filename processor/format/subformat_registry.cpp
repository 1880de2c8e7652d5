/*
 * Maps a placeholder's type name to a slot number, and a slot number to a new subformat. Both
 * steps read one table, so the number found by the search is the index the factory uses, and a
 * caller can keep the number instead of the name.
 */
#include "processor/format/subformat_registry.h"

#include "processor/format/subformat_choice.h"
#include "processor/format/subformat_date.h"
#include "processor/format/subformat_ellipsis.h"
#include "processor/format/subformat_error.h"
#include "processor/format/subformat_number.h"
#include "processor/format/subformat_size.h"
#include "processor/format/subformat_time_span.h"

#include <unicode/uchar.h>

#include <iterator>

namespace Processor {

namespace {

struct Registration {
  const char16_t* name;
  std::unique_ptr<SubformatBase> (*make)();
};

// Turns a class and its constructor arguments into a plain function, so that date, time and
// date_time can share one class.
template <class T, auto... Arguments> std::unique_ptr<SubformatBase> Make() {
  return std::make_unique<T>(Arguments...);
}

// The position in the table is the slot: "choice" must stay at 4 and "concord" at 5 to match
// kChoiceType and kConcordType.
const Registration kRegistrations[] = {
    {u"number", &Make<SubformatNumber>},
    {u"date", &Make<SubformatDate, SubformatDate::kDate>},
    {u"time", &Make<SubformatDate, SubformatDate::kTime>},
    {u"date_time", &Make<SubformatDate, SubformatDate::kDateTime>},
    {u"choice", &Make<SubformatChoice>},
    {u"concord", &Make<SubformatConcord>},
    {u"error", &Make<SubformatError>},
    {u"size", &Make<SubformatSize>},
    {u"ellipsis", &Make<SubformatEllipsis>},
    {u"path_ellipsis", &Make<SubformatPathEllipsis>},
    {u"time_span", &Make<SubformatTimeSpan>},
};

static_assert(std::size(kRegistrations) == kRegisteredTypeCount, "one slot per registered type");

} // namespace

int FindRegisteredType(const icu::UnicodeString& type) {
  // The type part without the white space around it, compared in place.
  std::int32_t start = 0;
  std::int32_t end = type.length();
  while (start < end && u_isWhitespace(type.charAt(start)))
    ++start;
  while (end > start && u_isWhitespace(type.charAt(end - 1)))
    --end;
  for (std::size_t i = 0; i < kRegisteredTypeCount; ++i) {
    // Wraps the literal without copying it; -1 means it ends at its null character.
    const icu::UnicodeString name(true, kRegistrations[i].name, -1);
    if (type.compare(start, end - start, name) == 0)
      return static_cast<int>(i);
  }
  return -1;
}

// The slot is used unchecked, so a -1 from the search must be handled before this call.
std::unique_ptr<SubformatBase> MakeRegisteredSubformat(int slot) { return kRegistrations[slot].make(); }

} // namespace Processor
