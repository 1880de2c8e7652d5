#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ERROR_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ERROR_H

#include "processor/format/subformat_base.h"

namespace Processor {

// "{0,error,message}": the text of an error chain (a TError argument) in
// the style the placeholder names; the whole chain without a style.
class SubformatError final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

} // namespace Processor

#endif
