#ifndef VELMORA_PROCESSOR_UTILS_BINARY_BUFFER_H
#define VELMORA_PROCESSOR_UTILS_BINARY_BUFFER_H

#include "processor/ref/ref_object.h"

#include <cstdint>
#include <memory>

namespace Processor {

// A counted block of bytes: the payload of a TBinary variant. Every variant
// holding it holds one reference; the bytes die with the last one.
class BinaryBuffer : public RefObject {
public:
  // A new buffer (count 1, owned by the caller) holding a copy of `length`
  // bytes; null `bytes` gives zeros.
  static BinaryBuffer* Create(const void* bytes, std::uint32_t length);

  std::uint32_t GetLength() const noexcept { return m_length; }
  const unsigned char* GetBytes() const noexcept { return m_bytes.get(); }
  unsigned char* GetBytes() noexcept { return m_bytes.get(); }

private:
  explicit BinaryBuffer(std::uint32_t length);

  std::uint32_t m_length;
  std::unique_ptr<unsigned char[]> m_bytes;
};

} // namespace Processor

#endif
