// Writing error chains in the serialised blob form that ParseErrorChain
// reads (the format is described in core/common/error_blob.h).
//
// Header-only and free of the core library, so that the host's stand-ins
// can produce blobs without linking the module's code:
//
//   std::vector<unsigned char> blob = Common::ErrorBlobWriter()
//       .Record(0x40001, 0x1234, "Error occurred while reading the file.")
//       .File("zip.cpp").Line(88)
//       .Record(0x40002, 0x5678, "")
//       .Finish();
//
// Texts are written up to their first NUL, so every blob the writer makes
// is well formed.
#ifndef VELMORA_CORE_COMMON_ERROR_BLOB_WRITER_H
#define VELMORA_CORE_COMMON_ERROR_BLOB_WRITER_H

#include <cstdint>
#include <string_view>
#include <vector>

namespace Common {

class ErrorBlobWriter {
 public:
  ErrorBlobWriter() { bytes_.push_back(1); }  // the version

  // Starts the next record (the cause of the one before). `message` is UTF-8.
  ErrorBlobWriter& Record(uint32_t code, uint64_t locationId, std::string_view message) {
    CloseRecord();
    PutU32(code);
    PutU64(locationId);
    PutText(message);
    open_ = true;
    return *this;
  }

  // Properties of the current record; ignored before the first Record().
  ErrorBlobWriter& Number(std::string_view name, uint64_t value) {
    PutName(name, 'N');
    if (open_) PutU64(value);
    return *this;
  }
  ErrorBlobWriter& Text(std::string_view name, std::string_view text) {
    PutName(name, 'A');
    if (open_) PutText(text);
    return *this;
  }
  // `text` is UTF-8; the reader turns it into UTF-16.
  ErrorBlobWriter& WideText(std::string_view name, std::string_view text) {
    PutName(name, 'W');
    if (open_) PutText(text);
    return *this;
  }

  // The source location of the current record.
  ErrorBlobWriter& File(std::string_view file) { return Text("$file", file); }
  ErrorBlobWriter& Function(std::string_view function) { return Text("$func", function); }
  ErrorBlobWriter& Line(int32_t line) { return Number("$line", uint32_t(line)); }

  // Ends the last record and the list, and hands the bytes over.
  std::vector<unsigned char> Finish() {
    CloseRecord();
    PutU32(0);
    std::vector<unsigned char> out;
    out.swap(bytes_);
    bytes_.push_back(1);
    return out;
  }

 private:
  void CloseRecord() {
    if (open_) bytes_.push_back(0);
    open_ = false;
  }
  void PutU32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void PutU64(uint64_t v) {
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<unsigned char>(v >> (8 * i)));
  }
  void PutText(std::string_view text) {
    for (char c : text) {
      if (c == '\0') break;
      bytes_.push_back(static_cast<unsigned char>(c));
    }
    bytes_.push_back(0);
  }
  void PutName(std::string_view name, char type) {
    if (!open_) return;
    const size_t nul = name.find('\0');
    if (nul != std::string_view::npos) name = name.substr(0, nul);
    if (name.empty()) name = "?";  // an empty name would end the properties
    PutText(name);
    bytes_.push_back(static_cast<unsigned char>(type));
  }

  std::vector<unsigned char> bytes_;
  bool open_ = false;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_BLOB_WRITER_H
