/*
 * Lists a ZIP archive's entries once and then reads them by their recorded directory position,
 * either whole or as a stream. ZipArchive::Open fills the name map, which is not changed
 * afterwards, so pointers from Find hold as long as the archive does. ReadWhole shares the
 * archive's one minizip handle and therefore takes the mutex, while a ZipEntryReader opens the
 * same file again and keeps its own read position. Minizip result codes become texts through
 * DescribeUnzipError.
 */
#include "platform/resource/zip_archive.h"

#include <algorithm>
#include <limits>

namespace ResourceStandIn {

UnzipHandle& UnzipHandle::operator=(UnzipHandle&& other) noexcept {
  // Without this test, assigning a handle to itself would close it and leave null behind.
  if (this != &other) {
    if (file_) unzClose(file_);
    file_ = other.file_;
    other.file_ = nullptr;
  }
  return *this;
}

UnzipHandle::~UnzipHandle() {
  if (file_) unzClose(file_);
}

std::string DescribeUnzipError(int code) {
  switch (code) {
    case UNZ_CRCERROR: return "the checksum of the data does not match";
    case UNZ_BADZIPFILE: return "the archive is damaged";
    case UNZ_ERRNO: return "the module file could not be read";
    case UNZ_INTERNALERROR: return "the archive reader failed";
    case UNZ_PARAMERROR: return "the archive reader was called wrongly";
    case UNZ_END_OF_LIST_OF_FILE: return "the entry is missing";
    // Codes passed on from zlib end up here as well, for example Z_DATA_ERROR as "(code -3)".
    default: return "the compressed data is damaged (code " + std::to_string(code) + ")";
  }
}

std::unique_ptr<ZipArchive> ZipArchive::Open(const std::string& hostPath) {
  UnzipHandle handle(unzOpen64(hostPath.c_str()));
  if (!handle) return nullptr;
  std::unique_ptr<ZipArchive> archive(new ZipArchive(hostPath, std::move(handle)));
  unzFile zip = archive->zip_.get();
  for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    // The first call only learns the length of the name; the second fills a string of exactly that
    // size.
    if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
      return nullptr;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo64(zip, &info, name.data(), uLong(name.size()), nullptr, 0,
                                nullptr, 0) != UNZ_OK)
      return nullptr;
    if (name.empty() || name.back() == '/') continue;  // a folder
    ZipEntry entry;
    entry.size = info.uncompressed_size;
    if (unzGetFilePos64(zip, &entry.position) != UNZ_OK) return nullptr;
    // The first of two entries with one name wins, as a lookup by name would.
    archive->entries_.emplace(std::move(name), entry);
  }
  return archive;
}

const ZipEntry* ZipArchive::Find(const std::string& name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

bool ZipArchive::ReadWhole(const ZipEntry& entry, std::vector<unsigned char>& out,
                           std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  out.clear();
  unzFile zip = zip_.get();
  int rc = unzGoToFilePos64(zip, &entry.position);
  if (rc == UNZ_OK) rc = unzOpenCurrentFile(zip);
  if (rc != UNZ_OK) {
    why = DescribeUnzipError(rc);
    return false;
  }
  // The directory's size is only a hint: the buffer grows with the data that
  // really arrives, so a damaged size cannot ask for a huge allocation.
  constexpr uint64_t kLimit = std::numeric_limits<uint32_t>::max();
  // An entry of 100,000 bytes arrives as 65,536, then 34,464, then 0, which ends the loop. Each
  // round grows the buffer by a full chunk and cuts it back to what was delivered.
  constexpr uint32_t kChunk = 64 * 1024;
  out.reserve(size_t(std::min<uint64_t>(entry.size, 16u * 1024 * 1024)));
  for (;;) {
    size_t used = out.size();
    // Tested before the buffer grows, so the finished size fits in 32 bits.
    if (used + kChunk > kLimit) {
      unzCloseCurrentFile(zip);
      out.clear();
      why = "the entry is larger than 4 GiB";
      return false;
    }
    out.resize(used + kChunk);
    int got = unzReadCurrentFile(zip, out.data() + used, kChunk);
    if (got < 0) {
      unzCloseCurrentFile(zip);
      out.clear();
      why = DescribeUnzipError(got);
      return false;
    }
    out.resize(used + size_t(got));
    if (got == 0) break;
  }
  // Minizip compares the checksum when a fully read entry is closed, so the bytes count as good
  // only after this call; on a mismatch they are dropped.
  rc = unzCloseCurrentFile(zip);
  if (rc != UNZ_OK) {
    out.clear();
    why = DescribeUnzipError(rc);
    return false;
  }
  return true;
}

std::unique_ptr<ZipEntryReader> ZipEntryReader::Open(const ZipArchive& archive,
                                                     const ZipEntry& entry) {
  // The position was recorded through the archive's handle but is valid in this one too, because
  // both read the same file. The reader copies the entry and does not need the archive once it is
  // open.
  UnzipHandle handle(unzOpen64(archive.path().c_str()));
  if (!handle) return nullptr;
  if (unzGoToFilePos64(handle.get(), &entry.position) != UNZ_OK) return nullptr;
  if (unzOpenCurrentFile(handle.get()) != UNZ_OK) return nullptr;
  std::unique_ptr<ZipEntryReader> reader(new ZipEntryReader(std::move(handle), entry));
  reader->open_ = true;
  return reader;
}

ZipEntryReader::~ZipEntryReader() {
  if (open_) unzCloseCurrentFile(zip_.get());
}

// Fills the buffer across several minizip reads if need be. On failure count still tells how many
// bytes were delivered before it.
bool ZipEntryReader::Read(void* buffer, uint32_t length, uint32_t& count, std::string& why) {
  count = 0;
  auto* bytes = static_cast<unsigned char*>(buffer);
  while (open_ && count < length) {
    // minizip takes an unsigned count but answers in an int.
    uint32_t ask = std::min<uint32_t>(length - count, 1u << 30);
    int got = unzReadCurrentFile(zip_.get(), bytes + count, ask);
    if (got < 0) {
      why = DescribeUnzipError(got);
      return false;
    }
    // The end shows only as a read of 0 bytes. With a 100-byte entry and a length of 100, the
    // first call returns 100, and it is the next call that gets here, closes the stream and
    // compares the checksum. After the end, calls deliver 0 bytes until Rewind.
    if (got == 0) {
      // The checksum is only known once the whole entry has been read.
      open_ = false;
      int rc = unzCloseCurrentFile(zip_.get());
      if (rc != UNZ_OK) {
        why = DescribeUnzipError(rc);
        return false;
      }
      break;
    }
    count += uint32_t(got);
  }
  return true;
}

// Works in mid-entry as well as after the end, when Read has already closed the stream. open_
// becomes true again only once the entry is reopened, so after a failure Read does not touch a
// closed stream.
bool ZipEntryReader::Rewind(std::string& why) {
  if (open_) {
    unzCloseCurrentFile(zip_.get());
    open_ = false;
  }
  int rc = unzGoToFilePos64(zip_.get(), &entry_.position);
  if (rc == UNZ_OK) rc = unzOpenCurrentFile(zip_.get());
  if (rc != UNZ_OK) {
    why = DescribeUnzipError(rc);
    return false;
  }
  open_ = true;
  return true;
}

}  // namespace ResourceStandIn
