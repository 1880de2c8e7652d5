// Reading a file by TFTP through the simulated firmware's TFTP_READ_FILE,
// as the boot menu asks for it, against the tftp-hpa client fetching the
// same file from the same tftpd-hpa on loopback, timed in one loop
// (bench/common/paired_timing.h). The client's time is its whole process:
// started, the file fetched and written, ended.
//
// Everything stays on 127.0.0.1, and each benchmark runs a fixed number of
// iterations.
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "bench/common/paired_timing.h"
#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"
#include "platform/pxe/control/pxe_control.h"
#include "tests/fixtures/tftp/tftp_server.h"

extern char** environ;

namespace {

constexpr uint32_t kBlockAddress = 0x0F000;   // segment 0F00h
constexpr uint32_t kBufferAddress = 0x10000;  // 1 MiB fits up to the top of the simulated memory
constexpr char kClient[] = "/usr/bin/tftp";

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(13);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

struct Files {
  Files() {
    for (std::size_t size : {std::size_t(64) << 10, std::size_t(1) << 20}) {
      std::string name = "file" + std::to_string(size) + ".bin";
      server.putFile(name, RandomBytes(size));
    }
    char pattern[] = "/tmp/velmora-tftp-bench-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    clientFolder = pattern;
  }
  ~Files() {
    std::string command = "rm -rf '" + clientFolder + "'";
    if (std::system(command.c_str()) != 0) {
      // A leftover folder under /tmp harms nothing.
    }
  }
  velmora_test::TftpServer server;
  std::string clientFolder;
};

Files& TheFiles() {
  static Files files;
  return files;
}

void WriteLong(std::vector<uint8_t>& block, std::size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// TFTP_READ_FILE of `name` into a buffer of `size` bytes; aborts unless
// the whole file arrived.
void ReadThroughFirmware(const std::string& name, uint32_t size, uint16_t port) {
  std::vector<uint8_t> block(158, 0);
  block[0] = 1;
  std::memcpy(&block[2], name.data(), name.size());
  WriteLong(block, 130, size);
  WriteLong(block, 134, kBufferAddress);
  WriteLong(block, 138, 0x0100007F);  // 127.0.0.1
  block[152] = static_cast<uint8_t>(port >> 8);
  block[153] = static_cast<uint8_t>(port);
  dos_sim::writeMemory(kBlockAddress, block.data(), block.size());
  __dpmi_regs regs{};
  pxe_sim::FirmwareSetup setup;
  regs.x.cs = setup.entrySegment;
  regs.x.ip = setup.entryOffset;
  uint16_t stack[3] = {pxe_sim::PxeOpTftpReadFile, 0, static_cast<uint16_t>(kBlockAddress >> 4)};
  __dpmi_simulate_real_mode_procedure_retf_stack(&regs, 3, stack);
  dos_sim::readMemory(kBlockAddress, block.data(), block.size());
  uint32_t received = block[130] | block[131] << 8 | block[132] << 16 | uint32_t(block[133]) << 24;
  if (regs.x.ax != 0 || block[0] != 0 || block[1] != 0 || received != size) std::abort();
}

void ReadWithClient(const std::string& name, uint32_t size, uint16_t port) {
  std::string local = TheFiles().clientFolder + "/" + name;
  std::string portText = std::to_string(port);
  const char* argv[] = {kClient, "-m", "binary", "127.0.0.1", portText.c_str(), "-c", "get",
                        name.c_str(), local.c_str(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, kClient, nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0)
    std::abort();
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) std::abort();
  struct stat info {};
  if (stat(local.c_str(), &info) != 0 || static_cast<uint32_t>(info.st_size) != size) std::abort();
  unlink(local.c_str());
}

void TftpRead(benchmark::State& state) {
  const uint32_t size = static_cast<uint32_t>(state.range(0));
  const std::string name = "file" + std::to_string(size) + ".bin";
  const uint16_t port = TheFiles().server.port();
  dos_sim::resetMachine();
  pxe_sim::FirmwareSetup setup;
  setup.tftpTimeoutMs = 10000;
  pxe_sim::installPxeFirmware(setup);
  velmora_bench::TimePaired(state, 1, [&] { ReadThroughFirmware(name, size, port); },
                            {{"tftp_hpa", [&] { ReadWithClient(name, size, port); }}});
  state.SetBytesProcessed(int64_t(state.iterations()) * size * 2);
}

}  // namespace

BENCHMARK(TftpRead)->Arg(64 << 10)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(TftpRead)->Arg(1 << 20)->Iterations(20)->Unit(benchmark::kMillisecond);
