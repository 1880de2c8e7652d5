#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIZE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIZE_H

#include "processor/format/subformat_base.h"

namespace Processor {

// "{0,size}": a number of bytes with a unit chosen from the size; the
// styles "bytes", "KB", "MB", "GB" and "TB" fix the unit.
class SubformatSize final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

} // namespace Processor

#endif
