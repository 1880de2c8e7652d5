#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ERROR_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_ERROR_H

#include "processor/format/subformat_base.h"

namespace Processor {

// "{0,error,<style>}": a piece of an error chain (a TError argument). The
// styles: "full" the whole chain's text, "code" and "tag" the outermost
// record's code and location id as "0x..." , "message" its message,
// "field" the property named after a third comma ("{0,error,field,$module}").
// Any other style, and none, writes nothing. Another type of argument is
// reported and throws Variant::Error.
class SubformatError final : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;
};

} // namespace Processor

#endif
