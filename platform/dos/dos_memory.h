// Copies between the program's memory and conventional memory, by linear
// address (segment × 16 + offset, below 1 MiB + 64 KiB).
//
// This header is the whole interface the module relies on. A range that
// leaves conventional memory is refused as a whole: nothing is written, and
// a read fills the caller's buffer with zeros.
#pragma once

#include <cstddef>

extern "C" {

void dosmemget(unsigned long address, size_t length, void* buffer);
void dosmemput(const void* buffer, size_t length, unsigned long address);

}  // extern "C"
