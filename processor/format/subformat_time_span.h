#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_TIME_SPAN_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_TIME_SPAN_H

#include "processor/format/subformat_base.h"

#include <memory>

namespace Processor {

class TimeSpanFormat;

// "{0,time_span}": milliseconds as hours, minutes and seconds, "01:02:03",
// in the same form in every language.
class SubformatTimeSpan final : public SubformatBase {
public:
  SubformatTimeSpan();
  ~SubformatTimeSpan() override;

  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

private:
  std::unique_ptr<TimeSpanFormat> m_format;
};

} // namespace Processor

#endif
