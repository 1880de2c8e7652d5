/*
 * Holds the bytes of the simulated PC in one private mapping that lives as long as the object, and
 * lets nothing be copied before the whole range has been checked.
 */
#include "platform/dos/sim/conventional_memory.h"

#include <sys/mman.h>

#include <cstring>
#include <new>

namespace dos_sim {

ConventionalMemory::ConventionalMemory() {
  void* pages = ::mmap(nullptr, ConventionalMemorySize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (pages == MAP_FAILED) throw std::bad_alloc();
  bytes_ = static_cast<uint8_t*>(pages);
}

ConventionalMemory::~ConventionalMemory() { ::munmap(bytes_, ConventionalMemorySize); }

bool ConventionalMemory::contains(uint64_t address, uint64_t length) {
  // The first test keeps the subtraction from going below zero. One byte at 0x10FFFF fits, two do
  // not, and an empty range at 0x110000 still counts as inside.
  return address <= ConventionalMemorySize && length <= ConventionalMemorySize - address;
}

bool ConventionalMemory::read(uint64_t address, void* out, size_t length) const {
  if (!contains(address, length)) return false;
  // An empty copy skips memcpy, which must not be given a null pointer even for 0 bytes.
  if (length != 0) std::memcpy(out, bytes_ + address, length);
  return true;
}

bool ConventionalMemory::write(uint64_t address, const void* data, size_t length) {
  if (!contains(address, length)) return false;
  if (length != 0) std::memcpy(bytes_ + address, data, length);
  return true;
}

void ConventionalMemory::clear() {
  // A private anonymous mapping reads as zero pages again after this.
  if (::madvise(bytes_, ConventionalMemorySize, MADV_DONTNEED) != 0) std::memset(bytes_, 0, ConventionalMemorySize);
}

}  // namespace dos_sim
