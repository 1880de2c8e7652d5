// Files of the boot medium opened for writing, as o_file objects.
//
//   std::unique_ptr<o_file> file = OpenOSFileForWrite(u"\\menu.ini");
//
// The file is made anew (emptied when it exists). Null when there is no
// medium, the medium takes no writes, or the path is refused. Failures are
// stored in the object as the file family does: the host's own error chain
// when it has one, else a write-error record. Once an error is stored,
// writes do nothing.
#ifndef VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRITER_H
#define VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRITER_H

#include <cstdint>
#include <memory>

#include "core/include/file/host_file_error.h"
#include "core/include/file/o_file.h"
#include "platform/osfiles/osfiles_api.h"

class OSFileWriter : public o_file {
 public:
  // Takes over `file`, which the destructor closes.
  explicit OSFileWriter(OSFiles::WritableFile* file) : file_(file) {}
  ~OSFileWriter() override { file_->Close(); }

  bool Write(const void* buffer, uint32_t length, uint32_t* count) override {
    if (count) *count = 0;
    if (HasError()) return false;
    uint32_t written = 0;
    const bool ok = file_->Write(buffer, length, &written);
    if (count) *count = written;
    if (!ok) StoreFailure(VELMORA_SOURCE_LOCATION());
    return ok;
  }

 private:
  void StoreFailure(const Common::SourceLocation& where) {
    unsigned char* blob = nullptr;
    uint32_t length = 0;
    if (!file_->GetError(&blob, &length)) blob = nullptr;
    StoreHostFileFailure(*this, blob, length, where, Common::kErrorWriteFailed,
                         Common::Msg::FileWriteError);
  }

  OSFiles::WritableFile* file_;
};

inline std::unique_ptr<o_file> OpenOSFileForWrite(const char16_t* path) {
  OSFiles::FileSystem* files = OSFiles::OpenOSFiles();
  if (!files) return nullptr;
  OSFiles::WritableFile* file = files->OpenForWrite(path, 0, 0);
  files->Release();
  if (!file) return nullptr;
  return std::make_unique<OSFileWriter>(file);
}

#endif  // VELMORA_CORE_INCLUDE_FILE_OS_FILE_WRITER_H
