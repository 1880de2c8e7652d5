#ifndef VELMORA_PROCESSOR_UTILS_ERROR_VALUE_H
#define VELMORA_PROCESSOR_UTILS_ERROR_VALUE_H

#include "processor/ref/string.h"

#include <cstdint>

namespace Common {
struct ErrorRecord;
}

namespace Processor {

// What the error dialog shows of an error chain: fills `message` with the
// text of the record that describes the failure and `advice` with that
// record's "advice" property (left as it was when it has none), and
// returns that record's code. Records of facilities 14 and 18 only wrap
// their cause, which describes the failure instead. No chain, or a record
// of code 0, gives "An internal error." and 0x10000.
std::uint32_t FormatErrorValue(const Common::ErrorRecord* chain, String& message, String& advice);

// The code FormatErrorValue answers when there is nothing to describe.
constexpr std::uint32_t kErrorValueNone = 0x10000;

} // namespace Processor

#endif
