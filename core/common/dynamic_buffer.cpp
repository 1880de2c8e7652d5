/*
 * Collects bytes in one heap block, with size_ counting the used part and capacity_ the room.
 * Allocation asks MayAllocateErrorBlock first and uses the nothrow new, so failure shows as a null
 * pointer. A failing Append drops the result of Release, which frees the block.
 */
#include "core/common/dynamic_buffer.h"

#include <cstring>
#include <new>

#include "core/common/error_memory_test_hooks.h"
#include "core/common/safe_assert.h"

DynamicBuffer::DynamicBuffer(uint32_t capacity)
    : bytes_(Common::MayAllocateErrorBlock() ? new (std::nothrow) unsigned char[capacity] : nullptr) {
  if (bytes_) capacity_ = capacity;
}

bool DynamicBuffer::Append(const void* data, uint32_t length) {
  if (length > UINT32_MAX - size_) {
    // The size field cannot hold the result: treated like running out of
    // memory, so that no caller goes on with a truncated block.
    Release();
    return false;
  }
  const uint32_t need = size_ + length;
  if (need > capacity_) {
    // With a capacity of 100, a need of 120 grows it to 150 and a need of 400 to exactly 400. The
    // 64-bit sum cannot wrap.
    const uint64_t grown = uint64_t(capacity_) + capacity_ / 2;
    const uint32_t capacity = grown > need ? uint32_t(grown > UINT32_MAX ? UINT32_MAX : grown)
                                           : need;
    std::unique_ptr<unsigned char[]> bytes(
        Common::MayAllocateErrorBlock() ? new (std::nothrow) unsigned char[capacity] : nullptr);
    if (!bytes) {
      Release();
      return false;
    }
    if (size_ != 0) std::memcpy(bytes.get(), bytes_.get(), size_);
    bytes_ = std::move(bytes);
    capacity_ = capacity;
  }
  if (length != 0) {
    if (data != nullptr) std::memcpy(bytes_.get() + size_, data, length);
    else std::memset(bytes_.get() + size_, 0, length);
  }
  size_ = need;
  return true;
}

void DynamicBuffer::Write(uint32_t position, const void* data, uint32_t length) {
  // Testing position first keeps the subtraction from wrapping below zero.
  const bool inside = position <= size_ && length <= size_ - position;
  VELMORA_ASSERT(inside);
  if (!inside || length == 0) return;
  std::memcpy(bytes_.get() + position, data, length);
}

std::unique_ptr<unsigned char[]> DynamicBuffer::Release() {
  size_ = 0;
  capacity_ = 0;
  return std::move(bytes_);
}
