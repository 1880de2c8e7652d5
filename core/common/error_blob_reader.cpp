#include "core/common/error_blob.h"

#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/common/dynamic_buffer.h"
#include "core/common/error_record_message.h"
#include "core/common/intern_pool.h"
#include "core/common/text_conversion.h"

// A deserialised record keeps, behind the header and its message word:
//
//   n + 1 position words (u32)  the name list, then each property value
//   the message                 UTF-16 with NUL (the message word's position)
//   the name list               8-bit names joined by ",", with NUL
//   the values                  a type byte each, then the value
//
// A "W" value is placed so that its text starts at an even position; the
// text can then be read in place as 16-bit units.

namespace Common {

namespace {

// ---- reading the block back

const unsigned char* Bytes(const ErrorRecord* record) {
  return reinterpret_cast<const unsigned char*>(record);
}

uint32_t PositionWord(const ErrorRecord* record, uint32_t index) {
  uint32_t position;
  std::memcpy(&position, Bytes(record) + kErrorFullHeaderSize + 4 * index, 4);
  return position;
}

// The number of property values, from where the message begins.
uint32_t ValueCount(const ErrorRecord* record) {
  const ErrorMessageWord message = GetErrorMessageWord(record);
  return uint32_t((message - kErrorFullHeaderSize) / 4 - 1);
}

const char* NameList(const ErrorRecord* record) {
  return reinterpret_cast<const char*>(Bytes(record) + PositionWord(record, 0));
}

// The type byte of the property `name`, or null when the record has none.
const unsigned char* FindValue(const ErrorRecord* record, const char* name) {
  if (name == nullptr) return nullptr;
  const size_t nameLength = std::strlen(name);
  const uint32_t count = ValueCount(record);
  const char* p = NameList(record);
  for (uint32_t index = 0; index < count; ++index) {
    const char* end = std::strchr(p, ',');
    const size_t length = end ? size_t(end - p) : std::strlen(p);
    if (length == nameLength && std::memcmp(p, name, length) == 0)
      return Bytes(record) + PositionWord(record, index + 1);
    if (end == nullptr) break;
    p = end + 1;
  }
  return nullptr;
}

void DeserialisedMessage(const ErrorRecord* record, std::u16string& out) {
  const char16_t* text = ErrorMessageText(record);
  out.assign(text ? text : u"");
}

uint64_t DeserialisedNumber(const ErrorRecord* record, const char* name) {
  const unsigned char* value = FindValue(record, name);
  if (value == nullptr || *value != 'N') return 0;
  uint64_t number;
  std::memcpy(&number, value + 1, sizeof number);
  return number;
}

const char* DeserialisedText(const ErrorRecord* record, const char* name) {
  const unsigned char* value = FindValue(record, name);
  if (value == nullptr || *value != 'A') return nullptr;
  return reinterpret_cast<const char*>(value + 1);
}

const char16_t* DeserialisedWideText(const ErrorRecord* record, const char* name) {
  const unsigned char* value = FindValue(record, name);
  if (value == nullptr || *value != 'W') return nullptr;
  return reinterpret_cast<const char16_t*>(value + 1);
}

const char* DeserialisedNames(const ErrorRecord* record) { return NameList(record); }

// ---- reading the blob

uint32_t ReadU32(const unsigned char* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint64_t ReadU64(const unsigned char* p) {
  return uint64_t(ReadU32(p)) | uint64_t(ReadU32(p + 4)) << 32;
}

struct BlobProperty {
  const char* name;
  unsigned char type;
  size_t value;  // position of the value in the blob
};

class BlobReader {
 public:
  BlobReader(const unsigned char* blob, size_t length) : blob_(blob), length_(length) {}

  // Reads the record at the current position; null at the end of the list
  // or when the record is malformed or memory ran out (std::bad_alloc may
  // also leave it; nothing is kept then either).
  ErrorRecord* ReadRecord();

 private:
  // The position of the NUL at or after `from`, or length_ when none.
  size_t FindNul(size_t from) const {
    const void* nul = from < length_ ? std::memchr(blob_ + from, 0, length_ - from) : nullptr;
    return nul ? size_t(static_cast<const unsigned char*>(nul) - blob_) : length_;
  }
  const char* TextAt(size_t position) const {
    return reinterpret_cast<const char*>(blob_ + position);
  }
  bool ReadProperties(std::vector<BlobProperty>& properties);

  const unsigned char* blob_;
  size_t length_;
  size_t position_ = 1;  // past the version
};

bool IsHeaderProperty(const BlobProperty& p) {
  return (p.type == 'A' && (std::strcmp(p.name, "$file") == 0 || std::strcmp(p.name, "$func") == 0)) ||
         (p.type == 'N' && std::strcmp(p.name, "$line") == 0);
}

bool BlobReader::ReadProperties(std::vector<BlobProperty>& properties) {
  for (;;) {
    if (position_ >= length_) return false;  // no end of the properties
    if (blob_[position_] == 0) {
      ++position_;
      return true;
    }
    const size_t nameEnd = FindNul(position_);
    // The record joins its names with ",": a name holding one would be
    // read back as two.
    if (std::memchr(blob_ + position_, ',', nameEnd - position_)) return false;
    // The name's NUL must be followed by the type byte and at least one more.
    if (nameEnd >= length_ || length_ - nameEnd - 1 < 2) return false;
    const unsigned char type = blob_[nameEnd + 1];
    const size_t value = nameEnd + 2;
    size_t next;
    if (type == 'N') {
      if (length_ - value < 8) return false;
      next = value + 8;
    } else if (type == 'A' || type == 'W') {
      const size_t nul = FindNul(value);
      if (nul >= length_) return false;
      next = nul + 1;
    } else {
      return false;
    }
    properties.push_back({TextAt(position_), type, value});
    position_ = next;
  }
}

ErrorRecord* BlobReader::ReadRecord() {
  if (length_ - position_ < 12) return nullptr;
  const uint32_t code = ReadU32(blob_ + position_);
  if (code == 0) return nullptr;
  const uint64_t locationId = ReadU64(blob_ + position_ + 4);
  position_ += 12;

  const size_t messageEnd = FindNul(position_);
  if (messageEnd >= length_) return nullptr;
  std::u16string message;
  if (!Utf8ToUtf16(message, TextAt(position_), std::ptrdiff_t(messageEnd - position_)))
    return nullptr;
  position_ = messageEnd + 1;

  std::vector<BlobProperty> properties;
  std::string names;
  const char* file = nullptr;
  const char* function = nullptr;
  int32_t line = 0;
  if (!ReadProperties(properties)) return nullptr;
  for (const BlobProperty& p : properties) {
    if (IsHeaderProperty(p)) continue;
    if (!names.empty()) names.push_back(',');
    names.append(p.name);
  }

  uint32_t valueCount = 0;
  for (const BlobProperty& p : properties)
    if (!IsHeaderProperty(p)) ++valueCount;

  DynamicBuffer block;
  const uint32_t wordsAt = kErrorFullHeaderSize;
  const uint32_t messageAt = wordsAt + 4 * (valueCount + 1);
  bool ok = block.Append(nullptr, messageAt) &&
            block.Append(message.c_str(), uint32_t((message.size() + 1) * sizeof(char16_t)));
  if (ok) {
    block.Write(wordsAt, block.Size());
    ok = block.Append(names.c_str(), uint32_t(names.size() + 1));
  }
  uint32_t valueIndex = 0;
  for (const BlobProperty& p : properties) {
    if (!ok) break;
    const char* text = TextAt(p.value);
    if (p.type == 'A' && std::strcmp(p.name, "$file") == 0) {
      ok = (file = InternString(text)) != nullptr;
      continue;
    }
    if (p.type == 'A' && std::strcmp(p.name, "$func") == 0) {
      ok = (function = InternString(text)) != nullptr;
      continue;
    }
    if (p.type == 'N' && std::strcmp(p.name, "$line") == 0) {
      line = int32_t(uint32_t(ReadU64(blob_ + p.value)));
      continue;
    }
    if (p.type == 'W' && block.Size() % 2 == 0) ok = block.Append(nullptr, 1);
    if (!ok) break;
    ++valueIndex;
    block.Write(wordsAt + 4 * valueIndex, block.Size());
    ok = block.Append(&p.type, 1);
    if (!ok) break;
    if (p.type == 'N') {
      const uint64_t number = ReadU64(blob_ + p.value);
      ok = block.Append(&number, sizeof number);
    } else if (p.type == 'A') {
      ok = block.Append(text, uint32_t(std::strlen(text) + 1));
    } else {
      std::u16string wide;
      Utf8ToUtf16(wide, text);  // replacements are kept: the value is complete
      ok = block.Append(wide.c_str(), uint32_t((wide.size() + 1) * sizeof(char16_t)));
    }
  }
  if (!ok) return nullptr;

  const uint32_t blockSize = block.Size();
  unsigned char* bytes = block.Release().release();
  ErrorRecord* record = new (bytes) ErrorRecord;
  record->count.store(1, std::memory_order_relaxed);
  record->code = code;
  record->cause = nullptr;
  record->operations = &kDeserialisedErrorRecordOperations;
  record->locationId = locationId;
  record->file = file;
  record->function = function;
  record->line = line;
  record->blockSize = blockSize;
  SetErrorMessageWord(record, messageAt);
  return record;
}

}  // namespace

const ErrorRecordOperations kDeserialisedErrorRecordOperations = {
    FreeErrorRecordBlock, CloneErrorRecordBlock, DeserialisedMessage, DeserialisedNumber,
    DeserialisedText,     DeserialisedWideText,  DeserialisedNames,
};

void ParseErrorChain(ErrorRecord*& out, const void* blob, size_t length) {
  out = nullptr;
  const unsigned char* bytes = static_cast<const unsigned char*>(blob);
  if (bytes == nullptr || length == 0 || bytes[0] != 1) return;
  BlobReader reader(bytes, length);
  ErrorRecord* last = nullptr;
  for (;;) {
    ErrorRecord* record = nullptr;
    try {
      record = reader.ReadRecord();
    } catch (const std::bad_alloc&) {
      // Out of memory: the chain read so far is the result.
    }
    if (record == nullptr) break;
    if (last == nullptr) out = record;
    else last->cause = record;  // the earlier record holds that reference
    last = record;
  }
}

}  // namespace Common
