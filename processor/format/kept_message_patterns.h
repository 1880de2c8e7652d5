#ifndef VELMORA_PROCESSOR_FORMAT_KEPT_MESSAGE_PATTERNS_H
#define VELMORA_PROCESSOR_FORMAT_KEPT_MESSAGE_PATTERNS_H

#include "processor/format/message_pattern.h"

#include <memory>

namespace Processor {

// The patterns this thread formatted lately, each scanned once: the
// module formats the same few catalogue texts again and again, each time
// with a formatter of its own.
//
// Null for a pattern longer than kLongestKeptPattern, which is formatted
// as it is scanned instead; so what a menu file's long texts can make the
// thread keep stays small. A pattern handed out stays valid while its
// holder keeps it, also when the thread keeps others in its place.
constexpr std::int32_t kLongestKeptPattern = 1024;
std::shared_ptr<const MessagePattern> KeptMessagePattern(const icu::UnicodeString& pattern, int maxNesting);

} // namespace Processor

#endif
