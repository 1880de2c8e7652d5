#ifndef VELMORA_PROCESSOR_FORMAT_TIME_SPAN_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_TIME_SPAN_FORMAT_H

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

namespace Processor {

// Durations in milliseconds as hours, minutes and seconds ("01:02:03",
// with milliseconds "01:02:03.004"), the same in every language. Hours
// take as many digits as they need.
class TimeSpanFormat {
public:
  virtual ~TimeSpanFormat() = default;
  // Replaces `output` with the duration; returns its length.
  virtual std::int32_t Format(icu::UnicodeString& output, std::uint32_t milliseconds, bool withMilliseconds) = 0;
};

std::unique_ptr<TimeSpanFormat> CreateTimeSpanFormat();

} // namespace Processor

#endif
