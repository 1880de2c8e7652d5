// A plain host file standing for a file of the medium.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/osfiles/osfiles_api.h"

namespace OSFilesStandIn {

class HostFile final : public OSFiles::File {
 public:
  // Null when the file cannot be opened for reading.
  static HostFile* Open(const std::string& hostPath, const std::string& mediumPath);

  bool Read(void* buffer, uint32_t length, uint32_t* count) override;
  bool GetSize(uint64_t* size) override;
  bool GetError(unsigned char** blob, uint32_t* length) override;
  void Close() override { delete this; }

 private:
  struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };

  HostFile(std::FILE* file, std::string mediumPath)
      : file_(file), mediumPath_(std::move(mediumPath)) {}
  ~HostFile() override = default;

  void RecordFailure(const char* function, int line, const std::string& why, bool withBlob);

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string mediumPath_;  // for error texts
  std::vector<unsigned char> errorBlob_;
};

// A plain host file standing for a file of the medium being written.
class HostWritableFile final : public OSFiles::WritableFile {
 public:
  // Null when the file cannot be made.
  static HostWritableFile* Create(const std::string& hostPath, const std::string& mediumPath);

  bool Write(const void* buffer, uint32_t length, uint32_t* count) override;
  bool GetError(unsigned char** blob, uint32_t* length) override;
  void Close() override { delete this; }

 private:
  HostWritableFile(int fd, std::string mediumPath) : fd_(fd), mediumPath_(std::move(mediumPath)) {}
  ~HostWritableFile() override;

  int fd_;
  std::string mediumPath_;
  std::vector<unsigned char> errorBlob_;
};

// The error blob's bytes handed out as a new[] array (shared by both kinds
// of file).
bool HandOutErrorBlob(const std::vector<unsigned char>& errorBlob, unsigned char** blob,
                      uint32_t* length);

}  // namespace OSFilesStandIn
