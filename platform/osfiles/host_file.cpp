/*
 * Reads and writes files of the medium through host descriptors. HostFile goes through a buffered
 * stdio stream, HostWritableFile straight through write(). Both open through a factory that
 * answers null on failure and leaves no descriptor open. A failed read or write can leave an
 * encoded error in the object's errorBlob_, which GetError copies out through HandOutErrorBlob.
 */
#include "platform/osfiles/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "core/common/error_blob_writer.h"
#include "platform/osfiles/medium_state.h"

namespace OSFilesStandIn {

namespace {

constexpr uint32_t kReadFailed = 0x40001;
constexpr uint32_t kWriteFailed = 0x40003;
constexpr uint64_t kLocationBase = 0x4F5346494C455300ull;  // fixed for this file, plus the line

}  // namespace

HostFile* HostFile::Open(const std::string& hostPath, const std::string& mediumPath) {
  // The path was checked to hold no link; O_NOFOLLOW keeps a link put in
  // the file's place since then from being followed.
  int fd = open(hostPath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return nullptr;
  // On success the stream takes over fd, so from here fclose closes both; only when fdopen fails
  // must fd be closed by hand.
  std::FILE* file = fdopen(fd, "rb");
  if (!file) {
    close(fd);
    return nullptr;
  }
  HostFile* opened = new (std::nothrow) HostFile(file, mediumPath);
  if (!opened) std::fclose(file);
  return opened;
}

void HostFile::RecordFailure(const char* function, int line, const std::string& why,
                             bool withBlob) {
  // Cleared first, so a failure without a blob does not leave an older failure's error to be
  // handed out.
  errorBlob_.clear();
  if (!withBlob) return;
  errorBlob_ = Common::ErrorBlobWriter()
                   .Record(kReadFailed, kLocationBase + uint64_t(line),
                           "Reading \"" + mediumPath_ + "\" on the boot medium failed: " + why + ".")
                   .File(__FILE__)
                   .Function(function)
                   .Line(line)
                   .Text("path", mediumPath_)
                   .Finish();
}

bool HostFile::Read(void* buffer, uint32_t length, uint32_t* count) {
  if (count) *count = 0;
  if (!count || (!buffer && length)) return false;
  bool withBlob = false;
  // Asked before the stream is touched, so an injected failure leaves the file position where it
  // was and the next read continues from there.
  if (MediumState::Instance().TakeReadFailure(withBlob)) {
    RecordFailure("Read", __LINE__, "the failure was injected", withBlob);
    return false;
  }
  std::size_t got = length ? std::fread(buffer, 1, length, file_.get()) : 0;
  *count = uint32_t(got);
  // A short read fails only if the stream reports an error. At the end of the file it succeeds:
  // asking for 100 bytes with 40 left answers true with a count of 40.
  if (got < length && std::ferror(file_.get())) {
    RecordFailure("Read", __LINE__, std::strerror(errno), true);
    // The stream's error flag stays set until cleared; left alone, it would make a later short
    // read at the end of the file look like a failure.
    std::clearerr(file_.get());
    return false;
  }
  return true;
}

bool HostFile::GetSize(uint64_t* size) {
  if (size) *size = 0;
  struct stat info {};
  if (!size || fstat(fileno(file_.get()), &info) != 0) return false;
  *size = uint64_t(info.st_size);
  return true;
}

bool HostFile::GetError(unsigned char** blob, uint32_t* length) {
  return HandOutErrorBlob(errorBlob_, blob, length);
}

bool HandOutErrorBlob(const std::vector<unsigned char>& errorBlob, unsigned char** blob,
                      uint32_t* length) {
  if (blob) *blob = nullptr;
  if (length) *length = 0;
  if (!blob || !length || errorBlob.empty()) return false;
  // Each call makes a fresh copy that the caller owns and must release with delete[]; the stored
  // error stays and can be fetched again.
  auto* out = new (std::nothrow) unsigned char[errorBlob.size()];
  if (!out) return false;
  std::memcpy(out, errorBlob.data(), errorBlob.size());
  *blob = out;
  *length = uint32_t(errorBlob.size());
  return true;
}

HostWritableFile* HostWritableFile::Create(const std::string& hostPath,
                                           const std::string& mediumPath) {
  int fd = open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  struct stat info {};
  // O_NOFOLLOW rules out links only, so the opened descriptor itself is checked: a device or a
  // pipe is refused.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return nullptr;
  }
  HostWritableFile* file = new (std::nothrow) HostWritableFile(fd, mediumPath);
  if (!file) close(fd);
  return file;
}

HostWritableFile::~HostWritableFile() { close(fd_); }

bool HostWritableFile::GetError(unsigned char** blob, uint32_t* length) {
  return HandOutErrorBlob(errorBlob_, blob, length);
}

bool HostWritableFile::Write(const void* buffer, uint32_t length, uint32_t* count) {
  if (count) *count = 0;
  if (!count || (!buffer && length)) return false;
  const auto* bytes = static_cast<const unsigned char*>(buffer);
  uint32_t done = 0;
  // write() may take fewer bytes than asked: of 10 bytes it may take 6, and the next round sends
  // the other 4 from bytes + 6.
  while (done < length) {
    ssize_t n = write(fd_, bytes + done, length - done);
    // Interrupted by a signal before anything was written, so the same range is tried again.
    if (n < 0 && errno == EINTR) continue;
    // A result of 0 sets no errno and would loop forever if retried, so it counts as a failure and
    // is reported as ENOSPC. The count still tells how many bytes went out before it.
    if (n <= 0) {
      // Kept in a variable so that the location code and the line field of the record agree.
      int line = __LINE__;
      errorBlob_ = Common::ErrorBlobWriter()
                       .Record(kWriteFailed, kLocationBase + uint64_t(line),
                               "Writing \"" + mediumPath_ + "\" on the boot medium failed: " +
                                   std::strerror(n < 0 ? errno : ENOSPC) + ".")
                       .File(__FILE__)
                       .Function("Write")
                       .Line(line)
                       .Text("path", mediumPath_)
                       .Finish();
      *count = done;
      return false;
    }
    done += uint32_t(n);
  }
  *count = done;
  return true;
}

}  // namespace OSFilesStandIn
