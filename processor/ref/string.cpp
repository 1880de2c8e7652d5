/*
 * Builds framework strings from 8-bit text; the narrow constructors all share one widening helper,
 * and null or empty input leaves the string empty.
 */
#include "processor/ref/string.h"

#include <cstring>

namespace Processor {

namespace {

void Widen(icu::UnicodeString& into, const char* narrow, std::int32_t length) {
  if (!narrow || length <= 0)
    return;
  char16_t* units = into.getBuffer(length);
  if (!units)
    return;
  // The unsigned cast prevents sign extension: byte 0xE9 becomes unit 0x00E9, not 0xFFE9.
  for (std::int32_t i = 0; i < length; ++i)
    units[i] = static_cast<unsigned char>(narrow[i]);
  // Closes the buffer opened by getBuffer and sets the length; until then the string cannot be
  // used.
  into.releaseBuffer(length);
}

} // namespace

String::String(const char* narrow) {
  if (narrow)
    Widen(*this, narrow, static_cast<std::int32_t>(std::strlen(narrow)));
}

String::String(const char* narrow, std::int32_t length) {
  // A negative length means the text runs to its terminating zero.
  if (narrow && length < 0)
    length = static_cast<std::int32_t>(std::strlen(narrow));
  Widen(*this, narrow, length);
}

String::String(const std::string& narrow) {
  Widen(*this, narrow.data(), static_cast<std::int32_t>(narrow.size()));
}

String::~String() = default;

} // namespace Processor
