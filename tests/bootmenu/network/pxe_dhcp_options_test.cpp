// The option walk of the DHCP reply and the PXE multicast values, above all
// on replies whose options end early or claim more than they hold.
#include "bootmenu/pxe_dhcp_options.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// A reply of `size` bytes whose options (after the cookie) are `options`.
std::vector<uint8_t> replyWith(const std::vector<uint8_t>& options, size_t size = 552) {
  // The buffer is first made large enough for all options, so the copy below fits even when `size`
  // ends in the middle of them; the final resize then cuts them there. Options start at 240, so a
  // size of 244 keeps just four of their bytes.
  std::vector<uint8_t> reply(std::max(size, kDhcpOptionsOffset + options.size()), 0);
  // 2 is the BOOTP operation code of a reply; the four cookie bytes at 236 mark the options that
  // follow as DHCP.
  reply[0] = 2;
  const uint8_t cookie[4] = {0x63, 0x82, 0x53, 0x63};
  std::memcpy(&reply[236], cookie, 4);
  std::copy(options.begin(), options.end(), reply.begin() + kDhcpOptionsOffset);
  reply.resize(size);
  return reply;
}

const std::vector<uint8_t> kPxeClass = {60, 9, 'P', 'X', 'E', 'C', 'l', 'i', 'e', 'n', 't'};

std::vector<uint8_t> join(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(DhcpOptionWalk, FindsOptionsAndStopsWhereTheyEnd) {
  struct Case {
    const char* what;
    std::vector<uint8_t> options;
    size_t size;
    bool found;
    size_t length;
  };
  // With the options at 240, "data reaching exactly the end" takes 2 + 8 bytes and stops at 250,
  // the reply's size, so it is accepted. In the last case option 53 claims the 255 bytes from 242
  // to 496 and swallows the 43 as its data; what follows is zero pads up to the end.
  const Case cases[] = {
      {"plain", {53, 1, 5, 43, 2, 7, 7, 255}, 552, true, 2},
      {"after pads", {0, 0, 0, 43, 1, 9, 255}, 552, true, 1},
      {"after the end option", {255, 43, 1, 9}, 552, false, 0},
      {"length byte is the last received byte", {53, 1, 5, 43}, 244, false, 0},
      {"data beyond the received bytes", {43, 20, 1, 2, 3}, 250, false, 0},
      {"data reaching exactly the end", {43, 8, 1, 2, 3, 4, 5, 6, 7, 8}, 250, true, 8},
      {"reply shorter than the options' start", {43, 1, 1}, 200, false, 0},
      {"an earlier option claims the rest", {53, 255, 43, 1, 1}, 552, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> reply = replyWith(c.options, std::max<size_t>(c.size, 1));
    std::optional<dhcp_option> option = findDhcpOption(reply.data(), c.size, 43);
    // An ASSERT, because the length below is read through the optional and needs a value there.
    ASSERT_EQ(option.has_value(), c.found);
    if (c.found) {
      EXPECT_EQ(option->length, c.length);
    }
  }
}

TEST(DhcpOptionWalk, NeverLooksPast552Bytes) {
  // Pads up to offset 550, then an option whose data would lie past 552.
  std::vector<uint8_t> options(550 - kDhcpOptionsOffset, 0);
  // The code lands at 550 and the length at 551, so the data would start at 552. The reply is 600
  // bytes long and really holds them; only the fixed limit rules the option out.
  options.insert(options.end(), {43, 4, 1, 2, 3, 4});
  std::vector<uint8_t> reply = replyWith(options, 600);
  EXPECT_FALSE(findDhcpOption(reply.data(), reply.size(), 43));
}

TEST(PxeMulticastValues, ComeFromAPxeServersVendorOptions) {
  // The 18 bytes hold sub-options 1 (address), 2 (client port), 3 (server port) and 4 (open
  // timeout) and the end mark. Sub-option 5, the reopen delay, is left out, so that value has to
  // be 0 even for a PXE server.
  const std::vector<uint8_t> vendor = {43, 18, 1, 4, 224, 0, 1, 2, 2, 2, 0x06, 0xDE,
                                       3, 2, 0x06, 0xDF, 4, 1, 7, 255};
  struct Case {
    const char* what;
    std::vector<uint8_t> options;
    bool values;
  };
  // The class is compared by its first nine characters, so text after "PXEClient" does no harm,
  // while a shorter or missing class makes the vendor options count for nothing.
  const Case cases[] = {
      {"PXEClient", join(kPxeClass, vendor), true},
      {"PXEClient with architecture fields",
       join({60, 13, 'P', 'X', 'E', 'C', 'l', 'i', 'e', 'n', 't', ':', 'A', 'r', 'c'}, vendor), true},
      {"another vendor", join({60, 9, 'M', 'S', 'F', 'T', ' ', '5', '.', '0', 0}, vendor), false},
      {"class shorter than PXEClient", join({60, 3, 'P', 'X', 'E'}, vendor), false},
      {"no class", vendor, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> reply = replyWith(join(c.options, {255}));
    pxe_multicast_values values = readPxeMulticastValues(reply.data(), reply.size());
    const uint8_t address[4] = {224, 0, 1, 2};
    EXPECT_EQ(std::memcmp(&values.address, address, 4) == 0, c.values);
    EXPECT_EQ(values.clientPort, c.values ? 0xDE06 : 0);  // the bytes 06 DE as they stand
    EXPECT_EQ(values.serverPort, c.values ? 0xDF06 : 0);
    EXPECT_EQ(values.openTimeout, c.values ? 7 : 0);
    EXPECT_EQ(values.reopenDelay, 0);
  }
}

TEST(PxeMulticastValues, SubOptionOfAnotherLengthGivesZero) {
  struct Case {
    const char* what;
    std::vector<uint8_t> vendor;
    uint16_t clientPort;
    uint16_t reopenDelay;
  };
  // A port of the wrong length is skipped by its stated length and the walk goes on, so the delay
  // of 9 behind it is still found. Of two client ports the first wins: its bytes 00 01 read as
  // 0x0100. In the third case option 43 ends after 5, 1, 9, so the port bytes behind it are
  // outside the vendor data and must be ignored.
  const Case cases[] = {
      {"client port of length 4", {43, 9, 2, 4, 1, 2, 3, 4, 5, 1, 9}, 0, 9},
      {"first sub-option counts", {43, 8, 2, 2, 0, 1, 2, 2, 0, 2}, 0x0100, 0},
      {"sub-option overruns its option", {43, 3, 5, 1, 9, 2, 2, 0, 1}, 0, 9},
      {"sub-option claims more than its option", {43, 4, 5, 1, 9, 2, 9, 0, 1, 255}, 0, 9},
      {"length byte is the option's last byte", {43, 4, 5, 1, 9, 2, 0, 0}, 0, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> reply = replyWith(join(join(kPxeClass, c.vendor), {255}));
    pxe_multicast_values values = readPxeMulticastValues(reply.data(), reply.size());
    EXPECT_EQ(values.clientPort, c.clientPort);
    EXPECT_EQ(values.reopenDelay, c.reopenDelay);
  }
}

}  // namespace
