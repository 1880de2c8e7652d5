/*
 * Turns the attributes of a menu file's element into a PxeSettings: parsePxeAddress reads the
 * addresses, and casts narrow the other values to their low 16 bits.
 */
#include "bootmenu/pxe_settings.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "core/xml/xml_node.h"

uint32_t parsePxeAddress(const std::string& text) {
  uint8_t bytes[4] = {};
  const char* at = text.c_str();
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (*at != '.') return 0;
      ++at;
    }
    char* end = nullptr;
    errno = 0;
    long long number = std::strtoll(at, &end, 0);
    // No digits were read, as at the second dot of "10..0.1", so the whole address becomes 0.
    if (end == at) return 0;
    bytes[i] = static_cast<uint8_t>(static_cast<unsigned long long>(number) & 0xFF);
    at = end;
  }
  uint32_t address = 0;
  // Copying the bytes puts the first number at the lowest address, which is network order whatever
  // the machine's own.
  std::memcpy(&address, bytes, 4);
  return address;
}

PxeSettings::PxeSettings(const XmlNode& special)
    : serverAddress(parsePxeAddress(special.GetAttribute("server"))),
      gatewayAddress(parsePxeAddress(special.GetAttribute("gateway"))),
      multicastAddress(parsePxeAddress(special.GetAttribute("multicast"))),
      clientPort(static_cast<uint16_t>(special.GetAttributeUInt("clientport", 0))),
      serverPort(static_cast<uint16_t>(special.GetAttributeUInt("serverport", 0))),
      openTimeout(static_cast<uint16_t>(special.GetAttributeUInt("opentimeout", 0))),
      reopenDelay(static_cast<uint16_t>(special.GetAttributeUInt("reopendelay", 0))) {}
