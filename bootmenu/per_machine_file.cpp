/*
 * Turns the cached DHCP reply into a file name, fetches that file through the PXE client and
 * parses it as XML. The default choice is read from the resulting document in a separate step,
 * which also accepts a null document, so a failed load simply yields the default values.
 */
#include "bootmenu/per_machine_file.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

#include "bootmenu/pxe_client.h"
#include "bootmenu/pxe_settings.h"
#include "core/include/file/buf_ifile.h"
#include "core/xml/xml_node.h"

namespace {

constexpr size_t kMacOffset = 28;
constexpr char kBinaryXmlMagic[] = "BXML";

// The bytes the document is parsed from. A text document ends at its first
// NUL; a binary one holds NUL bytes of its own, so it is taken by the size
// the firmware reported.
uint32_t documentLength(const char* bytes, uint32_t received) {
  // The length test comes first, so the magic is compared only against bytes that were received.
  if (received >= 4 && std::memcmp(bytes, kBinaryXmlMagic, 4) == 0) return received;
  const void* nul = std::memchr(bytes, 0, received);
  return nul ? static_cast<uint32_t>(static_cast<const char*>(nul) - bytes) : received;
}

}  // namespace

std::string perMachineFileName(const uint8_t* reply) {
  // Twelve hexadecimal digits, ".cfg" and the NUL take 17 bytes.
  char name[32];
  const uint8_t* mac = reply + kMacOffset;
  std::snprintf(name, sizeof name, "%02X%02X%02X%02X%02X%02X.cfg", mac[0], mac[1], mac[2], mac[3],
                mac[4], mac[5]);
  return name;
}

std::unique_ptr<XmlNode> loadPxeClientMenu(const XmlNode* menuRoot) {
  PxeClient& pxe = GetPxeClient();
  const uint8_t* reply = pxe.getCachedInfo();
  if (!reply) return nullptr;
  std::string name = perMachineFileName(reply);

  std::optional<PxeSettings> settings;
  if (menuRoot) {
    // Without this element the optional stays empty, and the read below gets a null pointer and
    // uses the reply's values.
    if (const XmlNode* special = menuRoot->FindChild("special")) settings.emplace(*special);
  }

  std::unique_ptr<char[]> bytes(new (std::nothrow) char[kPerMachineFileSize]());
  if (!bytes) return nullptr;
  uint32_t received = 0;
  if (pxe.readFile(name.c_str(), bytes.get(), kPerMachineFileSize, settings ? &*settings : nullptr,
                   &received) != PxeReadOk)
    return nullptr;

  // Measured while the buffer is still owned here, because the next line gives it away. For 300
  // received bytes of text with a NUL at index 120, the length is 120.
  uint32_t length = documentLength(bytes.get(), received);
  buf_ifile<char> file(std::move(bytes), length);
  std::unique_ptr<XmlNode> document;
  if (!XmlNode::Parse(document, file)) return nullptr;
  return document;
}

per_machine_default readPerMachineDefault(const XmlNode* document) {
  per_machine_default choice;
  const XmlNode* element = document ? document->FindChild("default") : nullptr;
  if (!element) return choice;
  choice.guid = element->GetAttribute("guid");
  choice.name = element->GetAttribute("name");
  choice.timeout = element->GetAttributeUInt("timeout", 10);
  return choice;
}
