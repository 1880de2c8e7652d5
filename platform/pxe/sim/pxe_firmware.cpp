// The simulated boot ROM of a network card: the "!PXE" structure in
// conventional memory, and the entry point that dispatches the calls of the
// boot menu (GET_CACHED_INFO, TFTP_READ_FILE) and logs them.
#include <algorithm>
#include <memory>
#include <mutex>
#include <numeric>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/sim/trace_log.h"
#include "platform/pxe/control/pxe_control.h"
#include "platform/pxe/sim/pxe_block_bytes.h"
#include "platform/pxe/sim/pxe_rom_calls.h"

namespace pxe_sim {

namespace {

using dos_sim::hexValue;

constexpr size_t StructureLength = PxeStructureLength;
constexpr size_t ChecksumOffset = 5;
constexpr size_t EntryPointOffset = 16;

// The checksum makes all bytes add up to 0 modulo 256, and is computed while its own byte is still
// 0. With the default entry point 9D00:0000 the other bytes sum to 0x04, so the byte becomes 0xFC;
// the decoy gets 0xFD and sums to 1.
std::vector<uint8_t> structureBytes(const FirmwareSetup& setup, bool validChecksum) {
  std::vector<uint8_t> bytes(StructureLength, 0);
  std::copy_n("!PXE", 4, bytes.begin());
  bytes[4] = static_cast<uint8_t>(StructureLength);
  bytes[6] = 1;  // structure revision
  // A real-mode far pointer: offset first, then segment, both little-endian.
  writeWord(&bytes[EntryPointOffset], setup.entryOffset);
  writeWord(&bytes[EntryPointOffset + 2], setup.entrySegment);
  uint8_t sum = std::accumulate(bytes.begin(), bytes.end(), uint8_t{0});
  bytes[ChecksumOffset] = static_cast<uint8_t>(-sum + (validChecksum ? 0 : 1));
  return bytes;
}

std::string opcodeName(uint16_t opcode) {
  switch (opcode) {
    case PxeOpGetCachedInfo: return "GET_CACHED_INFO";
    case PxeOpTftpReadFile: return "TFTP_READ_FILE";
    default: return "opcode " + hexValue(opcode, 4);
  }
}

class Firmware {
public:
  explicit Firmware(const FirmwareSetup& setup) : setup_(setup) {}

  // The entry point: the caller pushed the opcode and the parameter block's
  // offset and segment.
  void answer(__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
    // Without all three words there is no block address to write a status to, so only AX reports
    // the failure, and the call is traced but not added to `calls_`.
    if (stack.size() < 3) {
      regs.x.ax = ExitFailure;
      dos_sim::addTrace("pxe", "entry point called with " + std::to_string(stack.size()) +
                                   " words on the stack", true);
      return;
    }
    uint16_t opcode = stack[0];
    // Real-mode address arithmetic: segment 9000h with offset 0123h gives linear 90123h.
    uint32_t block = static_cast<uint32_t>(stack[2]) * 16 + stack[1];
    PxeCall call;
    call.opcode = opcode;
    std::optional<MulticastRequest> multicast;
    switch (opcode) {
      case PxeOpGetCachedInfo: answerGetCachedInfo(setup_, block, call); break;
      case PxeOpTftpReadFile: multicast = answerTftpReadFile(setup_, block, call); break;
      default: {
        // The caller finds status 6 in the block's first word and 1 in AX.
        failCall(call, PxeStatusUnsupported, "unsupported opcode");
        uint8_t status[2];
        writeWord(status, call.status);
        dos_sim::writeMemory(block, status, 2);
        break;
      }
    }
    regs.x.ax = call.exitCode;
    // The trace's fault mark depends on the wording of the detail text, so rewording a message
    // that contains "refused" changes what is marked.
    bool fault = call.detail.find("refused") != std::string::npos;
    dos_sim::addTrace("pxe " + opcodeName(opcode),
                      call.detail + " -> AX=" + hexValue(call.exitCode, 4) +
                          " status=" + hexValue(call.status, 4),
                      fault);
    std::lock_guard<std::mutex> lock(mutex_);
    // Moves `call` away, so this has to follow the trace and the AX assignment that read it.
    calls_.push_back(std::move(call));
    if (multicast) multicast_.push_back(*multicast);
  }

  // Returns a copy made under the lock, so the caller can walk it while further calls are logged.
  std::vector<PxeCall> calls() {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
  }
  std::vector<MulticastRequest> multicast() {
    std::lock_guard<std::mutex> lock(mutex_);
    return multicast_;
  }

private:
  const FirmwareSetup setup_;
  std::mutex mutex_;
  std::vector<PxeCall> calls_;
  std::vector<MulticastRequest> multicast_;
};

// Guards the three variables below. The segment and offset remember where the handler was
// registered and mean something only while `installed` is set.
std::mutex installedMutex;
std::shared_ptr<Firmware> installed;
uint16_t installedSegment = 0;
uint16_t installedOffset = 0;

}  // namespace

void installPxeFirmware(const FirmwareSetup& setup) {
  // Must run before the lock below is taken, because it locks the same non-recursive mutex. It
  // also unregisters the old entry point, which may differ from the new one.
  removePxeFirmware();
  auto firmware = std::make_shared<Firmware>(setup);
  if (setup.decoyAddress) {
    std::vector<uint8_t> decoy = structureBytes(setup, false);
    dos_sim::writeMemory(*setup.decoyAddress, decoy.data(), decoy.size());
  }
  std::vector<uint8_t> structure = structureBytes(setup, true);
  dos_sim::writeMemory(setup.structureAddress, structure.data(), structure.size());
  if (!setup.reply.empty()) dos_sim::writeMemory(setup.replyAddress, setup.reply.data(), setup.reply.size());
  // The handler captures its own shared pointer, so the Firmware lives as long as the handler is
  // kept, even once `installed` is reset.
  dos_sim::setFarCallHandler(setup.entrySegment, setup.entryOffset,
                             [firmware](__dpmi_regs& regs, const std::vector<uint16_t>& stack) {
                               firmware->answer(regs, stack);
                             });
  std::lock_guard<std::mutex> lock(installedMutex);
  installed = firmware;
  installedSegment = setup.entrySegment;
  installedOffset = setup.entryOffset;
}

// Does nothing when no firmware is installed, so the first install can call it too.
void removePxeFirmware() {
  std::lock_guard<std::mutex> lock(installedMutex);
  if (!installed) return;
  dos_sim::clearFarCallHandler(installedSegment, installedOffset);
  installed.reset();
}

// The log belongs to the installed Firmware: removing or replacing it makes the earlier calls
// unavailable here. Locks `installedMutex` first and the Firmware's own mutex second; keep that
// order in new code to avoid a deadlock.
std::vector<PxeCall> pxeCalls() {
  std::lock_guard<std::mutex> lock(installedMutex);
  return installed ? installed->calls() : std::vector<PxeCall>{};
}

std::vector<MulticastRequest> multicastRequests() {
  std::lock_guard<std::mutex> lock(installedMutex);
  return installed ? installed->multicast() : std::vector<MulticastRequest>{};
}

}  // namespace pxe_sim
