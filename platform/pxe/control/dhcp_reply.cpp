// The DHCP reply a scenario describes, laid out as BOOTP sends it.
#include <algorithm>

#include "platform/pxe/control/pxe_control.h"

namespace pxe_sim {

namespace {

constexpr size_t OptionsOffset = 236;  // the magic cookie, then the options
constexpr size_t MinimalBootpSize = 300;
constexpr uint8_t MagicCookie[4] = {0x63, 0x82, 0x53, 0x63};
constexpr uint8_t OptionMessageType = 53;
constexpr uint8_t DhcpAck = 5;
constexpr uint8_t OptionVendorOptions = 43;
constexpr uint8_t OptionVendorClass = 60;
constexpr uint8_t OptionEnd = 255;

// An option's data longer than its length byte can say is split over
// several options of the same code, as DHCP allows for long options.
void appendOption(std::vector<uint8_t>& reply, uint8_t code, const std::vector<uint8_t>& data) {
  size_t at = 0;
  do {
    size_t length = std::min<size_t>(255, data.size() - at);
    reply.push_back(code);
    reply.push_back(static_cast<uint8_t>(length));
    reply.insert(reply.end(), data.begin() + at, data.begin() + at + length);
    at += length;
  } while (at < data.size());
}

}  // namespace

std::vector<uint8_t> buildDhcpReply(const DhcpReplySpec& spec) {
  std::vector<uint8_t> reply(OptionsOffset, 0);
  reply[0] = 2;  // BOOTREPLY
  reply[1] = 1;  // Ethernet
  reply[2] = 6;  // hardware address length
  std::copy(spec.serverAddress.begin(), spec.serverAddress.end(), reply.begin() + 20);
  std::copy(spec.gatewayAddress.begin(), spec.gatewayAddress.end(), reply.begin() + 24);
  std::copy(spec.clientMac.begin(), spec.clientMac.end(), reply.begin() + 28);
  reply.insert(reply.end(), std::begin(MagicCookie), std::end(MagicCookie));
  reply.insert(reply.end(), {OptionMessageType, 1, DhcpAck});
  if (spec.vendorClass) appendOption(reply, OptionVendorClass, *spec.vendorClass);
  if (spec.vendorOptions) appendOption(reply, OptionVendorOptions, *spec.vendorOptions);
  reply.push_back(OptionEnd);
  if (reply.size() < MinimalBootpSize) reply.resize(MinimalBootpSize, 0);
  return reply;
}

}  // namespace pxe_sim
