#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_DATE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_DATE_H

#include "processor/format/subformat_base.h"

#include "processor/format/date_format.h"

#include <memory>

namespace Processor {

// "{0,date}", "{0,time}" and "{0,date_time}" with the styles "short"
// (the default), "medium", "long" and "full". Whole seconds (32-bit
// values) and milliseconds (dates, doubles, 64-bit values) are accepted;
// a string is written as it stands.
class SubformatDate final : public SubformatBase {
public:
  enum Kind : int { kDate = 0, kTime = 1, kDateTime = 2 };

  explicit SubformatDate(Kind kind) : m_kind(kind) {}

  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

private:
  Kind m_kind;
  // Remade when a placeholder asks for another style.
  std::unique_ptr<DateFormatICU> m_format;
  int m_styleCode = 0;
};

} // namespace Processor

#endif
