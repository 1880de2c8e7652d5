#ifndef VELMORA_PROCESSOR_FORMAT_LOCALE_NUMBER_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_LOCALE_NUMBER_FORMAT_H

#include "processor/format/number_format.h"

namespace Processor {

// The locale's number format (CreateNumberFormat kind 0) for ICU's current
// default locale, kept per thread.
//
// Making an ICU number format costs many times more than formatting a
// message, and a message formatter usually lives for one message, so the
// placeholders share this one. It writes exactly what a format made now
// would write: it is made again whenever the default locale has changed.
// Callers only format and parse with it; they never change its settings.
NumberFormat& LocaleNumberFormat();

} // namespace Processor

#endif
