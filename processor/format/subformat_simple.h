#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIMPLE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIMPLE_H

#include "processor/format/subformat_base.h"

#include "processor/format/icu_formats.h"

namespace Processor {

// A placeholder without a type ("{0}"): each value in its natural text.
// Numbers in the locale's form, dates as a short date with a medium time,
// strings as they are, and a marker text for values that have no text.
class SubformatSimple final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

private:
  void AppendInterfaceName(const Variant& argument, icu::UnicodeString& output);

  IcuDateFormat m_date;
};

} // namespace Processor

#endif
