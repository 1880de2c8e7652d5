// The resource layer's view of a module's appended ZIP archive, over minizip.
//
// minizip finds the archive by its central directory at the end of the file,
// so the module's own code in front of the archive does no harm. Names are
// the archive's entry names ("de/gen_bootmenu_dynamic.msg"), matched byte for
// byte; they never reach the host's file system.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unzip.h>

namespace ResourceStandIn {

// Where an entry stands in the archive's directory.
struct ZipEntry {
  unz64_file_pos position{};
  uint64_t size = 0;
};

// An owned minizip handle.
class UnzipHandle {
 public:
  UnzipHandle() = default;
  explicit UnzipHandle(unzFile file) : file_(file) {}
  UnzipHandle(UnzipHandle&& other) noexcept : file_(other.file_) { other.file_ = nullptr; }
  UnzipHandle& operator=(UnzipHandle&& other) noexcept;
  UnzipHandle(const UnzipHandle&) = delete;
  UnzipHandle& operator=(const UnzipHandle&) = delete;
  ~UnzipHandle();

  unzFile get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }

 private:
  unzFile file_ = nullptr;
};

class ZipArchive {
 public:
  // Null when the file cannot be opened or holds no readable archive.
  static std::unique_ptr<ZipArchive> Open(const std::string& hostPath);

  const std::string& path() const { return path_; }
  // The entry of that name; folders are not entries.
  const ZipEntry* Find(const std::string& name) const;

  // Reads a whole entry. False, with the reason in `why`, when the entry's
  // data is damaged or larger than 4 GiB.
  bool ReadWhole(const ZipEntry& entry, std::vector<unsigned char>& out, std::string& why);

 private:
  ZipArchive(std::string path, UnzipHandle handle) : path_(std::move(path)), zip_(std::move(handle)) {}

  std::string path_;
  std::mutex mutex_;  // guards zip_'s current entry
  UnzipHandle zip_;
  std::map<std::string, ZipEntry> entries_;
};

// One entry opened for sequential reading, with an archive handle of its
// own, so that open entries do not disturb each other.
class ZipEntryReader {
 public:
  static std::unique_ptr<ZipEntryReader> Open(const ZipArchive& archive, const ZipEntry& entry);
  ~ZipEntryReader();

  uint64_t Size() const { return entry_.size; }
  // Delivers up to `length` bytes; a count below it means the end. False,
  // with the reason in `why`, when the data is damaged.
  bool Read(void* buffer, uint32_t length, uint32_t& count, std::string& why);
  // Starts again at the first byte.
  bool Rewind(std::string& why);

 private:
  ZipEntryReader(UnzipHandle handle, const ZipEntry& entry) : zip_(std::move(handle)), entry_(entry) {}

  UnzipHandle zip_;
  ZipEntry entry_;
  bool open_ = false;  // the entry's data stream is open in zip_
};

// The text for a minizip result code.
std::string DescribeUnzipError(int code);

}  // namespace ResourceStandIn
