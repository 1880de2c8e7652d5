#ifndef VELMORA_PROCESSOR_REF_INTERFACE_ID_H
#define VELMORA_PROCESSOR_REF_INTERFACE_ID_H

#include <cstdint>

namespace Processor {

// Every framework interface is known by a 32-bit id; 0 is the root interface.
using InterfaceId = std::uint32_t;

} // namespace Processor

#endif
