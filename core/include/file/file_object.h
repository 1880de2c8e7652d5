// file_object: the root of the file family. It carries the object's stored
// error: an operation that fails stores an error chain here instead of
// raising, and callers look at it after reading.
//
// Every interface of the family derives from file_object virtually, so an
// object that offers several of them still has exactly one stored error.
#ifndef VELMORA_CORE_INCLUDE_FILE_FILE_OBJECT_H
#define VELMORA_CORE_INCLUDE_FILE_FILE_OBJECT_H

#include <cstdint>

#include "core/common/error_record.h"
#include "core/common/error_record_codes.h"
#include "core/common/error_record_ref.h"
#include "core/common/location.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "core/common/non_copyable.h"

class file_object : private Common::NonCopyable {
 public:
  virtual ~file_object() = default;

  // Device controls are not supported by the family's files: stores the
  // not-supported error (unless an error is stored already) and answers
  // false.
  virtual bool IOCTL(uint32_t code, void* data) {
    StoreErrorIfNone(VELMORA_SOURCE_LOCATION(), Common::kErrorNotSupported,
                     Common::Msg::OperationNotSupported);
    return false;
  }

  // True when an error is stored: a chain whose code is not 0.
  bool HasError() const { return error_ && error_->code != 0; }
  // The stored chain (no reference is added), or null.
  Common::ErrorRecord* GetError() const { return error_.get(); }
  // A counted reference to the stored chain, for keeping it beyond the file.
  Common::ErrorRecordRef GetErrorChain() const { return error_; }
  // The stored chain's code, 0 for none.
  uint32_t GetErrorCode() const { return error_ ? error_->code : 0; }

  // Stores `chain` (taking over its reference) and releases the one stored
  // before.
  void SetError(Common::ErrorRecordRef chain) { error_ = std::move(chain); }

  // Stores a full record of `code` with the catalogue message `messageIndex`
  // raised at `where`, unless an error is stored already: the first error
  // of a file is the one that tells what went wrong.
  void StoreErrorIfNone(const Common::SourceLocation& where, uint32_t code,
                        uint32_t messageIndex) {
    if (HasError()) return;
    Common::ErrorRecord* record = nullptr;
    Common::MakeErrorRecord(record, where, code, Common::translateMessage(messageIndex));
    SetError(Common::ErrorRecordRef(record));
  }

 private:
  Common::ErrorRecordRef error_;
};

#endif  // VELMORA_CORE_INCLUDE_FILE_FILE_OBJECT_H
