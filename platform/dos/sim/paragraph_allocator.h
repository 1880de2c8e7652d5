// First-fit allocation of conventional memory in paragraphs (16 bytes) from
// a fixed arena of segments, each block with a selector of its own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

namespace dos_sim {

struct DosBlock {
  uint16_t segment = 0;
  uint32_t paragraphs = 0;
  uint16_t selector = 0;
};

class ParagraphAllocator {
public:
  // The arena is the segments [firstSegment, endSegment).
  ParagraphAllocator(uint32_t firstSegment, uint32_t endSegment);

  // None when `paragraphs` is 0, no free run is long enough or all 8160
  // block selectors are in use.
  std::optional<DosBlock> allocate(uint32_t paragraphs);
  // False when the selector names no allocated block.
  bool release(uint16_t selector);
  const DosBlock* find(uint16_t selector) const;

  uint32_t largestFree() const;
  size_t blockCount() const { return blocks_.size(); }
  uint32_t paragraphsInUse() const;

  void clear();

private:
  uint32_t firstSegment_;
  uint32_t endSegment_;
  uint16_t nextSelector_;
  std::map<uint32_t, DosBlock> blocks_;  // by segment
};

}  // namespace dos_sim
