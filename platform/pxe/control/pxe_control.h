// The host's side of the simulated PXE firmware: what the program playing the
// boot loader, and the tests, use to put a network card's boot ROM into the
// simulated PC and to see what the module asked of it. The module never
// includes this header; it finds the firmware the way it finds a real one, by
// scanning conventional memory for the "!PXE" structure, and calls its entry
// point through the DPMI far call of platform/dos.
//
// Install the firmware after dos_sim::resetMachine(), which removes it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pxe_sim {

using Ipv4Address = std::array<uint8_t, 4>;  // first number first
using MacAddress = std::array<uint8_t, 6>;

// The parts of the boot server's DHCP reply the stand-in lets a scenario set.
// Absent options are left out of the reply altogether.
struct DhcpReplySpec {
  MacAddress clientMac{};
  Ipv4Address serverAddress{};   // siaddr, the TFTP server
  Ipv4Address gatewayAddress{};  // giaddr
  std::optional<std::vector<uint8_t>> vendorClass;    // option 60 data
  std::optional<std::vector<uint8_t>> vendorOptions;  // option 43 data
};

// A BOOTP reply (operation code 2) with the magic cookie, the options above
// and the end option, padded to the 300 bytes of a minimal BOOTP packet.
std::vector<uint8_t> buildDhcpReply(const DhcpReplySpec& spec);

// How GET_CACHED_INFO answers.
enum class CachedInfoMode {
  Answers,      // status 0, the reply's size and address
  Refused,      // the call fails: AX 1 and a non-zero status
  StatusFails,  // AX 0, yet the status word is not 0
};

// The length of the "!PXE" structure (and of its decoy) in memory.
constexpr uint32_t PxeStructureLength = 0x58;

struct FirmwareSetup {
  // Linear address of the "!PXE" structure. Keep it in 9200h-9FFFh, outside
  // the memory the module may allocate, and on a 4-byte boundary so that a
  // scan in steps of 4 can find it.
  uint32_t structureAddress = 0x9C000;
  // A copy of the structure whose checksum does not add up, for a scan that
  // must skip it; place it below the real one.
  std::optional<uint32_t> decoyAddress;
  // The real-mode entry point the structure names.
  uint16_t entrySegment = 0x9D00;
  uint16_t entryOffset = 0x0000;

  // The cached reply and where the firmware keeps its copy of it.
  std::vector<uint8_t> reply;
  uint32_t replyAddress = 0x9E000;
  // The size GET_CACHED_INFO reports; by default the reply's own size. A
  // larger value reports bytes beyond the reply (zeros in the ROM's memory).
  std::optional<uint16_t> reportedReplySize;
  CachedInfoMode cachedInfo = CachedInfoMode::Answers;

  // TFTP_READ_FILE speaks TFTP to the server the parameter block names. The
  // simulated network reaches this machine only: a server outside 127/8 is
  // unreachable. A block's server port of 0 means the TFTP port 69; a port
  // listed here is replaced by the one it maps to (the test server's port).
  std::map<uint16_t, uint16_t> serverPortMap;
  // Longest a transfer may take before it fails with the timeout status.
  long tftpTimeoutMs = 3000;
};

// Lays the structure (and the decoy) into conventional memory, writes the
// firmware's copy of the reply and routes far calls to the entry point to the
// firmware. Installing again replaces the earlier firmware.
void installPxeFirmware(const FirmwareSetup& setup);
// Routes the entry point to nothing again; the structure stays in memory.
void removePxeFirmware();

// One call of the entry point, as the firmware saw it.
struct PxeCall {
  uint16_t opcode = 0;
  uint16_t status = 0;   // the status word written back
  uint16_t exitCode = 0;  // AX
  std::string detail;
};
std::vector<PxeCall> pxeCalls();

// A TFTP request that named a multicast address. The stand-in has no MTFTP:
// it records the request and serves the file by plain TFTP from the server.
struct MulticastRequest {
  std::string file;
  Ipv4Address multicastAddress{};
  uint16_t clientPort = 0;  // as the block holds them, network byte order read
  uint16_t serverPort = 0;
};
std::vector<MulticastRequest> multicastRequests();

// Status words of the firmware's answers (the published PXE status codes).
constexpr uint16_t PxeStatusSuccess = 0x0000;
constexpr uint16_t PxeStatusFailure = 0x0001;
constexpr uint16_t PxeStatusUnsupported = 0x0006;
constexpr uint16_t PxeStatusBufferTooSmall = 0x000C;
constexpr uint16_t PxeStatusTftpOpenTimeout = 0x0032;
constexpr uint16_t PxeStatusTftpCannotOpenConnection = 0x0038;
constexpr uint16_t PxeStatusTftpFileNotFound = 0x003B;

// The opcodes the stand-in answers.
constexpr uint16_t PxeOpTftpReadFile = 0x0023;
constexpr uint16_t PxeOpGetCachedInfo = 0x0071;

}  // namespace pxe_sim
