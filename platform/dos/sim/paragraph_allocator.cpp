#include "platform/dos/sim/paragraph_allocator.h"

namespace dos_sim {

namespace {
// Selectors of DOS blocks are handed out from here in steps of 8, as
// descriptor-table selectors are; they never meet the linear-memory selector.
constexpr uint16_t FirstBlockSelector = 0x0100;
constexpr uint16_t LastBlockSelector = 0xFFF8;
constexpr uint32_t BlockSelectorCount = (LastBlockSelector - FirstBlockSelector) / 8 + 1;
}  // namespace

ParagraphAllocator::ParagraphAllocator(uint32_t firstSegment, uint32_t endSegment)
    : firstSegment_(firstSegment), endSegment_(endSegment), nextSelector_(FirstBlockSelector) {}

std::optional<DosBlock> ParagraphAllocator::allocate(uint32_t paragraphs) {
  if (paragraphs == 0) return std::nullopt;
  uint32_t candidate = firstSegment_;
  for (const auto& [segment, block] : blocks_) {
    if (segment - candidate >= paragraphs) break;
    candidate = segment + block.paragraphs;
  }
  if (candidate > endSegment_ || endSegment_ - candidate < paragraphs) return std::nullopt;

  // Skip selectors still in use after a wrap of the counter; once every one
  // has been looked at, none is free and the call fails, as a DPMI host's
  // does when its descriptor table is full.
  for (uint32_t tried = 0; tried < BlockSelectorCount; ++tried) {
    uint16_t selector = nextSelector_;
    nextSelector_ = selector >= LastBlockSelector ? FirstBlockSelector : selector + 8;
    if (!find(selector)) {
      DosBlock block{static_cast<uint16_t>(candidate), paragraphs, selector};
      blocks_[candidate] = block;
      return block;
    }
  }
  return std::nullopt;
}

bool ParagraphAllocator::release(uint16_t selector) {
  for (auto it = blocks_.begin(); it != blocks_.end(); ++it) {
    if (it->second.selector == selector) {
      blocks_.erase(it);
      return true;
    }
  }
  return false;
}

const DosBlock* ParagraphAllocator::find(uint16_t selector) const {
  for (const auto& entry : blocks_)
    if (entry.second.selector == selector) return &entry.second;
  return nullptr;
}

uint32_t ParagraphAllocator::largestFree() const {
  uint32_t largest = 0;
  uint32_t candidate = firstSegment_;
  for (const auto& [segment, block] : blocks_) {
    if (segment - candidate > largest) largest = segment - candidate;
    candidate = segment + block.paragraphs;
  }
  if (endSegment_ - candidate > largest) largest = endSegment_ - candidate;
  return largest;
}

uint32_t ParagraphAllocator::paragraphsInUse() const {
  uint32_t total = 0;
  for (const auto& entry : blocks_) total += entry.second.paragraphs;
  return total;
}

void ParagraphAllocator::clear() {
  blocks_.clear();
  nextSelector_ = FirstBlockSelector;
}

}  // namespace dos_sim
