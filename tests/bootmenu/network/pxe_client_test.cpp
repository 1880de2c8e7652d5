// PxeClient over the simulated boot ROM and a real TFTP server: finding the
// firmware, the cached reply, and file reads with each of their results.
#include "bootmenu/pxe_client.h"

#include <cstring>
#include <string>
#include <vector>

#include "bootmenu/pxe_settings.h"
#include "platform/dos/dpmi.h"
#include "tests/bootmenu/network/network_boot_fixture.h"

namespace {

using velmora_test::NetworkBootTest;

// Takes PxeClient through its stages: the scan of memory for the firmware's structure, the fetch
// of the cached reply, and the TFTP read through blocks of DOS memory. A read reports the stage
// that stopped it: no firmware gives PxeReadNoPxe, no reply PxeReadNoReply, and later trouble
// PxeReadFailed. Tests change `setup` or `reply`, boot so that the firmware is installed from
// them, and only then create a client. The simulator's call log, the paragraphs in use and a
// prefilled buffer show what a call left behind.
class PxeClientTest : public NetworkBootTest {};

TEST_F(PxeClientTest, WithoutFirmwareEveryReadSaysNoPxe) {
  boot(false);
  PxeClient pxe;
  EXPECT_FALSE(pxe.hasFirmware());
  EXPECT_EQ(pxe.getCachedInfo(), nullptr);
  char buffer[8] = "keep";
  EXPECT_EQ(pxe.readFile("bootwiz.cfg", buffer, sizeof buffer, nullptr), PxeReadNoPxe);
  EXPECT_EQ(pxe.call(0x71, 0x2000, 0), 1);
  EXPECT_STREQ(buffer, "keep");
}

TEST_F(PxeClientTest, ScanSkipsAStructureWhoseBytesDoNotAddUp) {
  setup.decoyAddress = 0x9B000;
  setup.entrySegment = 0x9D40;
  boot();
  // The decoy names the same entry point, so a client that took it would
  // work too; make the decoy name another one.
  uint8_t decoy[0x58];
  dos_sim::readMemory(0x9B000, decoy, sizeof decoy);
  decoy[18] = 0x77;
  decoy[5] = static_cast<uint8_t>(decoy[5] - 0x77 + 0x9D);  // still wrong by one
  dos_sim::writeMemory(0x9B000, decoy, sizeof decoy);
  PxeClient pxe;
  ASSERT_TRUE(pxe.hasFirmware());
  // hasFirmware() alone does not tell which structure was taken. A reply can only be fetched
  // through a working entry point, so this shows that the real one was used.
  EXPECT_NE(pxe.getCachedInfo(), nullptr);
}

// The scan copies the range in pieces: a structure on either side of a
// piece's edge and at the range's very last address is found; one just past
// the range is not.
TEST_F(PxeClientTest, ScanFindsTheStructureAnywhereInItsRangeOnly) {
  // At 0x9CFFC the four signature bytes end just below 0x9D000 and the rest of the structure lies
  // in the next piece. At 0x9FFFC only the signature lies below 0xA0000, so the range limits where
  // a structure starts and not where it ends.
  const struct {
    uint32_t address;
    bool found;
  } cases[] = {{0x9CFFC, true}, {0x9D000, true}, {0x9FFFC, true}, {0xA0000, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    setup.structureAddress = c.address;
    boot();
    PxeClient pxe;
    EXPECT_EQ(pxe.hasFirmware(), c.found);
  }
}

TEST_F(PxeClientTest, StructureOfLengthZeroIsNoFirmware) {
  boot();
  uint8_t length = 0;
  // The length byte follows the four signature bytes. A sum over zero bytes is zero and would pass
  // for a correct checksum, so a length of 0 has to be refused on its own account.
  dos_sim::writeMemory(setup.structureAddress + 4, &length, 1);
  PxeClient pxe;
  EXPECT_FALSE(pxe.hasFirmware());
}

TEST_F(PxeClientTest, CachedReplyIsFetchedOnceAndCutAt552) {
  setup.reportedReplySize = 1000;
  boot();
  PxeClient pxe;
  const uint8_t* first = pxe.getCachedInfo();
  ASSERT_NE(first, nullptr);
  // The firmware claims 1000 bytes, but the client keeps and reports no more than 552.
  EXPECT_EQ(pxe.cachedInfoSize(), 552u);
  EXPECT_EQ(first[28 + 5], 0x5e);
  // The second request returns the same pointer without another firmware call, so the first result
  // stays valid across it.
  EXPECT_EQ(pxe.getCachedInfo(), first);
  EXPECT_EQ(pxe_sim::pxeCalls().size(), 1u);
  EXPECT_EQ(dosParagraphsInUse(), 0u);
}

TEST_F(PxeClientTest, RefusedReplyLeavesNothingAndIsAskedForAgain) {
  for (pxe_sim::CachedInfoMode mode : {pxe_sim::CachedInfoMode::Refused, pxe_sim::CachedInfoMode::StatusFails}) {
    SCOPED_TRACE(static_cast<int>(mode));
    setup.cachedInfo = mode;
    boot();
    PxeClient pxe;
    // A failure is not remembered: each request asks the firmware again, hence two calls in the
    // log, which starts empty at every boot.
    EXPECT_EQ(pxe.getCachedInfo(), nullptr);
    EXPECT_EQ(pxe.getCachedInfo(), nullptr);
    EXPECT_EQ(pxe_sim::pxeCalls().size(), 2u);
    char buffer[8] = "keep";
    EXPECT_EQ(pxe.readFile("bootwiz.cfg", buffer, sizeof buffer, nullptr), PxeReadNoReply);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(dosParagraphsInUse(), 0u);
  }
}

TEST_F(PxeClientTest, ReadWritesOnlyTheReceivedBytes) {
  server.putFile("small.cfg", "abc");
  PxeClient pxe;
  char buffer[16];
  std::memset(buffer, '#', sizeof buffer);
  // A value that the read cannot produce here, so that 3 afterwards shows the count was really
  // written.
  uint32_t received = 99;
  ASSERT_EQ(pxe.readFile("small.cfg", buffer, sizeof buffer, nullptr, &received), PxeReadOk);
  EXPECT_EQ(received, 3u);
  // All 16 bytes are compared: three received and 13 untouched. readFile adds no NUL, so a caller
  // that wants a C string must provide the terminator itself.
  EXPECT_EQ(std::string(buffer, sizeof buffer), "abc#############");
  EXPECT_EQ(dosParagraphsInUse(), 0u);
}

TEST_F(PxeClientTest, FailedReadsLeaveTheDestinationAndNoMemory) {
  server.putFile("big.cfg", std::string(100, 'b'));
  struct Case {
    const char* what;
    std::string name;
    uint32_t size;
    bool firmwareAsked;
  };
  // The last column says whether the request gets as far as the firmware. A missing or oversized
  // file is noticed only there, while a name of 128 bytes or more and an impossible buffer size
  // are refused beforehand.
  const Case cases[] = {
      {"missing file", "absent.cfg", 64, true},
      {"file larger than the buffer", "big.cfg", 64, true},
      {"name of 128 bytes", std::string(128, 'n'), 64, false},
      {"name of 300 bytes", std::string(300, 'n'), 64, false},
      {"buffer of 0 bytes", "big.cfg", 0, false},
      {"buffer beyond conventional memory", "big.cfg", 0xFFFFFFF0u, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot();
    PxeClient pxe;
    // With the reply already fetched, a failure below belongs to the read itself.
    ASSERT_NE(pxe.getCachedInfo(), nullptr);
    char buffer[8] = "keep";
    EXPECT_EQ(pxe.readFile(c.name.c_str(), buffer, c.size, nullptr), PxeReadFailed);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(dosParagraphsInUse(), 0u);
    EXPECT_EQ(tftpRequests().size(), c.firmwareAsked ? 1u : 0u);
  }
}

// Takes all conventional memory the module could allocate but `leave`
// paragraphs; freed when the test's PC is reset.
void exhaustDosMemory(int leave) {
  int largest = 0;
  // 0x100000 paragraphs are 16 MiB, more than real-mode memory can hold, so the request must fail;
  // DPMI then reports the largest free block in `largest`.
  ASSERT_EQ(__dpmi_allocate_dos_memory(0x100000, &largest), -1);
  int selector = 0;
  if (largest > leave) {
    // A failed ASSERT here leaves only this helper, and the calling test goes on.
    ASSERT_NE(__dpmi_allocate_dos_memory(largest - leave, &selector), -1);
  }
}

TEST_F(PxeClientTest, NoMemoryForTheBlocksMeansNoCall) {
  server.putFile("f.cfg", "f");
  struct Case {
    const char* what;
    int leave;  // paragraphs left free
    bool replyFirst;
    int result;
  };
  // Four paragraphs are 64 bytes, exactly the receive buffer used below, so the other block the
  // read needs finds no room. With replyFirst unset, the reply's own block is the one that fails,
  // which gives the earlier result PxeReadNoReply.
  const Case cases[] = {
      {"no paragraph for the reply's block", 0, false, PxeReadNoReply},
      {"room for the receive buffer only", 4, true, PxeReadFailed},
      {"room for neither", 0, true, PxeReadFailed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    boot();
    PxeClient pxe;
    if (c.replyFirst) {
      ASSERT_NE(pxe.getCachedInfo(), nullptr);
    }
    size_t callsBefore = pxe_sim::pxeCalls().size();
    uint32_t inUse = dosParagraphsInUse();
    exhaustDosMemory(c.leave);
    uint32_t hogged = dosParagraphsInUse();
    char buffer[64] = "keep";
    EXPECT_EQ(pxe.readFile("f.cfg", buffer, sizeof buffer, nullptr), c.result);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(pxe_sim::pxeCalls().size(), callsBefore);
    // Compared with the count taken after the hogging, this shows that a receive buffer allocated
    // before the second block failed was given back.
    EXPECT_EQ(dosParagraphsInUse(), hogged);
    EXPECT_EQ(inUse, 0u);
  }
}

TEST_F(PxeClientTest, NameOf127BytesReachesTheServer) {
  // 123 letters and ".cfg" make 127 bytes, the longest name accepted; one more is refused in the
  // table of failed reads.
  std::string name(123, 'l');
  name += ".cfg";
  server.putFile(name, "long");
  PxeClient pxe;
  char buffer[8] = {};
  EXPECT_EQ(pxe.readFile(name.c_str(), buffer, sizeof buffer, nullptr), PxeReadOk);
  EXPECT_STREQ(buffer, "long");
}

TEST_F(PxeClientTest, UnreachableServerFails) {
  setup.serverPortMap.clear();  // port 69: nothing of ours listens there
  setup.serverPortMap[69] = 9;
  boot();
  PxeClient pxe;
  char buffer[8] = "keep";
  EXPECT_EQ(pxe.readFile("bootwiz.cfg", buffer, sizeof buffer, nullptr), PxeReadFailed);
  EXPECT_STREQ(buffer, "keep");
  EXPECT_EQ(dosParagraphsInUse(), 0u);
}

TEST_F(PxeClientTest, ReplysVendorOptionsGiveTheMulticastValues) {
  reply.vendorClass = std::vector<uint8_t>{'P', 'X', 'E', 'C', 'l', 'i', 'e', 'n', 't', ':', 'A'};
  reply.vendorOptions = std::vector<uint8_t>{1, 4, 224, 1, 2, 3, 2, 2, 0x06, 0xDE, 3, 2, 0, 69, 255};
  setup.serverPortMap[69] = server.port();
  boot();
  server.putFile("m.cfg", "m");
  PxeClient pxe;
  char buffer[4] = {};
  ASSERT_EQ(pxe.readFile("m.cfg", buffer, sizeof buffer, nullptr), PxeReadOk);
  std::vector<pxe_sim::MulticastRequest> requests = pxe_sim::multicastRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].multicastAddress, (pxe_sim::Ipv4Address{224, 1, 2, 3}));
  EXPECT_EQ(requests[0].clientPort, 1758);
  EXPECT_EQ(requests[0].serverPort, 69);
}

TEST_F(PxeClientTest, SettingsNameTheServerAndPortAsTheyStand) {
  setup.serverPortMap.clear();
  setup.serverPortMap[1758] = server.port();
  boot();
  server.putFile("s.cfg", "settings");
  PxeSettings settings;
  const uint8_t loopback[4] = {127, 0, 0, 1};
  // The address is copied as raw bytes, already in network order, so no conversion may be applied
  // to it.
  std::memcpy(&settings.serverAddress, loopback, 4);
  settings.serverPort = 56838;  // the bytes 06 DE: port 1758 in network order
  PxeClient pxe;
  char buffer[16] = {};
  ASSERT_EQ(pxe.readFile("s.cfg", buffer, sizeof buffer, &settings), PxeReadOk);
  EXPECT_STREQ(buffer, "settings");
  // Without the settings the reply's server is asked on port 69, which is
  // not mapped now.
  EXPECT_EQ(pxe.readFile("s.cfg", buffer, sizeof buffer, nullptr), PxeReadFailed);
}

}  // namespace
