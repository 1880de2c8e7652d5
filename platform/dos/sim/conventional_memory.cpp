#include "platform/dos/sim/conventional_memory.h"

#include <algorithm>
#include <cstring>

namespace dos_sim {

ConventionalMemory::ConventionalMemory() : bytes_(ConventionalMemorySize, 0) {}

bool ConventionalMemory::contains(uint64_t address, uint64_t length) {
  return address <= ConventionalMemorySize && length <= ConventionalMemorySize - address;
}

bool ConventionalMemory::read(uint64_t address, void* out, size_t length) const {
  if (!contains(address, length)) return false;
  if (length != 0) std::memcpy(out, bytes_.data() + address, length);
  return true;
}

bool ConventionalMemory::write(uint64_t address, const void* data, size_t length) {
  if (!contains(address, length)) return false;
  if (length != 0) std::memcpy(bytes_.data() + address, data, length);
  return true;
}

void ConventionalMemory::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

}  // namespace dos_sim
