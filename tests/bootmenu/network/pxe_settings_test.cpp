// The `special` element's TFTP settings.
#include "bootmenu/pxe_settings.h"

#include <gtest/gtest.h>

#include <cstring>

#include "core/xml/xml_node.h"

namespace {

// Checks how dotted addresses and a `special` element's attributes become PXE settings, first
// through the address parser alone, then through whole elements with malformed, oversized or
// absent values. Addresses are compared as bytes in memory order, so expectations read left to
// right like the dotted text.
std::array<uint8_t, 4> bytes(uint32_t address) {
  std::array<uint8_t, 4> out;
  std::memcpy(out.data(), &address, 4);
  return out;
}

TEST(PxeSettingsAddress, ReadsFourNumbersWithTheirBasePrefix) {
  struct Case {
    const char* text;
    std::array<uint8_t, 4> address;
  };
  // Each number keeps its low 8 bits: 300 gives 44, -1 gives 255. A leading 0 means octal, so 010
  // is 8. Text after the fourth number is ignored, but fewer than four numbers zero the whole
  // address.
  const Case cases[] = {
      {"127.0.0.1", {127, 0, 0, 1}},
      {"0x7f.0.0.01", {127, 0, 0, 1}},
      {"300.1.1.1", {44, 1, 1, 1}},
      {"010.0.0.0x10", {8, 0, 0, 16}},
      {"-1.0.0.1", {255, 0, 0, 1}},
      {"10.0.0.5 trailing", {10, 0, 0, 5}},
      {"10.0.0", {0, 0, 0, 0}},
      {"10.0..5", {0, 0, 0, 0}},
      {"", {0, 0, 0, 0}},
      {"host.example", {0, 0, 0, 0}},
      {"99999999999999999999999.1.1.1", {255, 1, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(bytes(parsePxeAddress(c.text)), c.address) << c.text;
}

TEST(PxeSettingsElement, TakesWhatIsGivenAndZeroForTheRest) {
  XmlNode special("special");
  special.Attributes["server"] = u"0x7f.0.0.01";
  special.Attributes["serverport"] = u"56838";
  special.Attributes["clientport"] = u"70000";  // low 16 bits: 4464
  special.Attributes["gateway"] = u"1.2.3";
  PxeSettings settings(special);
  EXPECT_EQ(bytes(settings.serverAddress), (std::array<uint8_t, 4>{127, 0, 0, 1}));
  EXPECT_EQ(settings.gatewayAddress, 0u);
  EXPECT_EQ(settings.multicastAddress, 0u);
  uint8_t port[2];
  std::memcpy(port, &settings.serverPort, 2);
  // 56838 is 0xDE06, expected in memory low byte first.
  EXPECT_EQ(port[0], 0x06);
  EXPECT_EQ(port[1], 0xDE);
  EXPECT_EQ(settings.clientPort, 70000 & 0xFFFF);
  EXPECT_EQ(settings.openTimeout, 0);
  EXPECT_EQ(settings.reopenDelay, 0);
}

TEST(PxeSettingsElement, OnlyServerLeavesEverythingElseZero) {
  XmlNode special("special");
  special.Attributes["server"] = u"10.1.2.3";
  PxeSettings settings(special);
  EXPECT_EQ(bytes(settings.serverAddress), (std::array<uint8_t, 4>{10, 1, 2, 3}));
  // OR-ing the fields lets one stray bit in either fail the check.
  EXPECT_EQ(settings.gatewayAddress | settings.multicastAddress, 0u);
  EXPECT_EQ(settings.clientPort | settings.serverPort | settings.openTimeout | settings.reopenDelay, 0);
}

}  // namespace
