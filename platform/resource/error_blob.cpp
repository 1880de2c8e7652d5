/*
 * Appends every value to one byte buffer, so the order of the calls is the layout of the blob.
 * BeginRecord opens a record, the Add calls put properties into it, and the next BeginRecord or
 * Finish closes it. The Add calls don't check inRecord_, so they belong after a BeginRecord.
 */
#include "platform/resource/error_blob.h"

namespace ResourceStandIn {

ErrorBlobWriter::ErrorBlobWriter() { bytes_.push_back(1); }

void ErrorBlobWriter::BeginRecord(uint32_t code, uint64_t locationId,
                                  const std::string& messageUtf8) {
  EndRecord();
  PutU32(code);
  PutU64(locationId);
  PutString(messageUtf8);
  inRecord_ = true;
}

void ErrorBlobWriter::AddLocation(const char* file, const char* function, uint32_t line) {
  if (file) AddText("$file", file);
  if (function) AddText("$func", function);
  AddNumber("$line", line);
}

void ErrorBlobWriter::AddNumber(const std::string& name, uint64_t value) {
  PutString(name);
  bytes_.push_back('N');
  PutU64(value);
}

void ErrorBlobWriter::AddText(const std::string& name, const std::string& text) {
  PutString(name);
  bytes_.push_back('A');
  PutString(text);
}

void ErrorBlobWriter::AddWideText(const std::string& name, const std::string& utf8) {
  PutString(name);
  bytes_.push_back('W');
  PutString(utf8);
}

std::vector<unsigned char> ErrorBlobWriter::Finish() {
  EndRecord();
  PutU32(0);
  std::vector<unsigned char> out;
  out.swap(bytes_);
  // The swap left the buffer empty; the version byte makes the writer ready for another blob.
  bytes_.push_back(1);
  return out;
}

// Does nothing when no record is open, so the first BeginRecord and an empty chain add no stray 0
// byte.
void ErrorBlobWriter::EndRecord() {
  if (!inRecord_) return;
  bytes_.push_back(0);
  inRecord_ = false;
}

void ErrorBlobWriter::PutU32(uint32_t value) {
  // Low byte first: 0x40001 becomes 01 00 04 00.
  for (int i = 0; i < 4; ++i) bytes_.push_back(uint8_t(value >> (8 * i)));
}

void ErrorBlobWriter::PutU64(uint64_t value) {
  for (int i = 0; i < 8; ++i) bytes_.push_back(uint8_t(value >> (8 * i)));
}

void ErrorBlobWriter::PutString(const std::string& text) {
  // An embedded NUL would end the text early and shift every field after it.
  for (char c : text) {
    if (c != '\0') bytes_.push_back(uint8_t(c));
  }
  bytes_.push_back(0);
}

}  // namespace ResourceStandIn
