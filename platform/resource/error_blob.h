// Writes the serialised error chains that the resource layer hands out
// through ResourceApi::GetFileError.
//
// The bytes follow the module's error-blob format: a version byte of 1, then
// one record after another, each
//   u32 code, u64 location id, UTF-8 message with NUL,
//   properties (name with NUL, type byte, value), a 0 byte,
// and a code of 0 after the last record. All numbers are little-endian.
// "$file", "$func" (both type "A") and "$line" (type "N") fill the record's
// source location; any other name is a named property of the record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ResourceStandIn {

class ErrorBlobWriter {
 public:
  ErrorBlobWriter();

  // Starts the next record; the first one is the outermost of the chain and
  // each later one the cause of the one before.
  void BeginRecord(uint32_t code, uint64_t locationId, const std::string& messageUtf8);
  void AddLocation(const char* file, const char* function, uint32_t line);
  void AddNumber(const std::string& name, uint64_t value);
  void AddText(const std::string& name, const std::string& text);      // type "A"
  void AddWideText(const std::string& name, const std::string& utf8);  // type "W"

  // The finished blob. The writer is left empty.
  std::vector<unsigned char> Finish();

 private:
  void EndRecord();
  void PutU32(uint32_t value);
  void PutU64(uint64_t value);
  void PutString(const std::string& text);

  std::vector<unsigned char> bytes_;
  bool inRecord_ = false;
};

}  // namespace ResourceStandIn
