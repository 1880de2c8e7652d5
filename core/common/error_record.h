// Error records: the reference-counted links of an error chain.
//
// The outermost record of a chain says what the caller was doing, each cause
// what went wrong below it. A record is one heap block: the header below,
// then whatever its shape keeps inline (a message, properties). The table of
// operations in the header decides how message and properties are read, so
// records of different shapes share the header:
//
//   full record        - header, message word, inline UTF-16 message
//   code-only record   - header alone, no message
//   deserialised record- read from an error blob, with named properties
//
// Records never change after they are built, apart from the count, so chains
// may be shared and released on any thread.
#ifndef VELMORA_CORE_COMMON_ERROR_RECORD_H
#define VELMORA_CORE_COMMON_ERROR_RECORD_H

#include <atomic>
#include <cstdint>
#include <string>

#include "core/common/error_record_codes.h"
#include "core/common/location.h"

namespace Common {

struct ErrorRecord;

// The seven operations of a record shape, in this order.
struct ErrorRecordOperations {
  // Frees the block (array delete).
  void (*free)(ErrorRecord* record);
  // A copy of the block with count 1 and no cause; null when memory runs out.
  ErrorRecord* (*clone)(const ErrorRecord* record);
  // The message into `out`; empty when there is none.
  void (*message)(const ErrorRecord* record, std::u16string& out);
  // The number property `name`, 0 when there is none.
  uint64_t (*numberProperty)(const ErrorRecord* record, const char* name);
  // The 8-bit text property `name`, null when there is none.
  const char* (*textProperty)(const ErrorRecord* record, const char* name);
  // The UTF-16 text property `name`, null when there is none.
  const char16_t* (*wideTextProperty)(const ErrorRecord* record, const char* name);
  // The record's property names, joined by ",".
  const char* (*propertyNames)(const ErrorRecord* record);
};

// The header shared by every record shape.
struct ErrorRecord {
  std::atomic<uint32_t> count;  // changed only atomically
  uint32_t code;
  ErrorRecord* cause;  // owns one reference, or null
  const ErrorRecordOperations* operations;
  uint64_t locationId;
  const char* file;      // not owned: a literal or a pooled text
  const char* function;  // not owned, as above
  int32_t line;
  uint32_t blockSize;  // header and inline data; a clone copies this much

  // Adds one reference.
  void AddRef() { count.fetch_add(1, std::memory_order_relaxed); }

  // Releases one reference of the chain that starts at `record` (null does
  // nothing). Each record whose count drops to 0 is freed and the release
  // moves on to its cause, in a loop, so a chain of any length is released
  // without recursion.
  static void Release(ErrorRecord* record);

  // Shorthands for the operations of the record's table.
  ErrorRecord* Clone() const { return operations->clone(this); }
  std::u16string Message() const;
  uint64_t NumberProperty(const char* name) const { return operations->numberProperty(this, name); }
  const char* TextProperty(const char* name) const { return operations->textProperty(this, name); }
  const char16_t* WideTextProperty(const char* name) const {
    return operations->wideTextProperty(this, name);
  }
  const char* PropertyNames() const { return operations->propertyNames(this); }
};

// The message word of full and deserialised records follows the header. It
// is 0 for no message, a position inside the block (smaller than the block
// size) of an inline NUL-terminated UTF-16 copy, or else the address of a
// catalogue text. It is as wide as an address so that the address fits.
using ErrorMessageWord = uintptr_t;

constexpr uint32_t kErrorCodeRecordSize = sizeof(ErrorRecord);
constexpr uint32_t kErrorFullHeaderSize = sizeof(ErrorRecord) + sizeof(ErrorMessageWord);

// The module id reported as the "$module" property of full and code-only
// records.
constexpr const char kErrorModuleId[] = "gen_bootmenu_dynamic_djgpp_27493";

// Builds a full record with count 1 and no cause into `out`. Code 0 gives no
// record (null). A message inside the current catalogue table is kept by
// address; any other message (may be null) is copied in behind the header.
// When memory runs out `out` is the shared out-of-memory record with one
// more reference. Returns the new record's count (0 for no record).
uint32_t MakeErrorRecord(ErrorRecord*& out, uint64_t locationId, const char* file,
                         const char* function, int32_t line, uint32_t code,
                         const char16_t* message);
uint32_t MakeErrorRecord(ErrorRecord*& out, const SourceLocation& where, uint32_t code,
                         const char16_t* message);

// The same without a message: a code-only record.
uint32_t MakeErrorCodeRecord(ErrorRecord*& out, uint64_t locationId, const char* file,
                             const char* function, int32_t line, uint32_t code);
uint32_t MakeErrorCodeRecord(ErrorRecord*& out, const SourceLocation& where, uint32_t code);

// The message of `record` (empty for none or for no record).
std::u16string ErrorRecordGetMessage(const ErrorRecord* record);

// The one shared record that stands for running out of memory: code 0xFFF2,
// code-only, never freed.
ErrorRecord* GetOutOfMemoryErrorRecord();

// The operation tables of the shapes built here, for records of other shapes
// that want to share entries.
extern const ErrorRecordOperations kFullErrorRecordOperations;
extern const ErrorRecordOperations kCodeErrorRecordOperations;

// Operations every shape may use: array-delete free and the block clone.
void FreeErrorRecordBlock(ErrorRecord* record);
ErrorRecord* CloneErrorRecordBlock(const ErrorRecord* record);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_RECORD_H
