// Little-endian fields of the firmware's parameter blocks, and the status
// and exit codes the ROM answers with.
#pragma once

#include <cstdint>
#include <string>

#include "platform/pxe/control/pxe_control.h"

namespace pxe_sim {

constexpr uint16_t ExitSuccess = 0;  // AX after a call
constexpr uint16_t ExitFailure = 1;

inline uint16_t readWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
inline uint32_t readLongWord(const uint8_t* at) {
  return static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16) | static_cast<uint32_t>(at[3]) << 24;
}
inline void writeWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}
inline void writeLongWord(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
// A port field holds its two bytes in network order.
inline uint16_t readNetworkWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

inline std::string dottedAddress(const uint8_t* at) {
  return std::to_string(at[0]) + "." + std::to_string(at[1]) + "." + std::to_string(at[2]) + "." +
         std::to_string(at[3]);
}

inline void failCall(PxeCall& call, uint16_t status, const std::string& why) {
  call.status = status;
  call.exitCode = ExitFailure;
  call.detail += why;
}

}  // namespace pxe_sim
