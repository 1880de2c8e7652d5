#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_NUMBER_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_NUMBER_H

#include "processor/format/subformat_base.h"

namespace Processor {

// "{0,number}" in the locale's form; styles "hex" (upper-case digits, no
// prefix), "simple" (plain decimal digits) and "integer" (the ICU pattern
// after the third comma). Styles are compared exactly: " hex" is no style.
class SubformatNumber final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

} // namespace Processor

#endif
