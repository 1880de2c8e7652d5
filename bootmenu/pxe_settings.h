// PxeSettings: the TFTP parameters a menu file may give in its `special`
// element, used in place of the boot's DHCP reply for the per-machine file.
//
//   <special server="10.0.0.1" serverport="56838"/>
//
// Addresses are stored in network byte order (first number first). The four
// numbers are kept in the machine's order and handed to the firmware as they
// stand; the firmware reads its port fields in network order, so a menu file
// that means port 1758 (06DEh) writes 56838 (DE06h).
#pragma once

#include <cstdint>
#include <string>

class XmlNode;

struct PxeSettings {
  uint32_t serverAddress = 0;
  uint32_t gatewayAddress = 0;
  uint32_t multicastAddress = 0;
  uint16_t clientPort = 0;
  uint16_t serverPort = 0;
  uint16_t openTimeout = 0;
  uint16_t reopenDelay = 0;

  PxeSettings() = default;
  // From the attributes "server", "gateway", "multicast" (dotted addresses)
  // and "clientport", "serverport", "opentimeout", "reopendelay" (unsigned
  // decimal, low 16 bits kept). What is absent or malformed is 0.
  explicit PxeSettings(const XmlNode& special);
};

// A dotted address of exactly four numbers, each read as C reads an integer
// with its base prefix (decimal, 0x hexadecimal, 0 octal), of which the low
// 8 bits count: "0x7f.0.0.01" is 127.0.0.1, "300.1.1.1" is 44.1.1.1. Returns
// the address in network byte order; 0.0.0.0 unless four numbers are read.
uint32_t parsePxeAddress(const std::string& text);
