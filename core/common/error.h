// Common::Error, the exception through which failures travel up the stack.
//
// It is thrown by value and owns one reference to the outermost record of an
// error chain; a copy owns a reference of its own. Raising is: build a record
// with the source location and code (and a catalogue message where there is
// one), then throw it:
//
//   VELMORA_THROW_ERROR(Common::kErrorReadFailed,
//                       Common::translateMessage(Common::Msg::ReadFailed));
#ifndef VELMORA_CORE_COMMON_ERROR_H
#define VELMORA_CORE_COMMON_ERROR_H

#include <cstdint>
#include <string>

#include "core/common/error_record.h"
#include "core/common/error_record_ref.h"
#include "core/common/location.h"

namespace Common {

class Error {
 public:
  // Takes over the reference that `record` carries.
  explicit Error(ErrorRecord* record) : chain_(record) {}
  explicit Error(ErrorRecordRef chain) : chain_(std::move(chain)) {}

  // The outermost record; null only for an error made from no record.
  ErrorRecord* GetRecord() const { return chain_.get(); }
  // A new reference to the chain, for keeping it beyond the exception.
  ErrorRecordRef GetChain() const { return chain_; }
  // The outermost record's code, 0 without a record.
  uint32_t GetCode() const { return chain_ ? chain_->code : 0; }
  // The outermost record's message.
  std::u16string GetMessage() const { return ErrorRecordGetMessage(chain_.get()); }

 private:
  ErrorRecordRef chain_;
};

// An error with a full record for `where` (a message may be null).
Error MakeError(const SourceLocation& where, uint32_t code, const char16_t* message = nullptr);
// An error with a code-only record.
Error MakeCodeError(const SourceLocation& where, uint32_t code);

// Throws an error raised at `where`; code 0 throws nothing.
void ThrowError(const SourceLocation& where, uint32_t code, const char16_t* message = nullptr);
void ThrowCodeError(const SourceLocation& where, uint32_t code);

}  // namespace Common

// Raises and throws an error at the expansion site. Code 0 throws nothing.
#define VELMORA_THROW_ERROR(code, message) \
  ::Common::ThrowError(VELMORA_SOURCE_LOCATION(), (code), (message))
#define VELMORA_THROW_CODE_ERROR(code) \
  ::Common::ThrowCodeError(VELMORA_SOURCE_LOCATION(), (code))

#endif  // VELMORA_CORE_COMMON_ERROR_H
