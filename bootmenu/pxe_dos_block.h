// A block of conventional memory for the PXE firmware's parameter blocks and
// receive buffers, freed when the object goes, whatever path the call takes.
#pragma once

#include <cstdint>

#include "platform/dos/dpmi.h"

class pxe_dos_block {
 public:
  // Asks for `paragraphs` × 16 bytes; a request of 0 or beyond what a DOS
  // allocation can take fails. Check allocated() before use.
  explicit pxe_dos_block(uint64_t paragraphs) {
    if (paragraphs == 0 || paragraphs > 0xFFFF) return;
    int selector = 0;
    int segment = __dpmi_allocate_dos_memory(static_cast<int>(paragraphs), &selector);
    if (segment == -1) return;
    segment_ = static_cast<uint16_t>(segment);
    selector_ = selector;
  }
  ~pxe_dos_block() {
    if (selector_ != -1) __dpmi_free_dos_memory(selector_);
  }
  pxe_dos_block(const pxe_dos_block&) = delete;
  pxe_dos_block& operator=(const pxe_dos_block&) = delete;

  bool allocated() const { return selector_ != -1; }
  uint16_t segment() const { return segment_; }
  uint32_t linearAddress() const { return static_cast<uint32_t>(segment_) * 16; }

 private:
  uint16_t segment_ = 0;
  int selector_ = -1;
};
