// Reading error chains that arrive from outside as a serialised blob (the
// module-resource layer reports its failures that way).
//
// The blob, all numbers little-endian and unaligned:
//
//   version        1 byte, must be 1
//   records        one after another, each:
//     code         u32; 0 ends the list
//     location id  u64
//     message      UTF-8, NUL-terminated
//     properties   zero or more of: name (8-bit, NUL-terminated, not empty),
//                  a type byte, and the value: 'N' u64, 'A' 8-bit text with
//                  NUL, 'W' UTF-8 text with NUL
//     end          a 0 byte
//
// The names "$file" ('A'), "$func" ('A') and "$line" ('N', low 32 bits) fill
// the record's source location instead of becoming properties.
// core/common/error_blob_writer.h writes this format.
#ifndef VELMORA_CORE_COMMON_ERROR_BLOB_H
#define VELMORA_CORE_COMMON_ERROR_BLOB_H

#include <cstddef>

#include "core/common/error_record.h"

namespace Common {

// Reads `blob` into a chain of deserialised records: the first record is the
// outermost, each later one the cause of the one before. `out` holds one
// reference to the outermost record, or is null when no record could be
// read. Reading stops at the first malformed or truncated record; the
// records completed before it form the result.
void ParseErrorChain(ErrorRecord*& out, const void* blob, size_t length);

// The operation table of deserialised records.
extern const ErrorRecordOperations kDeserialisedErrorRecordOperations;

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_BLOB_H
