// The failure of a host file, stored in the file object that wraps it.
#ifndef VELMORA_CORE_INCLUDE_FILE_HOST_FILE_ERROR_H
#define VELMORA_CORE_INCLUDE_FILE_HOST_FILE_ERROR_H

#include <cstdint>
#include <memory>

#include "core/common/error_blob.h"
#include "core/include/file/file_object.h"

// Stores in `file` the error chain the host handed out as a serialised
// `blob` (new[] bytes, taken over; null for none), or, when there is no
// readable chain, a record of `code` with the catalogue text `messageIndex`.
inline void StoreHostFileFailure(file_object& file, unsigned char* blob, uint32_t length,
                                 const Common::SourceLocation& where, uint32_t code,
                                 uint32_t messageIndex) {
  std::unique_ptr<unsigned char[]> owned(blob);
  if (blob) {
    Common::ErrorRecord* chain = nullptr;
    Common::ParseErrorChain(chain, blob, length);
    if (chain) {
      file.SetError(Common::ErrorRecordRef(chain));
      return;
    }
  }
  file.StoreErrorIfNone(where, code, messageIndex);
}

#endif  // VELMORA_CORE_INCLUDE_FILE_HOST_FILE_ERROR_H
