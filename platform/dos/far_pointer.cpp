/*
 * Lets the module peek and poke through a selector by handing Machine the address of a local value
 * and its size. Machine turns selector and offset into a linear address and refuses an access that
 * does not fit.
 */
#include "platform/dos/far_pointer.h"

#include "platform/dos/sim/machine.h"

using dos_sim::Machine;

extern "C" {

// The same constant that Machine compares selectors with, so an offset used with _dos_ds is taken
// as a linear address.
struct Go32_Info_Block _go32_info_block = {dos_sim::LinearMemorySelector};

// Values travel little-endian, as the real machine stores them; this host is
// little-endian too, so the bytes copy as they stand.
uint8_t _farpeekb(unsigned short selector, unsigned long offset) {
  // Machine fills the value with zeros when it refuses, which is how a bad peek answers 0.
  uint8_t value = 0;
  Machine::instance().farRead("_farpeekb", selector, offset, &value, sizeof value);
  return value;
}

uint16_t _farpeekw(unsigned short selector, unsigned long offset) {
  uint16_t value = 0;
  Machine::instance().farRead("_farpeekw", selector, offset, &value, sizeof value);
  return value;
}

uint32_t _farpeekl(unsigned short selector, unsigned long offset) {
  uint32_t value = 0;
  Machine::instance().farRead("_farpeekl", selector, offset, &value, sizeof value);
  return value;
}

void _farpokeb(unsigned short selector, unsigned long offset, uint8_t value) {
  Machine::instance().farWrite("_farpokeb", selector, offset, &value, sizeof value);
}

void _farpokew(unsigned short selector, unsigned long offset, uint16_t value) {
  Machine::instance().farWrite("_farpokew", selector, offset, &value, sizeof value);
}

void _farpokel(unsigned short selector, unsigned long offset, uint32_t value) {
  Machine::instance().farWrite("_farpokel", selector, offset, &value, sizeof value);
}

}  // extern "C"
