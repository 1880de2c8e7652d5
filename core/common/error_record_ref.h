// One counted reference to an error chain, for code that keeps a chain (file
// objects, values) and wants the reference released with it.
#ifndef VELMORA_CORE_COMMON_ERROR_RECORD_REF_H
#define VELMORA_CORE_COMMON_ERROR_RECORD_REF_H

#include <utility>

#include "core/common/error_record.h"

namespace Common {

class ErrorRecordRef {
 public:
  ErrorRecordRef() = default;
  // Takes over the reference that `record` carries (null for no chain).
  explicit ErrorRecordRef(ErrorRecord* record) : record_(record) {}
  ErrorRecordRef(const ErrorRecordRef& other) : record_(other.record_) {
    if (record_ != nullptr) record_->AddRef();
  }
  ErrorRecordRef(ErrorRecordRef&& other) noexcept : record_(other.Detach()) {}
  ErrorRecordRef& operator=(ErrorRecordRef other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }
  ~ErrorRecordRef() { ErrorRecord::Release(record_); }

  ErrorRecord* get() const { return record_; }
  ErrorRecord* operator->() const { return record_; }
  explicit operator bool() const { return record_ != nullptr; }

  // Hands the reference over to the caller.
  ErrorRecord* Detach() { return std::exchange(record_, nullptr); }
  void Reset(ErrorRecord* record = nullptr) { ErrorRecordRef(record).swap(*this); }
  void swap(ErrorRecordRef& other) noexcept { std::swap(record_, other.record_); }

 private:
  ErrorRecord* record_ = nullptr;
};

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_RECORD_REF_H
