// Direct reads and writes of single bytes, words and long words through a
// protected-mode selector. With the selector for linear memory the offset is
// the linear address; with the selector of an allocated DOS block it is an
// offset into that block.
//
// This header is the whole interface the module relies on. An access outside
// the selector's limit is refused: a read answers 0, a write does nothing.
#pragma once

#include <cstdint>

extern "C" {

// What the extender tells the program about its environment; the module uses
// only the selector for linear memory.
struct Go32_Info_Block {
  unsigned short selector_for_linear_memory;
};
extern struct Go32_Info_Block _go32_info_block;

#define _dos_ds (_go32_info_block.selector_for_linear_memory)

uint8_t _farpeekb(unsigned short selector, unsigned long offset);
uint16_t _farpeekw(unsigned short selector, unsigned long offset);
uint32_t _farpeekl(unsigned short selector, unsigned long offset);
void _farpokeb(unsigned short selector, unsigned long offset, uint8_t value);
void _farpokew(unsigned short selector, unsigned long offset, uint16_t value);
void _farpokel(unsigned short selector, unsigned long offset, uint32_t value);

}  // extern "C"
