// The simulated boot ROM of a network card: the "!PXE" structure in
// conventional memory and the two calls of its entry point the boot menu
// makes, GET_CACHED_INFO and TFTP_READ_FILE.
#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <numeric>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/sim/trace_log.h"
#include "platform/pxe/control/pxe_control.h"
#include "platform/pxe/sim/tftp_fetch.h"

namespace pxe_sim {

namespace {

using dos_sim::hexValue;

constexpr size_t StructureLength = 0x58;
constexpr size_t ChecksumOffset = 5;
constexpr size_t EntryPointOffset = 16;
constexpr uint16_t ExitSuccess = 0;
constexpr uint16_t ExitFailure = 1;
constexpr uint16_t PacketTypeCachedReply = 3;
constexpr uint16_t DefaultTftpPort = 69;

// Parameter blocks, as the firmware reads them.
constexpr size_t CachedInfoBlockSize = 12;
constexpr size_t TftpReadBlockSize = 158;
constexpr size_t TftpNameSize = 128;

uint16_t word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | at[1] << 8); }
uint32_t longWord(const uint8_t* at) {
  return static_cast<uint32_t>(at[0] | at[1] << 8 | at[2] << 16) | static_cast<uint32_t>(at[3]) << 24;
}
void putWord(uint8_t* at, uint16_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}
void putLongWord(uint8_t* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
// A port field holds its two bytes in network order.
uint16_t networkWord(const uint8_t* at) { return static_cast<uint16_t>(at[0] << 8 | at[1]); }

std::string dotted(const uint8_t* at) {
  return std::to_string(at[0]) + "." + std::to_string(at[1]) + "." + std::to_string(at[2]) + "." +
         std::to_string(at[3]);
}

std::vector<uint8_t> structureBytes(const FirmwareSetup& setup, bool validChecksum) {
  std::vector<uint8_t> bytes(StructureLength, 0);
  std::memcpy(bytes.data(), "!PXE", 4);
  bytes[4] = static_cast<uint8_t>(StructureLength);
  bytes[6] = 1;  // structure revision
  putWord(&bytes[EntryPointOffset], setup.entryOffset);
  putWord(&bytes[EntryPointOffset + 2], setup.entrySegment);
  uint8_t sum = std::accumulate(bytes.begin(), bytes.end(), uint8_t{0});
  bytes[ChecksumOffset] = static_cast<uint8_t>(-sum + (validChecksum ? 0 : 1));
  return bytes;
}

class Firmware {
public:
  explicit Firmware(const FirmwareSetup& setup) : setup_(setup) {}

  void answer(__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
    if (stack.size() < 3) {
      regs.x.ax = ExitFailure;
      dos_sim::addTrace("pxe", "entry point called with " + std::to_string(stack.size()) +
                                   " words on the stack", true);
      return;
    }
    uint16_t opcode = stack[0];
    uint32_t block = static_cast<uint32_t>(stack[2]) * 16 + stack[1];
    PxeCall call;
    call.opcode = opcode;
    switch (opcode) {
      case PxeOpGetCachedInfo: getCachedInfo(block, call); break;
      case PxeOpTftpReadFile: tftpReadFile(block, call); break;
      default:
        call.status = PxeStatusUnsupported;
        call.exitCode = ExitFailure;
        call.detail = "unsupported opcode";
        writeStatus(block, call.status);
        break;
    }
    regs.x.ax = call.exitCode;
    bool fault = call.detail.find("refused") != std::string::npos;
    dos_sim::addTrace("pxe " + opcodeName(opcode),
                      call.detail + " -> AX=" + hexValue(call.exitCode, 4) +
                          " status=" + hexValue(call.status, 4), fault);
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.push_back(std::move(call));
  }

  std::vector<PxeCall> calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  std::vector<MulticastRequest> multicast() {
    std::lock_guard<std::mutex> lock(mutex_);
    return multicast_;
  }

private:
  static std::string opcodeName(uint16_t opcode) {
    switch (opcode) {
      case PxeOpGetCachedInfo: return "GET_CACHED_INFO";
      case PxeOpTftpReadFile: return "TFTP_READ_FILE";
      default: return "opcode " + hexValue(opcode, 4);
    }
  }

  static void writeStatus(uint32_t block, uint16_t status) {
    uint8_t bytes[2];
    putWord(bytes, status);
    dos_sim::writeMemory(block, bytes, 2);
  }

  static void fail(PxeCall& call, uint16_t status, const std::string& why) {
    call.status = status;
    call.exitCode = ExitFailure;
    call.detail += why;
  }

  void getCachedInfo(uint32_t address, PxeCall& call) {
    uint8_t block[CachedInfoBlockSize];
    if (!dos_sim::readMemory(address, block, sizeof block)) {
      call.exitCode = ExitFailure;
      call.status = PxeStatusFailure;
      call.detail = "parameter block outside memory, refused";
      return;
    }
    uint16_t type = word(&block[2]);
    call.detail = "packet type " + std::to_string(type) + ": ";
    if (setup_.cachedInfo == CachedInfoMode::Refused) {
      fail(call, PxeStatusFailure, "the firmware refuses the call");
    } else if (type != PacketTypeCachedReply) {
      fail(call, PxeStatusUnsupported, "only the boot server's reply is kept");
    } else if (setup_.cachedInfo == CachedInfoMode::StatusFails) {
      call.status = PxeStatusFailure;
      call.exitCode = ExitSuccess;
      call.detail += "status set although the call returns";
    } else {
      uint16_t size = setup_.reportedReplySize.value_or(static_cast<uint16_t>(setup_.reply.size()));
      uint16_t callerSize = word(&block[4]);
      uint32_t callerBuffer = static_cast<uint32_t>(word(&block[8])) * 16 + word(&block[6]);
      if (callerSize != 0 && callerBuffer != 0) {
        // The caller brought a buffer of its own: fill it.
        uint16_t copied = std::min(callerSize, size);
        std::vector<uint8_t> bytes(copied, 0);
        dos_sim::readMemory(setup_.replyAddress, bytes.data(), bytes.size());
        dos_sim::writeMemory(callerBuffer, bytes.data(), bytes.size());
        putWord(&block[4], copied);
      } else {
        putWord(&block[4], size);
        putWord(&block[6], static_cast<uint16_t>(setup_.replyAddress & 0xF));
        putWord(&block[8], static_cast<uint16_t>(setup_.replyAddress >> 4));
      }
      call.status = PxeStatusSuccess;
      call.exitCode = ExitSuccess;
      call.detail += "size " + std::to_string(word(&block[4]));
    }
    putWord(&block[0], call.status);
    dos_sim::writeMemory(address, block, sizeof block);
  }

  void tftpReadFile(uint32_t address, PxeCall& call) {
    uint8_t block[TftpReadBlockSize];
    if (!dos_sim::readMemory(address, block, sizeof block)) {
      call.exitCode = ExitFailure;
      call.status = PxeStatusFailure;
      call.detail = "parameter block outside memory, refused";
      return;
    }
    const uint8_t* nameBytes = &block[2];
    const void* end = std::memchr(nameBytes, 0, TftpNameSize);
    uint32_t bufferSize = longWord(&block[130]);
    uint32_t buffer = longWord(&block[134]);
    const uint8_t* server = &block[138];
    const uint8_t* multicast = &block[146];
    uint16_t blockPort = networkWord(&block[152]);

    if (!end) {
      // A real ROM would read on past the field; this one will not.
      fail(call, PxeStatusTftpFileNotFound, "file name without a terminator, refused");
    } else {
      std::string name(reinterpret_cast<const char*>(nameBytes),
                       static_cast<const char*>(end) - reinterpret_cast<const char*>(nameBytes));
      uint16_t port = blockPort ? blockPort : DefaultTftpPort;
      auto mapped = setup_.serverPortMap.find(port);
      uint16_t usedPort = mapped != setup_.serverPortMap.end() ? mapped->second : port;
      call.detail = "file \"" + name + "\" server " + dotted(server) + ":" + std::to_string(port) +
                    (usedPort != port ? " (served on " + std::to_string(usedPort) + ")" : "") +
                    " buffer " + hexValue(buffer, 5) + " size " + std::to_string(bufferSize);
      if (longWord(multicast) != 0) {
        MulticastRequest request;
        request.file = name;
        std::memcpy(request.multicastAddress.data(), multicast, 4);
        request.clientPort = networkWord(&block[150]);
        request.serverPort = blockPort;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          multicast_.push_back(request);
        }
        call.detail += " multicast " + dotted(multicast) + " served by unicast";
      }
      uint32_t received = 0;
      if (transfer(name, server, usedPort, buffer, bufferSize, call, received))
        putLongWord(&block[130], received);  // now the size of the file
    }
    putWord(&block[0], call.status);
    dos_sim::writeMemory(address, block, sizeof block);
  }

  // True when the file arrived whole; `received` is then its size.
  bool transfer(const std::string& name, const uint8_t* server, uint16_t port, uint32_t buffer,
                uint32_t bufferSize, PxeCall& call, uint32_t& received) {
    uint8_t probe = 0;
    if (bufferSize > 0 && (!dos_sim::readMemory(buffer, &probe, 1) ||
                           !dos_sim::readMemory(buffer + bufferSize - 1, &probe, 1))) {
      fail(call, PxeStatusFailure, ": receive buffer outside memory, refused");
      return false;
    }
    if (server[0] != 127) {
      fail(call, PxeStatusTftpCannotOpenConnection, ": server not on the simulated network");
      return false;
    }
    TftpResult result = tftpFetch(dotted(server), port, name, bufferSize, setup_.tftpTimeoutMs);
    switch (result.outcome) {
      case TftpOutcome::Received: {
        if (!result.bytes.empty()) dos_sim::writeMemory(buffer, result.bytes.data(), result.bytes.size());
        call.status = PxeStatusSuccess;
        call.exitCode = ExitSuccess;
        call.detail += ": received " + std::to_string(result.bytes.size()) + " bytes";
        received = static_cast<uint32_t>(result.bytes.size());
        return true;
      }
      case TftpOutcome::Missing: fail(call, PxeStatusTftpFileNotFound, ": file not found"); break;
      case TftpOutcome::TooLarge: fail(call, PxeStatusBufferTooSmall, ": file larger than the buffer"); break;
      case TftpOutcome::TimedOut: fail(call, PxeStatusTftpOpenTimeout, ": timed out"); break;
      case TftpOutcome::Unreachable: fail(call, PxeStatusTftpCannotOpenConnection, ": server unreachable"); break;
      case TftpOutcome::Failed: fail(call, PxeStatusFailure, ": transfer failed"); break;
    }
    call.detail += " (" + result.detail + ")";
    return false;
  }

  FirmwareSetup setup_;
  std::mutex mutex_;
  std::vector<PxeCall> calls_;
  std::vector<MulticastRequest> multicast_;
};

std::mutex installedMutex;
std::shared_ptr<Firmware> installed;
uint16_t installedSegment = 0;
uint16_t installedOffset = 0;

}  // namespace

void installPxeFirmware(const FirmwareSetup& setup) {
  removePxeFirmware();
  auto firmware = std::make_shared<Firmware>(setup);
  if (setup.decoyAddress) {
    std::vector<uint8_t> decoy = structureBytes(setup, false);
    dos_sim::writeMemory(*setup.decoyAddress, decoy.data(), decoy.size());
  }
  std::vector<uint8_t> structure = structureBytes(setup, true);
  dos_sim::writeMemory(setup.structureAddress, structure.data(), structure.size());
  if (!setup.reply.empty()) dos_sim::writeMemory(setup.replyAddress, setup.reply.data(), setup.reply.size());
  dos_sim::setFarCallHandler(setup.entrySegment, setup.entryOffset,
                             [firmware](__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
                               firmware->answer(regs, stack);
                             });
  std::lock_guard<std::mutex> lock(installedMutex);
  installed = firmware;
  installedSegment = setup.entrySegment;
  installedOffset = setup.entryOffset;
}

void removePxeFirmware() {
  std::lock_guard<std::mutex> lock(installedMutex);
  if (!installed) return;
  dos_sim::clearFarCallHandler(installedSegment, installedOffset);
  installed.reset();
}

std::vector<PxeCall> pxeCalls() {
  std::lock_guard<std::mutex> lock(installedMutex);
  return installed ? installed->calls() : std::vector<PxeCall>{};
}

std::vector<MulticastRequest> multicastRequests() {
  std::lock_guard<std::mutex> lock(installedMutex);
  return installed ? installed->multicast() : std::vector<MulticastRequest>{};
}

}  // namespace pxe_sim
