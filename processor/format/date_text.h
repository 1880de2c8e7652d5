#ifndef VELMORA_PROCESSOR_FORMAT_DATE_TEXT_H
#define VELMORA_PROCESSOR_FORMAT_DATE_TEXT_H

#include "processor/format/icu_formats.h"

namespace Processor {

// Dates in the default locale: what the date placeholders and the variant's
// date text need.
enum DateTextKind : int { kDateOnly = 0, kTimeOnly = 1, kDateAndTime = 2 };

// An ICU date format of `kind` for the default locale and time zone. Style
// codes: 0 (and any unknown code) short, 1 medium, 2 long, 3 full; a date
// and time always shows a medium time. Null when ICU cannot make one.
IcuDateFormat CreateDateText(int kind, int styleCode);

// Appends `date` (ICU milliseconds) as `format` writes it; false with
// nothing written when there is no format or it writes nothing.
bool AppendDateText(UDateFormat* format, double date, icu::UnicodeString& output);

} // namespace Processor

#endif
