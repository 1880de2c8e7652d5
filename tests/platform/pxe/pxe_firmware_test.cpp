// The simulated PXE boot ROM: its structure in memory, GET_CACHED_INFO in
// each mode, and TFTP_READ_FILE against a real TFTP server on loopback.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dpmi.h"
#include "platform/pxe/control/pxe_control.h"
#include "tests/fixtures/tftp/tftp_server.h"

namespace {

using namespace pxe_sim;

// On a 16-byte boundary, since call() hands over the segment with offset 0.
constexpr uint32_t BlockAddress = 0x20000;   // segment 2000h
// The largest buffer used here, 40000h bytes, ends at 70000h and stays clear of the parameter
// block below it.
constexpr uint32_t BufferAddress = 0x30000;

// The two places a PXE call answers in: the AX register, and the status word at the start of the
// parameter block.
struct Answer {
  uint16_t ax;
  uint16_t status;
};

// Calls the simulated ROM as a real-mode program would, through its entry point with a parameter
// block in DOS memory. SetUp() only resets the machine and prepares the setup; a test changes what
// it needs and then installs the firmware itself, because the settings are handed over by that
// call.
class PxeFirmwareTest : public ::testing::Test {
protected:
  void SetUp() override {
    dos_sim::resetMachine();
    DhcpReplySpec spec;
    spec.clientMac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
    spec.serverAddress = {127, 0, 0, 1};
    setup.reply = buildDhcpReply(spec);
  }

  // Copies the block into DOS memory, makes the far call and copies the block back over the
  // caller's vector, so results are read from the same vector. The block needs at least the two
  // bytes of the status word.
  Answer call(uint16_t opcode, std::vector<uint8_t>& block) {
    dos_sim::writeMemory(BlockAddress, block.data(), block.size());
    __dpmi_regs regs{};
    regs.x.cs = setup.entrySegment;
    regs.x.ip = setup.entryOffset;
    // Opcode, then offset and segment of the block, the order in which the PXE entry point finds
    // them on the stack.
    uint16_t stack[3] = {opcode, 0, static_cast<uint16_t>(BlockAddress >> 4)};
    EXPECT_EQ(__dpmi_simulate_real_mode_procedure_retf_stack(&regs, 3, stack), 0);
    dos_sim::readMemory(BlockAddress, block.data(), block.size());
    return {regs.x.ax, static_cast<uint16_t>(block[0] | block[1] << 8)};
  }

  static void putLong(std::vector<uint8_t>& block, size_t at, uint32_t value) {
    // Lowest byte first, as the real-mode structures hold their numbers.
    for (int i = 0; i < 4; ++i) block[at + i] = static_cast<uint8_t>(value >> (8 * i));
  }
  static uint32_t getLong(const std::vector<uint8_t>& block, size_t at) {
    // The top byte is widened before the shift: as an int, a value from 80h up would run into the
    // sign bit.
    return block[at] | block[at + 1] << 8 | block[at + 2] << 16 | uint32_t(block[at + 3]) << 24;
  }

  // A TFTP_READ_FILE block for `name` from 127.0.0.1, port as the block holds it.
  static std::vector<uint8_t> readBlock(const std::string& name, uint32_t size, uint16_t port,
                                        uint32_t server = 0x0100007F) {
    std::vector<uint8_t> block(158, 0);
    // The status starts out non-zero, so a 0 seen afterwards was written by the call.
    block[0] = 1;
    // The name field is bytes 2 to 129. A name of 128 characters fills it and leaves no
    // terminating zero, which one of the cases below wants.
    std::memcpy(&block[2], name.data(), std::min<size_t>(name.size(), 128));
    putLong(block, 130, size);
    putLong(block, 134, BufferAddress);
    putLong(block, 138, server);
    // The port goes in with its high byte first, unlike the other numbers. Tests that pass 0 reach
    // the server mapped for port 69.
    block[152] = static_cast<uint8_t>(port >> 8);
    block[153] = static_cast<uint8_t>(port);
    return block;
  }

  std::string received(size_t length) {
    std::string bytes(length, '\0');
    dos_sim::readMemory(BufferAddress, bytes.data(), length);
    return bytes;
  }

  FirmwareSetup setup;
};

TEST_F(PxeFirmwareTest, StructureAddsUpAndDecoyDoesNot) {
  setup.decoyAddress = 0x9B000;
  installPxeFirmware(setup);
  for (uint32_t address : {setup.structureAddress, *setup.decoyAddress}) {
    uint8_t bytes[0x58];
    ASSERT_TRUE(dos_sim::readMemory(address, bytes, sizeof bytes));
    EXPECT_EQ(std::memcmp(bytes, "!PXE", 4), 0);
    ASSERT_EQ(bytes[4], sizeof bytes);
    // The sum starts as a uint8_t and so wraps at 256. In the real structure all 88 bytes add up
    // to 0, in the decoy they do not; signature, length and entry point are alike in both, so only
    // the sum tells them apart.
    uint8_t sum = std::accumulate(bytes, bytes + sizeof bytes, uint8_t{0});
    EXPECT_EQ(sum == 0, address == setup.structureAddress);
    EXPECT_EQ(bytes[16] | bytes[17] << 8, setup.entryOffset);
    EXPECT_EQ(bytes[18] | bytes[19] << 8, setup.entrySegment);
  }
}

TEST_F(PxeFirmwareTest, CachedInfoAnswersAsTheModeSays) {
  struct Case {
    CachedInfoMode mode;
    // The reply size the firmware claims. Unset, it is the true size of the reply, 300 bytes here;
    // a set value may lie above or below that.
    std::optional<uint16_t> reported;
    uint16_t ax;
    bool statusZero;
    uint16_t size;
  };
  const Case cases[] = {
      {CachedInfoMode::Answers, std::nullopt, 0, true, 300},
      {CachedInfoMode::Answers, 1000, 0, true, 1000},
      {CachedInfoMode::Answers, 250, 0, true, 250},
      {CachedInfoMode::Refused, std::nullopt, 1, false, 0},
      {CachedInfoMode::StatusFails, std::nullopt, 0, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // Run again for each case, so that every firmware is installed on a freshly reset machine.
    SetUp();
    setup.cachedInfo = c.mode;
    setup.reportedReplySize = c.reported;
    installPxeFirmware(setup);
    std::vector<uint8_t> block(12, 0);
    block[0] = 1;
    // Packet type 3 asks for the boot server's reply.
    block[2] = 3;
    Answer answer = call(PxeOpGetCachedInfo, block);
    EXPECT_EQ(answer.ax, c.ax);
    EXPECT_EQ(answer.status == 0, c.statusZero);
    // After a failure the size and address fields mean nothing, so they are not looked at.
    if (!c.statusZero) continue;
    EXPECT_EQ(block[4] | block[5] << 8, c.size);
    // The block gives the copy as offset at 6 and segment at 8; segment * 16 + offset is its
    // linear address.
    uint32_t copy = (block[8] | block[9] << 8) * 16u + (block[6] | block[7] << 8);
    uint8_t mac[6];
    // The client's hardware address stands at offset 28 of a BOOTP packet; bytes 1 and 5 are
    // compared with the MAC address from SetUp().
    dos_sim::readMemory(copy + 28, mac, 6);
    EXPECT_EQ(mac[1], 0x1a);
    EXPECT_EQ(mac[5], 0x5e);
  }
}

TEST_F(PxeFirmwareTest, CachedInfoKeepsOnlyTheBootServersReply) {
  installPxeFirmware(setup);
  std::vector<uint8_t> block(12, 0);
  // Type 2 is the DHCP acknowledgement, which the firmware does not hold.
  block[2] = 2;
  Answer answer = call(PxeOpGetCachedInfo, block);
  EXPECT_EQ(answer.ax, 1);
  EXPECT_EQ(answer.status, PxeStatusUnsupported);
}

TEST_F(PxeFirmwareTest, ReplyCarriesTheVendorOptions) {
  DhcpReplySpec spec;
  spec.vendorClass = std::vector<uint8_t>{'P', 'X', 'E', 'C', 'l', 'i', 'e', 'n', 't'};
  // An option's length is one byte, so 300 bytes have to go out as 255 and 45 under the same
  // option number.
  spec.vendorOptions = std::vector<uint8_t>(300, 0);  // split over two options
  std::vector<uint8_t> reply = buildDhcpReply(spec);
  std::vector<std::pair<uint8_t, uint8_t>> options;
  // Options start after the 236 fixed bytes and the 4-byte cookie. Each step skips number, length
  // and data; the end mark 255 has no length byte, so it is tested before one is read.
  for (size_t at = 240; at < reply.size() && reply[at] != 255; at += 2 + reply[at + 1])
    options.emplace_back(reply[at], reply[at + 1]);
  const std::vector<std::pair<uint8_t, uint8_t>> expected = {{53, 1}, {60, 9}, {43, 255}, {43, 45}};
  EXPECT_EQ(options, expected);
  // Operation 2 marks a reply.
  EXPECT_EQ(reply[0], 2);
}

class PxeFirmwareTftpTest : public PxeFirmwareTest {
protected:
  void SetUp() override {
    PxeFirmwareTest::SetUp();
    // The firmware sends what is meant for port 69 to the port the test server really has. The map
    // must be filled before the install below.
    setup.serverPortMap[69] = server.port();
    setup.tftpTimeoutMs = 1500;
    installPxeFirmware(setup);
  }
  // As a member it exists before SetUp() asks for its port and until the test is over.
  velmora_test::TftpServer server;
};

TEST_F(PxeFirmwareTftpTest, ReadsTheWholeFileAndReportsItsSize) {
  std::string content(1300, 'x');  // three TFTP blocks
  // The letters repeat every 26 bytes and 512 is no multiple of 26, so a block of that size in the
  // wrong place would show.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>('a' + i % 26);
  server.putFile("menu.cfg", content);
  std::vector<uint8_t> block = readBlock("menu.cfg", 4096, 0);
  Answer answer = call(PxeOpTftpReadFile, block);
  EXPECT_EQ(answer.ax, 0);
  EXPECT_EQ(answer.status, 0);
  // The size field goes in as the buffer's 4096 bytes and comes back as the file's 1300.
  EXPECT_EQ(getLong(block, 130), content.size());
  EXPECT_EQ(received(content.size()), content);
}

TEST_F(PxeFirmwareTftpTest, FailuresLeaveANonZeroStatus) {
  server.putFile("empty.cfg", "");
  server.putFile("big.cfg", std::string(1025, 'b'));
  server.putFile("fits.cfg", std::string(1024, 'f'));
  struct Case {
    const char* name;
    std::vector<uint8_t> block;
    // FFFFh stands for any non-zero status, where the exact one is not fixed.
    uint16_t status;
    int64_t size;  // -1: a failure, the field keeps the size asked for
  };
  const uint16_t unusedPort = 9;  // mapped nowhere: nothing listens there
  const Case cases[] = {
      {"empty file", readBlock("empty.cfg", 1024, 0), 0, 0},
      {"exactly the buffer", readBlock("fits.cfg", 1024, 0), 0, 1024},
      {"missing file", readBlock("absent.cfg", 1024, 0), PxeStatusTftpFileNotFound, -1},
      {"larger than the buffer", readBlock("big.cfg", 1024, 0), PxeStatusBufferTooSmall, -1},
      {"nothing listens", readBlock("fits.cfg", 1024, unusedPort), 0xFFFF, -1},
      {"off the simulated network", readBlock("fits.cfg", 1024, 0, 0x0100000A),
       PxeStatusTftpCannotOpenConnection, -1},
      {"name without terminator", readBlock(std::string(128, 'n'), 1024, 0), PxeStatusTftpFileNotFound, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> block = c.block;
    Answer answer = call(PxeOpTftpReadFile, block);
    if (c.status == 0xFFFF) {
      EXPECT_NE(answer.status, 0);
    } else {
      EXPECT_EQ(answer.status, c.status);
    }
    EXPECT_EQ(answer.ax, c.status == 0 ? 0 : 1);
    EXPECT_EQ(getLong(block, 130), c.size < 0 ? 1024u : uint32_t(c.size));
  }
  // Failed calls are recorded like successful ones, one for each case.
  EXPECT_EQ(pxeCalls().size(), std::size(cases));
}

// A read given no time limit still ends: against a server that takes the
// request and never answers, it fails instead of waiting for ever.
TEST_F(PxeFirmwareTest, AReadWithoutATimeLimitFromASilentServerEnds) {
  const int silent = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(silent, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free one, which getsockname() then tells. Being bound, the
  // socket takes the request in silence; a closed port could be reported as unreachable and end
  // the read early.
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  setup.serverPortMap[69] = ntohs(address.sin_port);
  setup.tftpTimeoutMs = 0;
  installPxeFirmware(setup);

  std::vector<uint8_t> block = readBlock("menu.cfg", 1024, 0);
  Answer answer = call(PxeOpTftpReadFile, block);
  EXPECT_EQ(answer.ax, 1);
  EXPECT_NE(answer.status, 0);
  close(silent);
}

TEST_F(PxeFirmwareTftpTest, EmptyFileIsToldApartFromAMissingOneByContent) {
  // The buffer holds a marker: an empty file leaves it (no byte arrives) and
  // reports size 0 with success; a missing one fails.
  server.putFile("empty.cfg", "");
  for (const char* name : {"empty.cfg", "absent.cfg"}) {
    SCOPED_TRACE(name);
    dos_sim::writeMemory(BufferAddress, "MARK", 4);
    std::vector<uint8_t> block = readBlock(name, 64, 0);
    Answer answer = call(PxeOpTftpReadFile, block);
    // Holds for both names, so the buffer alone cannot tell an empty file from a missing one; the
    // status must.
    EXPECT_EQ(received(4), "MARK");
    EXPECT_EQ(answer.status == 0, std::string(name) == "empty.cfg");
  }
}

TEST_F(PxeFirmwareTftpTest, MulticastRequestIsRecordedAndServedByUnicast) {
  server.putFile("m.cfg", "multi");
  std::vector<uint8_t> block = readBlock("m.cfg", 64, 0);
  putLong(block, 146, 0x010000E0);  // 224.0.0.1
  // The client port, high byte first: 06DEh is 1758.
  block[150] = 0x06;
  block[151] = 0xDE;
  Answer answer = call(PxeOpTftpReadFile, block);
  EXPECT_EQ(answer.status, 0);
  // The ordinary test server sent the file; the multicast address was only noted.
  EXPECT_EQ(received(5), "multi");
  std::vector<MulticastRequest> requests = multicastRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].file, "m.cfg");
  EXPECT_EQ(requests[0].multicastAddress, (Ipv4Address{224, 0, 0, 1}));
  EXPECT_EQ(requests[0].clientPort, 1758);
}

TEST_F(PxeFirmwareTftpTest, EveryCallIsInTheTrace) {
  server.putFile("a.cfg", "a");
  std::vector<uint8_t> block = readBlock("a.cfg", 16, 0);
  call(PxeOpTftpReadFile, block);
  std::vector<uint8_t> info(12, 0);
  info[2] = 3;
  call(PxeOpGetCachedInfo, info);
  std::vector<std::string> calls;
  for (const dos_sim::TraceEntry& entry : dos_sim::trace())
    if (entry.call.rfind("pxe ", 0) == 0) calls.push_back(entry.call);
  EXPECT_EQ(calls, (std::vector<std::string>{"pxe TFTP_READ_FILE", "pxe GET_CACHED_INFO"}));
}

TEST_F(PxeFirmwareTftpTest, FilesArriveWholeInLargeBlocks) {
  // Around the block size a loopback path carries: a last block that is
  // short, one that is empty, and several blocks.
  for (size_t size : {65463u, 65464u, 65465u, 3u * 65464u + 7u}) {
    SCOPED_TRACE(size);
    std::string content(size, '\0');
    // The quotient shifts the pattern every 251 bytes, so it does not simply repeat every 256 and
    // misplaced data is noticed.
    for (size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + i / 251);
    server.putFile("large.bin", content);
    std::vector<uint8_t> block = readBlock("large.bin", 0x40000, 0);
    Answer answer = call(PxeOpTftpReadFile, block);
    EXPECT_EQ(answer.status, 0);
    EXPECT_EQ(getLong(block, 130), size);
    // Compared as a bool, so a mismatch does not print some hundred thousand bytes.
    EXPECT_TRUE(received(size) == content);
  }
}

// A server that records the first request it gets and answers that there
// is no such file.
class RequestRecorder {
public:
  // The socket is bound before the thread starts, so the port is known when the constructor
  // returns and an early request waits in the socket.
  RequestRecorder() {
    socket_ = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // Three seconds without a request end the thread; otherwise the join in the destructor could
    // wait for ever.
    timeval wait{3, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      char packet[1024];
      sockaddr_in from{};
      socklen_t fromLength = sizeof from;
      ssize_t got = recvfrom(socket_, packet, sizeof packet, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
      if (got <= 0) return;
      request_.assign(packet, static_cast<size_t>(got));
      // Opcode 5 is a TFTP error and code 1 is file not found. sizeof counts the literal's closing
      // zero, which the message needs as its end.
      static const char missing[] = "\0\5\0\1File not found";
      sendto(socket_, missing, sizeof missing, 0, reinterpret_cast<sockaddr*>(&from), fromLength);
    });
  }
  ~RequestRecorder() {
    // Joined before the socket is closed, as the thread may still be using it.
    if (thread_.joinable()) thread_.join();
    close(socket_);
  }
  uint16_t port() const { return port_; }
  // The request's fields after the opcode: name, mode, then option names
  // and values.
  std::vector<std::string> fields() {
    // Waits until the thread is done with request_, which is why no lock is needed. A request that
    // never came gives an empty list.
    if (thread_.joinable()) thread_.join();
    std::vector<std::string> out;
    // Skips the two-byte opcode.
    size_t at = 2;
    while (at < request_.size()) {
      size_t end = request_.find('\0', at);
      // A last field without a closing zero is taken up to the end of the packet.
      if (end == std::string::npos) end = request_.size();
      out.push_back(request_.substr(at, end - at));
      at = end + 1;
    }
    return out;
  }

private:
  int socket_ = -1;
  uint16_t port_ = 0;
  std::thread thread_;
  std::string request_;
};

TEST_F(PxeFirmwareTest, ReadAsksForTheLargestBlockThePathCarries) {
  RequestRecorder recorder;
  setup.serverPortMap[69] = recorder.port();
  setup.tftpTimeoutMs = 1500;
  installPxeFirmware(setup);
  std::vector<uint8_t> block = readBlock("menu.cfg", 4096, 0);
  Answer answer = call(PxeOpTftpReadFile, block);
  // The recorder's error answer ends the read, so one request is the whole exchange.
  EXPECT_EQ(answer.status, PxeStatusTftpFileNotFound);
  std::vector<std::string> fields = recorder.fields();
  ASSERT_GE(fields.size(), 2u);
  EXPECT_EQ(fields[0], "menu.cfg");
  EXPECT_EQ(fields[1], "octet");
  auto option = std::find(fields.begin(), fields.end(), "blksize");
  ASSERT_NE(option, fields.end());
  ASSERT_NE(option + 1, fields.end());
  // Loopback's MTU less the IP, UDP and TFTP headers, at most TFTP's
  // largest block.
  const long size = std::stol(*(option + 1));
  // 1468 is what an Ethernet MTU of 1500 leaves after 20, 8 and 4 bytes of headers; only a larger
  // size shows that the path's own MTU was used.
  EXPECT_GT(size, 1468);
  EXPECT_LE(size, 65464);
}

}  // namespace
