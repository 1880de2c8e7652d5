#include "core/xml/xml_node_arena.h"

#include <algorithm>
#include <new>

namespace {

thread_local XmlNodeArena* current = nullptr;

// Every piece starts with the arena it came from (none for the heap),
// padded so that the node after it keeps the strictest alignment.
constexpr std::size_t kHeader = alignof(std::max_align_t);
static_assert(kHeader >= sizeof(XmlNodeArena*), "the header holds the arena");

// Small documents (the per-machine file) need one small block; large ones
// get blocks that grow up to this.
constexpr std::size_t kFirstBlock = 4096;
constexpr std::size_t kLargestBlock = 64 * 1024;

}  // namespace

XmlNodeArena::Scope::Scope() : arena_(new XmlNodeArena), outer_(current) { current = arena_; }

XmlNodeArena::Scope::~Scope() {
  current = outer_;
  // Adds the nodes made and takes the scope's share off, in one step.
  arena_->Release(kOpen - arena_->made_);
}

void* XmlNodeArena::Allocate(std::size_t size) {
  const std::size_t whole = kHeader + (size + kHeader - 1) / kHeader * kHeader;
  unsigned char* piece;
  XmlNodeArena* arena = current;
  if (arena && whole <= kLargestBlock) {
    piece = static_cast<unsigned char*>(arena->Take(whole));
    ++arena->made_;
  } else {
    arena = nullptr;
    piece = static_cast<unsigned char*>(::operator new(whole));
  }
  *reinterpret_cast<XmlNodeArena**>(piece) = arena;
  return piece + kHeader;
}

void XmlNodeArena::Free(void* memory) noexcept {
  if (!memory) return;
  unsigned char* piece = static_cast<unsigned char*>(memory) - kHeader;
  XmlNodeArena* arena = *reinterpret_cast<XmlNodeArena**>(piece);
  if (arena)
    arena->Release(1);
  else
    ::operator delete(piece);
}

void* XmlNodeArena::Take(std::size_t size) {
  if (blocks_.empty() || blockSize_ - used_ < size) {
    blockSize_ = std::max(size, blocks_.empty() ? kFirstBlock : std::min(blockSize_ * 2, kLargestBlock));
    blocks_.emplace_back(new unsigned char[blockSize_]);
    used_ = 0;
  }
  void* piece = blocks_.back().get() + used_;
  used_ += size;
  return piece;
}

void XmlNodeArena::Release(std::size_t count) noexcept {
  // The last holder frees the blocks; what the nodes wrote is seen by it.
  if (holders_.fetch_sub(count, std::memory_order_acq_rel) == count) delete this;
}
