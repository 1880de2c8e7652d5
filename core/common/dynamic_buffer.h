// A growable byte buffer, in which records are assembled before they are
// handed over as one block.
#ifndef VELMORA_CORE_COMMON_DYNAMIC_BUFFER_H
#define VELMORA_CORE_COMMON_DYNAMIC_BUFFER_H

#include <cstdint>
#include <memory>

#include "core/common/non_copyable.h"

// The byte sink interface.
class Buffer {
 public:
  // Appends `length` bytes of `data`, or `length` zero bytes when `data` is
  // null. Answers false when memory ran out.
  virtual bool Append(const void* data, uint32_t length) = 0;
  // Overwrites bytes inside the used part.
  virtual void Write(uint32_t position, const void* data, uint32_t length) = 0;
  // The number of bytes used.
  virtual uint32_t Size() const = 0;
  virtual ~Buffer() = default;
};

// A Buffer that owns its bytes and grows by at least half its capacity, so
// that appending in small pieces costs amortised linear time. When growing
// fails, the buffer drops everything and is left empty.
class DynamicBuffer : public Buffer, private Common::NonCopyable {
 public:
  DynamicBuffer() = default;
  // Starts with room for `capacity` bytes; an empty buffer when that fails.
  explicit DynamicBuffer(uint32_t capacity);

  bool Append(const void* data, uint32_t length) override;
  // A write that does not lie inside the used part is reported and ignored.
  void Write(uint32_t position, const void* data, uint32_t length) override;
  uint32_t Size() const override { return size_; }

  // Writes one unsigned 32-bit value, in the machine's byte order.
  void Write(uint32_t position, uint32_t value) { Write(position, &value, sizeof value); }

  uint32_t Capacity() const { return capacity_; }
  const unsigned char* Data() const { return bytes_.get(); }
  unsigned char* Data() { return bytes_.get(); }

  // Hands the bytes over (an array allocation of Capacity() bytes, Size() of
  // them used) and leaves the buffer empty.
  std::unique_ptr<unsigned char[]> Release();

 private:
  std::unique_ptr<unsigned char[]> bytes_;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
};

#endif  // VELMORA_CORE_COMMON_DYNAMIC_BUFFER_H
