/*
 * Allocates a zeroed byte block and copies the caller's bytes over it when there are some.
 */
#include "processor/utils/binary_buffer.h"

#include <cstring>

namespace Processor {

// Length 0 still allocates one byte, so GetBytes is not null.
BinaryBuffer::BinaryBuffer(std::uint32_t length)
    : m_length(length), m_bytes(new unsigned char[length ? length : 1]()) {}

BinaryBuffer* BinaryBuffer::Create(const void* bytes, std::uint32_t length) {
  auto* buffer = new BinaryBuffer(length);
  if (bytes && length)
    std::memcpy(buffer->m_bytes.get(), bytes, length);
  return buffer;
}

} // namespace Processor
