// Error codes: a facility in the high 16 bits, a code in the low 16 bits.
// Code 0 means no error.
#ifndef VELMORA_CORE_COMMON_ERROR_RECORD_CODES_H
#define VELMORA_CORE_COMMON_ERROR_RECORD_CODES_H

#include <cstdint>

namespace Common {

constexpr uint32_t MakeErrorCode(uint32_t facility, uint32_t code) {
  return (facility << 16) | (code & 0xFFFF);
}

constexpr uint32_t GetErrorFacility(uint32_t code) { return code >> 16; }

// The facility of the file errors, 0x40001 to 0x4001A.
constexpr uint32_t kFileErrorFacility = 4;

constexpr uint32_t kErrorReadFailed = MakeErrorCode(kFileErrorFacility, 0x01);
constexpr uint32_t kErrorEndOfFile = MakeErrorCode(kFileErrorFacility, 0x02);
constexpr uint32_t kErrorWriteFailed = MakeErrorCode(kFileErrorFacility, 0x03);
constexpr uint32_t kErrorDiskFull = MakeErrorCode(kFileErrorFacility, 0x04);
constexpr uint32_t kErrorSeekFailed = MakeErrorCode(kFileErrorFacility, 0x05);
constexpr uint32_t kErrorNotSupported = MakeErrorCode(kFileErrorFacility, 0x0E);
// A thread could not be created (a code-only record).
constexpr uint32_t kErrorThreadCreation = 7;
// Memory ran out (the shared record of GetOutOfMemoryErrorRecord).
constexpr uint32_t kErrorOutOfMemory = 0xFFF2;

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_ERROR_RECORD_CODES_H
