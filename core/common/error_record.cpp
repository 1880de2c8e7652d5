/*
 * Builds, clones, reads and releases error records, each a single block that starts with the
 * header. A builder allocates through AllocateRecord, fills in the header and picks an operation
 * table; reading and freeing later go through that table. When allocation fails, the builders hand
 * out the static out-of-memory record, so a nonzero code still yields a record. A record holds one
 * reference to its cause, and Release follows these references down the chain.
 */
#include "core/common/error_record.h"

#include <cstring>
#include <new>

#include "core/common/error_memory_test_hooks.h"
#include "core/common/error_record_message.h"
#include "core/common/message_catalogue.h"

namespace Common {

namespace {

// Whether a message may be kept by address instead of being copied: only
// texts of the current catalogue table, which stay valid until exit.
bool IsCatalogueMessage(const char16_t* message) { return IsCurrentCatalogueText(message); }

// Allocates a block and constructs the header in it; null when memory runs
// out. The bytes behind the header are left to the caller.
ErrorRecord* AllocateRecord(uint32_t blockSize) {
  // A granted request uses up one block of the limit even if the allocation below then fails.
  if (!MayAllocateErrorBlock()) return nullptr;
  unsigned char* block = new (std::nothrow) unsigned char[blockSize];
  if (block == nullptr) return nullptr;
  // This leaves code, operations and the location fields unset, so FillHeader must run before the
  // record is used or released.
  ErrorRecord* record = new (block) ErrorRecord;
  record->count.store(1, std::memory_order_relaxed);
  record->cause = nullptr;
  record->blockSize = blockSize;
  return record;
}

void FillHeader(ErrorRecord* record, const ErrorRecordOperations* operations,
                uint64_t locationId, const char* file, const char* function, int32_t line,
                uint32_t code) {
  record->code = code;
  record->operations = operations;
  record->locationId = locationId;
  record->file = file;
  record->function = function;
  record->line = line;
}

void FullMessage(const ErrorRecord* record, std::u16string& out) {
  const char16_t* text = ErrorMessageText(record);
  out.assign(text ? text : u"");
}

// Clears the string because it may still hold earlier text.
void NoMessage(const ErrorRecord*, std::u16string& out) { out.clear(); }

uint64_t NoNumberProperty(const ErrorRecord*, const char*) { return 0; }

const char* ModuleTextProperty(const ErrorRecord*, const char* name) {
  return name != nullptr && std::strcmp(name, "$module") == 0 ? kErrorModuleId : nullptr;
}

const char16_t* NoWideTextProperty(const ErrorRecord*, const char*) { return nullptr; }

const char* ModulePropertyNames(const ErrorRecord*) { return "$module"; }

ErrorRecord* OutOfMemory() {
  // The caller gets a reference of its own, to be released like that of a fresh record.
  ErrorRecord* record = GetOutOfMemoryErrorRecord();
  record->AddRef();
  return record;
}

size_t Utf16Length(const char16_t* text) {
  size_t length = 0;
  while (text[length] != 0) ++length;
  return length;
}

}  // namespace

const ErrorRecordOperations kFullErrorRecordOperations = {
    FreeErrorRecordBlock, CloneErrorRecordBlock, FullMessage,        NoNumberProperty,
    ModuleTextProperty,   NoWideTextProperty,    ModulePropertyNames,
};

const ErrorRecordOperations kCodeErrorRecordOperations = {
    FreeErrorRecordBlock, CloneErrorRecordBlock, NoMessage,          NoNumberProperty,
    ModuleTextProperty,   NoWideTextProperty,    ModulePropertyNames,
};

void FreeErrorRecordBlock(ErrorRecord* record) {
  // The header was constructed by placement new, so its destructor is run by hand before the bytes
  // go back as the array they were allocated as.
  record->~ErrorRecord();
  delete[] reinterpret_cast<unsigned char*>(record);
}

ErrorRecord* CloneErrorRecordBlock(const ErrorRecord* record) {
  if (!MayAllocateErrorBlock()) return nullptr;
  unsigned char* block = new (std::nothrow) unsigned char[record->blockSize];
  if (block == nullptr) return nullptr;
  // Copy everything behind the count, then give the copy a count of its own.
  std::memcpy(block, static_cast<const void*>(record), record->blockSize);
  ErrorRecord* copy = reinterpret_cast<ErrorRecord*>(block);
  new (&copy->count) std::atomic<uint32_t>(1);
  // The source alone owns the reference to its cause; with the copied pointer left in, that cause
  // would be released twice.
  copy->cause = nullptr;
  return copy;
}

std::u16string ErrorRecord::Message() const {
  std::u16string out;
  operations->message(this, out);
  return out;
}

void ErrorRecord::Release(ErrorRecord* record) {
  ErrorRecord* const outOfMemory = GetOutOfMemoryErrorRecord();
  while (record != nullptr) {
    // Seeing a value other than 1 means someone else still holds this record, and with it the rest
    // of the chain. With A, B, C where B has count 2, releasing A frees A, lowers B to 1 and
    // leaves C untouched.
    if (record->count.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // The shared record is static; an unbalanced release must not free it.
    if (record == outOfMemory) {
      record->count.store(1, std::memory_order_relaxed);
      return;
    }
    // Read before the free, which destroys the header. The freed record's reference to its cause
    // is given up in the next round.
    ErrorRecord* cause = record->cause;
    record->operations->free(record);
    record = cause;
  }
}

uint32_t MakeErrorRecord(ErrorRecord*& out, uint64_t locationId, const char* file,
                         const char* function, int32_t line, uint32_t code,
                         const char16_t* message) {
  out = nullptr;
  if (code == 0) return 0;
  const bool byAddress = message != nullptr && IsCatalogueMessage(message);
  // Counts bytes including the NUL, so an empty text outside the catalogue still takes 2.
  const size_t copied = message != nullptr && !byAddress
                            ? (Utf16Length(message) + 1) * sizeof(char16_t)
                            : 0;
  // Keeps the 32-bit block size computed below from wrapping round to a block too small for the
  // copy.
  if (copied > UINT32_MAX - kErrorFullHeaderSize) {
    out = OutOfMemory();
    return out->count.load(std::memory_order_relaxed);
  }
  ErrorRecord* record = AllocateRecord(kErrorFullHeaderSize + uint32_t(copied));
  if (record == nullptr) {
    out = OutOfMemory();
    return out->count.load(std::memory_order_relaxed);
  }
  FillHeader(record, &kFullErrorRecordOperations, locationId, file, function, line, code);
  ErrorMessageWord word = 0;
  if (byAddress) {
    word = reinterpret_cast<ErrorMessageWord>(message);
  } else if (message != nullptr) {
    // The copy starts right behind the message word. With 8-byte pointers that is position 64, so
    // a five-unit message takes 12 bytes in a block of 76, and 64 being below 76 marks the word as
    // a position.
    word = kErrorFullHeaderSize;
    std::memcpy(reinterpret_cast<unsigned char*>(record) + kErrorFullHeaderSize, message,
                copied);
  }
  SetErrorMessageWord(record, word);
  out = record;
  return 1;
}

uint32_t MakeErrorRecord(ErrorRecord*& out, const SourceLocation& where, uint32_t code,
                         const char16_t* message) {
  return MakeErrorRecord(out, where.id, where.file, where.function, where.line, code, message);
}

uint32_t MakeErrorCodeRecord(ErrorRecord*& out, uint64_t locationId, const char* file,
                             const char* function, int32_t line, uint32_t code) {
  out = nullptr;
  if (code == 0) return 0;
  ErrorRecord* record = AllocateRecord(kErrorCodeRecordSize);
  if (record == nullptr) {
    out = OutOfMemory();
    return out->count.load(std::memory_order_relaxed);
  }
  // This block ends with the header, so it needs the table whose message operation never looks for
  // a message word.
  FillHeader(record, &kCodeErrorRecordOperations, locationId, file, function, line, code);
  out = record;
  return 1;
}

uint32_t MakeErrorCodeRecord(ErrorRecord*& out, const SourceLocation& where, uint32_t code) {
  return MakeErrorCodeRecord(out, where.id, where.file, where.function, where.line, code);
}

std::u16string ErrorRecordGetMessage(const ErrorRecord* record) {
  return record != nullptr ? record->Message() : std::u16string();
}

ErrorRecord* GetOutOfMemoryErrorRecord() {
  // Built on first use and never destroyed; its count starts at 1, so the
  // references handed out never bring it to 0.
  static ErrorRecord* const record = [] {
    // Static storage, so that reporting exhausted memory needs no allocation itself.
    static ErrorRecord storage;
    storage.count.store(1, std::memory_order_relaxed);
    storage.code = kErrorOutOfMemory;
    storage.cause = nullptr;
    storage.operations = &kCodeErrorRecordOperations;
    storage.locationId = 0;
    storage.file = nullptr;
    storage.function = nullptr;
    storage.line = 0;
    storage.blockSize = kErrorCodeRecordSize;
    return &storage;
  }();
  return record;
}

}  // namespace Common
