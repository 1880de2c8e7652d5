#ifndef VELMORA_PROCESSOR_UTILS_VARIANT_ERROR_H
#define VELMORA_PROCESSOR_UTILS_VARIANT_ERROR_H

#include "core/common/error.h"
#include "processor/utils/variant.h"

namespace Processor {

// What variant reads and conversions throw: a Common::Error whose chain
// says which types were involved and shows the value.
class Variant::Error : public Common::Error {
public:
  using Common::Error::Error;
  explicit Error(Common::Error error) : Common::Error(std::move(error)) {}
};

// Error codes of the variant's failures.
constexpr std::uint32_t kVariantConversionError = 0xF0001;
constexpr std::uint32_t kVariantGetValueError = 0xF0002;

// The error of reading `variant` as `requested` when it holds another type.
Variant::Error MakeGetValueError(const Variant& variant, std::uint32_t requested);

// The name of a type for an error text: TypeName for the known types, the
// number itself for any other, so that describing a failure never fails.
std::string DescribeVariantType(std::uint32_t type);

} // namespace Processor

#endif
