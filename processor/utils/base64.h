#ifndef VELMORA_PROCESSOR_UTILS_BASE64_H
#define VELMORA_PROCESSOR_UTILS_BASE64_H

#include "processor/ref/string.h"

#include <cstdint>

namespace Processor {

// Standard Base64 with "=" padding: the text form of binary variants.
String EncodeBase64(const unsigned char* bytes, std::uint32_t length);

} // namespace Processor

#endif
