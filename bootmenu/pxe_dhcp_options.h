// Reading the options of the boot's DHCP reply: the option coding of DHCP
// (0 a single pad byte, 255 the end, any other code followed by a length byte
// and that many bytes of data) and the PXE multicast values that the vendor
// options carry.
//
// Every read is bounded by the bytes the firmware actually delivered, and by
// the 552 bytes the menu keeps: a length byte near the end of the reply or a
// sub-option that claims more than its option holds ends the walk instead of
// reading past it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

// Bytes of the reply the menu keeps, and where its options start (after the
// 236 bytes of the BOOTP header and the 4-byte magic cookie).
constexpr size_t kDhcpReplyKeptSize = 552;
constexpr size_t kDhcpOptionsOffset = 240;

constexpr uint8_t kDhcpOptionVendorOptions = 43;
constexpr uint8_t kDhcpOptionVendorClass = 60;

struct dhcp_option {
  const uint8_t* data;
  size_t length;
};

// The first option `code` within `length` bytes of coded options; none when
// the options end, or run out, before it. An option whose data would reach
// beyond the bytes counts as running out.
std::optional<dhcp_option> findDhcpSubOption(const uint8_t* options, size_t length, uint8_t code);

// The same over the options of a reply of `size` received bytes.
std::optional<dhcp_option> findDhcpOption(const uint8_t* reply, size_t size, uint8_t code);

// The MTFTP values a PXE server hands out in its vendor options, when the
// reply's vendor class begins with "PXEClient". Addresses and ports are the
// reply's bytes as they stand (network order); the two timeouts are single
// bytes widened. Each value is 0 unless its sub-option has exactly its length.
struct pxe_multicast_values {
  uint32_t address = 0;
  uint16_t clientPort = 0;
  uint16_t serverPort = 0;
  uint16_t openTimeout = 0;
  uint16_t reopenDelay = 0;
};

pxe_multicast_values readPxeMulticastValues(const uint8_t* reply, size_t size);
