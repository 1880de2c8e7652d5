// GET_CACHED_INFO and TFTP_READ_FILE as the simulated ROM answers them.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/sim/trace_log.h"
#include "platform/pxe/sim/pxe_block_bytes.h"
#include "platform/pxe/sim/pxe_rom_calls.h"
#include "platform/pxe/sim/tftp_fetch.h"

namespace pxe_sim {

namespace {

using dos_sim::hexValue;

constexpr uint16_t PacketTypeCachedReply = 3;
constexpr uint16_t DefaultTftpPort = 69;
constexpr size_t CachedInfoBlockSize = 12;
constexpr size_t TftpReadBlockSize = 158;
constexpr size_t TftpNameSize = 128;

// True when the file arrived whole; `received` is then its size.
bool transfer(const FirmwareSetup& setup, const std::string& name, const uint8_t* server,
              uint16_t port, uint32_t buffer, uint32_t bufferSize, PxeCall& call, uint32_t& received) {
  // Only the first and last byte of the buffer are probed. The last address is worked out in 64
  // bits so that it cannot wrap: buffer 0xFFFFFFF0 with size 0x20 gives 0x10000000F, which is over
  // UINT32_MAX and refused. For size 0 the value means nothing and the test skips it.
  uint8_t probe = 0;
  uint64_t last = static_cast<uint64_t>(buffer) + bufferSize - 1;
  if (bufferSize > 0 && (last > UINT32_MAX || !dos_sim::readMemory(buffer, &probe, 1) ||
                         !dos_sim::readMemory(static_cast<uint32_t>(last), &probe, 1))) {
    failCall(call, PxeStatusFailure, ": receive buffer outside memory, refused");
    return false;
  }
  // Only servers in 127.x.x.x get as far as a transfer; any other first octet fails here, before a
  // request is sent.
  if (server[0] != 127) {
    failCall(call, PxeStatusTftpCannotOpenConnection, ": server not on the simulated network");
    return false;
  }
  // The buffer size is the fetch's limit, so a received file cannot be longer than the range
  // probed above and its size fits 32 bits. With a size of 0 only an empty file succeeds.
  TftpResult result = tftpFetch(dottedAddress(server), port, name, bufferSize, setup.tftpTimeoutMs);
  switch (result.outcome) {
    case TftpOutcome::Received: {
      if (!result.bytes.empty()) dos_sim::writeMemory(buffer, result.bytes.data(), result.bytes.size());
      call.status = PxeStatusSuccess;
      call.exitCode = ExitSuccess;
      call.detail += ": received " + std::to_string(result.bytes.size()) + " bytes";
      received = static_cast<uint32_t>(result.bytes.size());
      return true;
    }
    case TftpOutcome::Missing: failCall(call, PxeStatusTftpFileNotFound, ": file not found"); break;
    case TftpOutcome::TooLarge: failCall(call, PxeStatusBufferTooSmall, ": file larger than the buffer"); break;
    case TftpOutcome::TimedOut: failCall(call, PxeStatusTftpOpenTimeout, ": timed out"); break;
    case TftpOutcome::Unreachable: failCall(call, PxeStatusTftpCannotOpenConnection, ": server unreachable"); break;
    case TftpOutcome::Failed: failCall(call, PxeStatusFailure, ": transfer failed"); break;
  }
  // Only the failing outcomes get here; the fetch's own words follow the short reason in the
  // trace.
  call.detail += " (" + result.detail + ")";
  return false;
}

}  // namespace

void answerGetCachedInfo(const FirmwareSetup& setup, uint32_t address, PxeCall& call) {
  uint8_t block[CachedInfoBlockSize];
  // All work is done on this local copy, and the caller's block changes only at the final write.
  // If the block cannot be read, nothing is written back and the outcome is in `call` alone.
  if (!dos_sim::readMemory(address, block, sizeof block)) {
    call.exitCode = ExitFailure;
    call.status = PxeStatusFailure;
    call.detail = "parameter block outside memory, refused";
    return;
  }
  uint16_t type = readWord(&block[2]);
  call.detail = "packet type " + std::to_string(type) + ": ";
  // The order of the tests matters: Refused turns down every packet type, while StatusFails
  // applies only to type 3, any other type having been answered as unsupported.
  if (setup.cachedInfo == CachedInfoMode::Refused) {
    failCall(call, PxeStatusFailure, "the firmware refuses the call");
  } else if (type != PacketTypeCachedReply) {
    failCall(call, PxeStatusUnsupported, "only the boot server's reply is kept");
  } else if (setup.cachedInfo == CachedInfoMode::StatusFails) {
    // The exit code reports success while the status in the block reports failure, so a caller has
    // to look at both.
    call.status = PxeStatusFailure;
    call.exitCode = ExitSuccess;
    call.detail += "status set although the call returns";
  } else {
    // A configured size takes the place of the reply's real one, both in what is reported and in
    // how much is copied.
    uint16_t size = setup.reportedReplySize.value_or(static_cast<uint16_t>(setup.reply.size()));
    uint16_t callerSize = readWord(&block[4]);
    // Segment times 16 plus offset, widened first so that the product keeps its high bits:
    // 0x9000:0x0100 becomes 0x90100.
    uint32_t callerBuffer = static_cast<uint32_t>(readWord(&block[8])) * 16 + readWord(&block[6]);
    if (callerSize != 0 && callerBuffer != 0) {
      // The caller brought a buffer of its own: fill it.
      uint16_t copied = std::min(callerSize, size);
      // The bytes come from memory at replyAddress, not from setup.reply, so the caller gets what
      // lies there now. A caller size of 512 and a reply of 300 copy 300, and 300 is reported
      // back.
      std::vector<uint8_t> bytes(copied, 0);
      dos_sim::readMemory(setup.replyAddress, bytes.data(), bytes.size());
      dos_sim::writeMemory(callerBuffer, bytes.data(), bytes.size());
      writeWord(&block[4], copied);
    } else {
      writeWord(&block[4], size);
      // Without a caller's buffer nothing is copied; the block is pointed at the kept reply
      // instead. Address 0x9ABCD is split into offset 0xD and segment 0x9ABC.
      writeWord(&block[6], static_cast<uint16_t>(setup.replyAddress & 0xF));
      writeWord(&block[8], static_cast<uint16_t>(setup.replyAddress >> 4));
    }
    call.status = PxeStatusSuccess;
    call.exitCode = ExitSuccess;
    call.detail += "size " + std::to_string(readWord(&block[4]));
  }
  writeWord(&block[0], call.status);
  dos_sim::writeMemory(address, block, sizeof block);
}

std::optional<MulticastRequest> answerTftpReadFile(const FirmwareSetup& setup, uint32_t address,
                                                   PxeCall& call) {
  uint8_t block[TftpReadBlockSize];
  if (!dos_sim::readMemory(address, block, sizeof block)) {
    call.exitCode = ExitFailure;
    call.status = PxeStatusFailure;
    call.detail = "parameter block outside memory, refused";
    return std::nullopt;
  }
  std::optional<MulticastRequest> served;
  const uint8_t* nameBytes = &block[2];
  // The search stops at the end of the 128-byte field, so the longest name accepted has 127
  // characters.
  const void* end = std::memchr(nameBytes, 0, TftpNameSize);
  uint32_t bufferSize = readLongWord(&block[130]);
  uint32_t buffer = readLongWord(&block[134]);
  const uint8_t* server = &block[138];
  const uint8_t* multicast = &block[146];
  uint16_t blockPort = readNetworkWord(&block[152]);

  if (!end) {
    // A real ROM would read on past the field; this one will not.
    failCall(call, PxeStatusTftpFileNotFound, "file name without a terminator, refused");
  } else {
    std::string name(reinterpret_cast<const char*>(nameBytes),
                     static_cast<const char*>(end) - reinterpret_cast<const char*>(nameBytes));
    uint16_t port = blockPort ? blockPort : DefaultTftpPort;
    auto mapped = setup.serverPortMap.find(port);
    // The map is searched after the default is applied, so an entry for 69 also catches a block
    // whose port is 0. The trace names both ports when they differ.
    uint16_t usedPort = mapped != setup.serverPortMap.end() ? mapped->second : port;
    call.detail = "file \"" + name + "\" server " + dottedAddress(server) + ":" + std::to_string(port) +
                  (usedPort != port ? " (served on " + std::to_string(usedPort) + ")" : "") +
                  " buffer " + hexValue(buffer, 5) + " size " + std::to_string(bufferSize);
    if (readLongWord(multicast) != 0) {
      MulticastRequest request;
      request.file = name;
      std::memcpy(request.multicastAddress.data(), multicast, 4);
      request.clientPort = readNetworkWord(&block[150]);
      // Keeps the port as the block gave it: 0 stays 0 here, although the transfer uses 69. The
      // request is also returned when the transfer then fails.
      request.serverPort = blockPort;
      served = request;
      call.detail += " multicast " + dottedAddress(multicast) + " served by unicast";
    }
    // The size field is overwritten only after a whole file has arrived; on failure the caller's
    // own size goes back unchanged.
    uint32_t received = 0;
    if (transfer(setup, name, server, usedPort, buffer, bufferSize, call, received))
      writeLongWord(&block[130], received);  // now the size of the file
  }
  writeWord(&block[0], call.status);
  dos_sim::writeMemory(address, block, sizeof block);
  return served;
}

}  // namespace pxe_sim
