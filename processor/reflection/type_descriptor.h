#ifndef VELMORA_PROCESSOR_REFLECTION_TYPE_DESCRIPTOR_H
#define VELMORA_PROCESSOR_REFLECTION_TYPE_DESCRIPTOR_H

#include <cstdint>

namespace Processor {

// The type of a member or parameter: a Variant type number and a second
// word, which no member of this system uses (0).
struct TypeDescriptor {
  std::uint32_t type;
  std::uint32_t extra;

  friend bool operator==(const TypeDescriptor& a, const TypeDescriptor& b) {
    return a.type == b.type && a.extra == b.extra;
  }
};

} // namespace Processor

#endif
