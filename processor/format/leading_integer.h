#ifndef VELMORA_PROCESSOR_FORMAT_LEADING_INTEGER_H
#define VELMORA_PROCESSOR_FORMAT_LEADING_INTEGER_H

#include <unicode/unistr.h>

#include <cstdint>

namespace Processor {

// Reads a number written at the start of a placeholder part the way atoi
// does: leading white space skipped, an optional sign, decimal digits up to
// the first other unit; no digits give 0. A number beyond 32 bits saturates
// instead of overflowing, so "{99999999999}" names no argument rather than
// a wrapped one.
std::int32_t ReadLeadingInteger(const icu::UnicodeString& text);

} // namespace Processor

#endif
