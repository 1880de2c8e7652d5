// Reading and writing the message word that full and deserialised records
// keep behind the header. Internal to the record shapes.
#ifndef VELMORA_CORE_COMMON_ERROR_RECORD_MESSAGE_H
#define VELMORA_CORE_COMMON_ERROR_RECORD_MESSAGE_H

#include <cstring>

#include "core/common/error_record.h"

namespace Common {

inline ErrorMessageWord GetErrorMessageWord(const ErrorRecord* record) {
  ErrorMessageWord word;
  std::memcpy(&word, reinterpret_cast<const unsigned char*>(record) + sizeof(ErrorRecord),
              sizeof word);
  return word;
}

inline void SetErrorMessageWord(ErrorRecord* record, ErrorMessageWord word) {
  std::memcpy(reinterpret_cast<unsigned char*>(record) + sizeof(ErrorRecord), &word,
              sizeof word);
}

// The text the message word stands for, or null for no message.
inline const char16_t* ErrorMessageText(const ErrorRecord* record) {
  const ErrorMessageWord word = GetErrorMessageWord(record);
  if (word == 0) return nullptr;
  if (word < record->blockSize)
    return reinterpret_cast<const char16_t*>(reinterpret_cast<const unsigned char*>(record) +
                                             word);
  return reinterpret_cast<const char16_t*>(word);
}

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_RECORD_MESSAGE_H
