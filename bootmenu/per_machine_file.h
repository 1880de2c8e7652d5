// The per-machine file: on a network boot the menu reads, by TFTP, a small
// XML document named after the machine's network address, whose `default`
// element picks the default item and its countdown.
//
//   <machine><default guid="{...}" name="linux" timeout="5"/></machine>
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class XmlNode;

// The largest per-machine document the menu reads.
constexpr uint32_t kPerMachineFileSize = 65536;

// "001A2B3C4D5E.cfg": the six bytes of the client's hardware address (reply
// offsets 28 to 33) in upper-case hexadecimal.
std::string perMachineFileName(const uint8_t* reply);

// Reads and parses the per-machine file of this machine. The TFTP values
// come from the menu's `special` element when `menuRoot` has one, else from
// the boot's DHCP reply. None without a reply, when the file cannot be read
// and when it does not parse.
std::unique_ptr<XmlNode> loadPxeClientMenu(const XmlNode* menuRoot);

// What the document's first `default` child says; empty texts and 10 seconds
// when the document or the element is missing.
struct per_machine_default {
  std::string guid;
  std::string name;
  uint32_t timeout = 10;
};
per_machine_default readPerMachineDefault(const XmlNode* document);
