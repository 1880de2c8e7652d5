// The simulated PC's conventional memory: the first megabyte plus the 64 KiB
// that a real-mode segment:offset pair can reach above it. The bytes are an
// anonymous mapping of zero pages: only pages that are written take memory.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dos_sim {

// One past the highest linear address a segment:offset pair can form
// (FFFF:FFFF is 0x10FFEF), rounded up to a whole paragraph.
constexpr uint32_t ConventionalMemorySize = 0x110000;

class ConventionalMemory {
public:
  ConventionalMemory();
  ~ConventionalMemory();
  ConventionalMemory(const ConventionalMemory&) = delete;
  ConventionalMemory& operator=(const ConventionalMemory&) = delete;

  // True when [address, address + length) lies wholly inside; never wraps.
  static bool contains(uint64_t address, uint64_t length);

  // Both refuse a range that is not wholly inside and then touch nothing.
  bool read(uint64_t address, void* out, size_t length) const;
  bool write(uint64_t address, const void* data, size_t length);

  // Every byte reads 0 again; the written pages are given back.
  void clear();

private:
  uint8_t* bytes_;
};

}  // namespace dos_sim
