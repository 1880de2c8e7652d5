// The simulated PC's conventional memory: the first megabyte plus the 64 KiB
// that a real-mode segment:offset pair can reach above it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dos_sim {

// One past the highest linear address a segment:offset pair can form
// (FFFF:FFFF is 0x10FFEF), rounded up to a whole paragraph.
constexpr uint32_t ConventionalMemorySize = 0x110000;

class ConventionalMemory {
public:
  ConventionalMemory();

  // True when [address, address + length) lies wholly inside; never wraps.
  static bool contains(uint64_t address, uint64_t length);

  // Both refuse a range that is not wholly inside and then touch nothing.
  bool read(uint64_t address, void* out, size_t length) const;
  bool write(uint64_t address, const void* data, size_t length);

  void clear();

private:
  std::vector<uint8_t> bytes_;
};

}  // namespace dos_sim
