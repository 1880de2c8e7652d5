// buf_ifile<char>: a read-only file over a memory buffer that it owns.
//
//   buf_ifile<char> file(std::move(bytes), size);   // takes a new[] array
//   auto file = buf_ifile<char>::Copy(text.data(), text.size());
//
// Reading never stores an error; a position outside the buffer (the seeks do
// not check it) only makes Read deliver nothing.
#ifndef VELMORA_CORE_INCLUDE_FILE_BUF_IFILE_H
#define VELMORA_CORE_INCLUDE_FILE_BUF_IFILE_H

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "core/include/file/ri_file.h"

template <typename T>
class buf_ifile;

template <>
class buf_ifile<char> : public ri_file {
 public:
  // An empty file.
  buf_ifile() = default;
  // Takes over `size` bytes of `bytes` (an array allocation).
  buf_ifile(std::unique_ptr<char[]> bytes, uint32_t size) : bytes_(std::move(bytes)), size_(size) {
    if (!bytes_) size_ = 0;
  }

  // A file over a copy of `size` bytes; an empty file when memory runs out.
  static std::unique_ptr<buf_ifile> Copy(const void* data, uint32_t size) {
    std::unique_ptr<char[]> bytes(new (std::nothrow) char[size ? size : 1]);
    if (!bytes) return std::unique_ptr<buf_ifile>(new buf_ifile);
    if (size) std::memcpy(bytes.get(), data, size);
    return std::unique_ptr<buf_ifile>(new buf_ifile(std::move(bytes), size));
  }

  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    uint32_t n = 0;
    if (position_ >= 0 && uint64_t(position_) < size_) {
      uint64_t left = size_ - uint64_t(position_);
      n = uint32_t(left < length ? left : length);
      std::memcpy(buffer, bytes_.get() + position_, n);
      position_ += n;
    }
    if (count) *count = n;
    return true;
  }

  uint64_t Seek(uint64_t position) override {
    position_ = int64_t(position);
    return position;
  }
  uint64_t SeekRelative(int64_t offset) override {
    position_ = int64_t(uint64_t(position_) + uint64_t(offset));  // wraps, never traps
    return uint64_t(position_);
  }
  uint64_t SeekFromEnd(int64_t offset) override {
    position_ = int64_t(uint64_t(size_) + uint64_t(offset));
    return uint64_t(position_);
  }

  const char* data() const { return bytes_.get(); }
  uint32_t size() const { return size_; }

 private:
  std::unique_ptr<char[]> bytes_;
  int64_t position_ = 0;
  uint32_t size_ = 0;
};

#endif  // VELMORA_CORE_INCLUDE_FILE_BUF_IFILE_H
