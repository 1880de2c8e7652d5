/*
 * Finds the network boot firmware in conventional memory and calls it in real mode to get the
 * cached DHCP reply and to read files by TFTP. The constructor's scan yields the entry point that
 * later calls depend on; a zero segment stands for no firmware. Parameter blocks are built in
 * local arrays, copied to DOS memory for the call and copied back to read the status. File reads
 * fetch the reply first, which is kept in the client for reuse.
 */
#include "bootmenu/pxe_client.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "bootmenu/pxe_client_test_hooks.h"
#include "bootmenu/pxe_dos_block.h"
#include "bootmenu/pxe_settings.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/dpmi.h"

namespace {

constexpr uint32_t kScanStart = 0x10000;
// The last address at which a four-byte signature still ends below 0xA0000.
constexpr uint32_t kScanLast = 0x9FFFC;
constexpr uint32_t kSignature = 0x45585021;  // "!PXE" read as a little-endian word
constexpr size_t kLengthOffset = 4;
constexpr size_t kEntryPointOffset = 16;

constexpr uint16_t kOpTftpReadFile = 0x0023;
constexpr uint16_t kOpGetCachedInfo = 0x0071;
constexpr uint16_t kPacketTypeCachedReply = 3;
constexpr uint16_t kStatusPending = 1;

// GET_CACHED_INFO's block: status, packet type, buffer size, offset, segment,
// limit, 16 bits each.
constexpr size_t kCachedInfoBlockSize = 12;
// TFTP_READ_FILE's block.
constexpr size_t kTftpBlockSize = 158;
// Ten 16-byte paragraphs give 160 bytes, enough for the 158-byte block.
constexpr uint32_t kTftpBlockParagraphs = 10;
constexpr size_t kNameOffset = 2;
constexpr size_t kNameField = 128;
constexpr size_t kBufferSizeOffset = 130;
constexpr size_t kBufferOffset = 134;
constexpr size_t kServerOffset = 138;
constexpr size_t kGatewayOffset = 142;
constexpr size_t kMulticastOffset = 146;
constexpr size_t kClientPortOffset = 150;
constexpr size_t kServerPortOffset = 152;
constexpr size_t kOpenTimeoutOffset = 154;
constexpr size_t kReopenDelayOffset = 156;

// Reply fields: the next server's and the relay agent's addresses.
constexpr size_t kReplyServerOffset = 20;
constexpr size_t kReplyGatewayOffset = 24;

uint16_t readWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
uint32_t readLong(const uint8_t* at) {
  // The top byte is widened to unsigned before its shift, since 0x80 or more shifted by 24 does
  // not fit a signed int.
  return static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16) | static_cast<uint32_t>(at[3]) << 24;
}
void writeWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}
void writeLong(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}

// Decides whether the kept reply can be reused; with another first byte the firmware is asked
// again.
bool replyValid(const uint8_t* reply) { return reply[0] == 1 || reply[0] == 2; }

PxeClient* client = nullptr;

}  // namespace

PxeClient::PxeClient() {
  // The range is copied a window at a time, each with the bytes a signature
  // at its last address needs (its length byte lies past the window); then
  // the structure's own bytes for its checksum, which may reach past the
  // range's end.
  constexpr uint32_t kWindow = 0x1000;
  constexpr size_t kSignatureBytes = kLengthOffset + 1;
  uint8_t window[kWindow + kSignatureBytes];
  for (uint32_t start = kScanStart; start <= kScanLast; start += kWindow) {
    dosmemget(start, sizeof window, window);
    // Windows meet without gap or overlap: the first ends its checks at 0x10FFC and the next
    // starts at 0x11000.
    const uint32_t last = std::min(kScanLast, start + kWindow - 4);
    for (uint32_t address = start; address <= last; address += 4) {
      const uint8_t* at = &window[address - start];
      if (readLong(at) != kSignature || at[kLengthOffset] == 0) continue;
      uint8_t structure[255];
      // The length is a single byte, so the 255-byte array holds the largest structure.
      size_t length = at[kLengthOffset];
      dosmemget(address, length, structure);
      uint8_t sum = 0;
      for (size_t i = 0; i < length; ++i) sum = static_cast<uint8_t>(sum + structure[i]);
      // The structure's bytes must add up to 0 modulo 256, and it must span at least 20 bytes so
      // that both entry point words lie within what was copied. A candidate that fails is passed
      // over and the scan goes on.
      if (sum != 0 || length < kEntryPointOffset + 4) continue;
      entryOffset_ = readWord(&structure[kEntryPointOffset]);
      entrySegment_ = readWord(&structure[kEntryPointOffset + 2]);
      return;
    }
  }
}

uint16_t PxeClient::call(uint16_t opcode, uint16_t segment, uint16_t offset) {
  // Failures on this side answer 1, so callers need only compare the result with 0.
  if (entrySegment_ == 0) return 1;
  __dpmi_regs regs;
  std::memset(&regs, 0, sizeof regs);
  regs.x.cs = entrySegment_;
  regs.x.ip = entryOffset_;
  // The words are laid out as the firmware finds them above its return address: opcode, then the
  // block's offset, then its segment.
  const uint16_t stack[3] = {opcode, offset, segment};
  if (__dpmi_simulate_real_mode_procedure_retf_stack(&regs, 3, stack) != 0) return 1;
  return regs.x.ax;
}

const uint8_t* PxeClient::getCachedInfo() {
  if (entrySegment_ == 0) return nullptr;
  if (replyValid(reply_)) return reply_;
  pxe_dos_block memory(1);
  if (!memory.allocated()) return nullptr;
  uint8_t block[kCachedInfoBlockSize] = {};
  // Preset to a nonzero status, so a call that returns 0 in AX without filling the block is not
  // taken for a success.
  writeWord(&block[0], kStatusPending);
  writeWord(&block[2], kPacketTypeCachedReply);
  dosmemput(block, sizeof block, memory.linearAddress());
  if (call(kOpGetCachedInfo, memory.segment(), 0) != 0) return nullptr;
  dosmemget(memory.linearAddress(), sizeof block, block);
  if (readWord(&block[0]) != 0) return nullptr;
  // The firmware states the size, so it is capped at the room in the kept reply.
  size_t size = std::min<size_t>(readWord(&block[4]), kDhcpReplyKeptSize);
  // A real-mode far address becomes linear here: 9000:0100 gives 0x90100.
  uint32_t source = static_cast<uint32_t>(readWord(&block[8])) * 16 + readWord(&block[6]);
  // Clearing first leaves zeros, not stale bytes, behind a reply shorter than the array.
  std::memset(reply_, 0, sizeof reply_);
  dosmemget(source, size, reply_);
  replySize_ = size;
  return reply_;
}

int PxeClient::readFile(const char* name, void* destination, uint32_t size,
                        const PxeSettings* settings, uint32_t* received) {
  if (entrySegment_ == 0) return PxeReadNoPxe;
  const uint8_t* reply = getCachedInfo();
  if (!reply) return PxeReadNoReply;
  // The firmware's field has no room for the terminator of a longer name,
  // and it would read on past the field looking for one.
  if (!name || !destination || std::strlen(name) > kPxeMaxFileName) return PxeReadFailed;

  // Real-mode firmware cannot write to the caller's buffer, so the file lands in DOS memory first.
  // The rounding up to paragraphs is done in 64 bits, where adding 15 cannot wrap; 65536 bytes
  // need 4096 paragraphs.
  pxe_dos_block buffer((static_cast<uint64_t>(size) + 15) / 16);
  pxe_dos_block parameters(kTftpBlockParagraphs);
  if (!buffer.allocated() || !parameters.allocated()) return PxeReadFailed;

  uint8_t block[kTftpBlockSize] = {};
  writeWord(&block[0], kStatusPending);
  std::strncpy(reinterpret_cast<char*>(&block[kNameOffset]), name, kNameField);
  writeLong(&block[kBufferSizeOffset], size);
  // This field takes a linear address, unlike the segment and offset with which the block itself
  // is passed.
  writeLong(&block[kBufferOffset], buffer.linearAddress());
  // The values are copied byte for byte, so they reach the firmware in the byte order in which
  // they are held.
  if (settings) {
    std::memcpy(&block[kServerOffset], &settings->serverAddress, 4);
    std::memcpy(&block[kGatewayOffset], &settings->gatewayAddress, 4);
    std::memcpy(&block[kMulticastOffset], &settings->multicastAddress, 4);
    std::memcpy(&block[kClientPortOffset], &settings->clientPort, 2);
    std::memcpy(&block[kServerPortOffset], &settings->serverPort, 2);
    std::memcpy(&block[kOpenTimeoutOffset], &settings->openTimeout, 2);
    std::memcpy(&block[kReopenDelayOffset], &settings->reopenDelay, 2);
  } else {
    std::memcpy(&block[kServerOffset], reply + kReplyServerOffset, 4);
    std::memcpy(&block[kGatewayOffset], reply + kReplyGatewayOffset, 4);
    // Relies on the size that getCachedInfo stored along with the reply.
    pxe_multicast_values multicast = readPxeMulticastValues(reply, replySize_);
    std::memcpy(&block[kMulticastOffset], &multicast.address, 4);
    std::memcpy(&block[kClientPortOffset], &multicast.clientPort, 2);
    std::memcpy(&block[kServerPortOffset], &multicast.serverPort, 2);
    std::memcpy(&block[kOpenTimeoutOffset], &multicast.openTimeout, 2);
    std::memcpy(&block[kReopenDelayOffset], &multicast.reopenDelay, 2);
  }
  dosmemput(block, sizeof block, parameters.linearAddress());
  if (call(kOpTftpReadFile, parameters.segment(), 0) != 0) return PxeReadFailed;
  // The firmware answers in the same block: the status, and the file's size in place of the
  // buffer's.
  dosmemget(parameters.linearAddress(), sizeof block, block);
  if (readWord(&block[0]) != 0) return PxeReadFailed;

  // Limits the copy to the caller's buffer: with a size of 65536, a reported 70000 copies 65536
  // bytes.
  uint32_t fileSize = std::min(readLong(&block[kBufferSizeOffset]), size);
  if (fileSize > 0) dosmemget(buffer.linearAddress(), fileSize, destination);
  if (received) *received = fileSize;
  return PxeReadOk;
}

// The memory scan runs on the first call; later calls share the same client and its kept reply.
PxeClient& GetPxeClient() {
  if (!client) client = new PxeClient;
  return *client;
}

// Ends the life of the client, so references to it and reply pointers obtained from it must not be
// used afterwards. The next GetPxeClient scans anew.
void ForgetPxeClientForTesting() {
  delete client;
  client = nullptr;
}
