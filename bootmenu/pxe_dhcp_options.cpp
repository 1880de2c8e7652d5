/*
 * Walks the coded options of a DHCP reply and picks the PXE multicast values out of them. One
 * walker, findDhcpSubOption, serves both levels: findDhcpOption gives it the reply from byte 240
 * on, and readPxeMulticastValues gives it the data of option 43 once more. The results point into
 * the caller's bytes, so those must outlive them.
 */
#include "bootmenu/pxe_dhcp_options.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint8_t kPad = 0;
constexpr uint8_t kEnd = 255;
constexpr char kPxeVendorClass[] = "PXEClient";
constexpr size_t kPxeVendorClassLength = sizeof kPxeVendorClass - 1;

// Sub-options of the PXE vendor options.
constexpr uint8_t kMulticastAddress = 1;
constexpr uint8_t kClientPort = 2;
constexpr uint8_t kServerPort = 3;
constexpr uint8_t kOpenTimeout = 4;
constexpr uint8_t kReopenDelay = 5;

// The sub-option's data when it has exactly `length` bytes.
const uint8_t* exactly(const dhcp_option& vendor, uint8_t code, size_t length) {
  // The exact length is what lets the callers below copy a fixed 2 or 4 bytes without a check of
  // their own.
  std::optional<dhcp_option> found = findDhcpSubOption(vendor.data, vendor.length, code);
  return found && found->length == length ? found->data : nullptr;
}

}  // namespace

std::optional<dhcp_option> findDhcpSubOption(const uint8_t* options, size_t length, uint8_t code) {
  if (!options) return std::nullopt;
  size_t at = 0;
  while (at < length) {
    uint8_t here = options[at];
    if (here == kEnd) return std::nullopt;
    if (here == kPad) {
      ++at;
      continue;
    }
    if (length - at < 2) return std::nullopt;  // no room for the length byte
    size_t dataLength = options[at + 1];
    // At least 2 bytes are left here, so the subtraction cannot wrap. With length 10 and at 6, a
    // length byte of 3 exceeds the 2 bytes left and ends the walk.
    if (dataLength > length - at - 2) return std::nullopt;
    if (here == code) return dhcp_option{options + at + 2, dataLength};
    // Steps at least 2 and at most to length, so the loop always ends.
    at += 2 + dataLength;
  }
  return std::nullopt;
}

std::optional<dhcp_option> findDhcpOption(const uint8_t* reply, size_t size, uint8_t code) {
  size = std::min(size, kDhcpReplyKeptSize);
  // A reply of exactly 240 bytes has no options; below that, the subtraction in the next call
  // would wrap.
  if (!reply || size <= kDhcpOptionsOffset) return std::nullopt;
  return findDhcpSubOption(reply + kDhcpOptionsOffset, size - kDhcpOptionsOffset, code);
}

pxe_multicast_values readPxeMulticastValues(const uint8_t* reply, size_t size) {
  pxe_multicast_values values;
  std::optional<dhcp_option> vendorClass = findDhcpOption(reply, size, kDhcpOptionVendorClass);
  // Only a PXE server's vendor options are read; its class goes on with
  // architecture and interface fields ("PXEClient:Arch:..."), which count.
  if (!vendorClass || vendorClass->length < kPxeVendorClassLength ||
      std::memcmp(vendorClass->data, kPxeVendorClass, kPxeVendorClassLength) != 0)
    return values;
  std::optional<dhcp_option> vendor = findDhcpOption(reply, size, kDhcpOptionVendorOptions);
  if (!vendor) return values;
  // Copied bytewise, since option data may lie at an odd address and must keep its order.
  if (const uint8_t* data = exactly(*vendor, kMulticastAddress, 4)) std::memcpy(&values.address, data, 4);
  if (const uint8_t* data = exactly(*vendor, kClientPort, 2)) std::memcpy(&values.clientPort, data, 2);
  if (const uint8_t* data = exactly(*vendor, kServerPort, 2)) std::memcpy(&values.serverPort, data, 2);
  if (const uint8_t* data = exactly(*vendor, kOpenTimeout, 1)) values.openTimeout = *data;
  if (const uint8_t* data = exactly(*vendor, kReopenDelay, 1)) values.reopenDelay = *data;
  return values;
}
