#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIZE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_SIZE_H

#include "processor/format/subformat_base.h"

#include <memory>

namespace Processor {

class SizeFormatImpl;

// "{0,size}": a number of bytes with a unit chosen from the size; the
// styles "bytes", "KB", "MB", "GB" and "TB" fix the unit.
class SubformatSize final : public SubformatBase {
public:
  SubformatSize();
  ~SubformatSize() override;

  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

private:
  std::unique_ptr<SizeFormatImpl> m_format;
};

} // namespace Processor

#endif
