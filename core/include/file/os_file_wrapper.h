// Files of the boot medium as si_file objects.
//
//   std::unique_ptr<si_file> file = OpenOSFile(u"\\bootwiz.cfg");
//
// OpenOSFile obtains the medium's file system, opens the path for reading
// (mode 0) and releases the file system at once; the file stays open until
// the object is destroyed. Failures are stored in the object as the file
// family does: the host's own error chain when it has one, else a record of
// this file's own. Once an error is stored, every operation does nothing.
#ifndef VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRAPPER_H
#define VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRAPPER_H

#include <cstdint>
#include <memory>

#include "core/include/file/host_file_error.h"
#include "core/include/file/si_file.h"
#include "platform/osfiles/osfiles_api.h"

class OSFileWrapper : public si_file {
 public:
  // Takes over `file`, which the destructor closes.
  explicit OSFileWrapper(OSFiles::File* file) : file_(file) {}
  ~OSFileWrapper() override { file_->Close(); }

  bool Read(void* buffer, uint32_t length, uint32_t* count) override {
    if (count) *count = 0;
    if (HasError()) return false;
    uint32_t got = 0;
    bool ok = file_->Read(buffer, length, &got);
    if (count) *count = got;
    if (!ok) StoreFailure(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed);
    return ok;
  }

  // The medium's files are read once, front to back: starting again is not
  // offered (the not-supported error is stored).
  bool Rewind() override {
    if (HasError()) return false;
    StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorNotSupported,
                     Common::Msg::OperationNotSupported);
    return false;
  }

  uint64_t Size() override {
    if (HasError()) return 0;
    uint64_t size = 0;
    if (!file_->GetSize(&size)) {
      StoreFailure(VELMORA_SOURCE_LOCATION(), Common::kErrorReadFailed);
      return 0;
    }
    return size;
  }

 private:
  void StoreFailure(const Common::SourceLocation& where, uint32_t code) {
    unsigned char* blob = nullptr;
    uint32_t length = 0;
    if (!file_->GetError(&blob, &length)) blob = nullptr;
    StoreHostFileFailure(*this, blob, length, where, code, Common::Msg::FileReadError);
  }

  OSFiles::File* file_;
};

// Opens `path` on the boot medium for reading; null when there is no medium
// or the file does not open.
inline std::unique_ptr<si_file> OpenOSFile(const char16_t* path) {
  OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
  if (!files) return nullptr;
  OSFiles::File* file = files->Open(path, 0);
  files->Release();
  if (!file) return nullptr;
  return std::make_unique<OSFileWrapper>(file);
}

#endif  // VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRAPPER_H
