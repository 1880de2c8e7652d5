#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ELLIPSIS_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ELLIPSIS_H

#include "processor/format/subformat_base.h"

namespace Processor {

// "{0,ellipsis,20}": a text cut at a word boundary to at most the width,
// "..." added. Widths below 4 and texts that fit are left alone.
class SubformatEllipsis final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

// "{0,path_ellipsis,30}": a path shortened in its middle, keeping the
// start up to a separator and the last two elements ("/a/.../y/z"). Any
// path with three or more separators is shortened, also one that fits.
class SubformatPathEllipsis final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

} // namespace Processor

#endif
