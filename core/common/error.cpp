/*
 * Builds error records for a source location and code, and wraps each in an Error to return or
 * throw.
 */
#include "core/common/error.h"

namespace Common {

Error MakeError(const SourceLocation& where, uint32_t code, const char16_t* message) {
  ErrorRecord* record = nullptr;
  MakeErrorRecord(record, where, code, message);
  return Error(record);
}

Error MakeCodeError(const SourceLocation& where, uint32_t code) {
  ErrorRecord* record = nullptr;
  MakeErrorCodeRecord(record, where, code);
  return Error(record);
}

void ThrowError(const SourceLocation& where, uint32_t code, const char16_t* message) {
  // Code 0 counts as success, so a status can be passed straight in: 0 returns, 7 throws.
  if (code == 0) return;
  throw MakeError(where, code, message);
}

void ThrowCodeError(const SourceLocation& where, uint32_t code) {
  if (code == 0) return;
  throw MakeCodeError(where, code);
}

}  // namespace Common
