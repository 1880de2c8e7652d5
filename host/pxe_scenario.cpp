/*
 * Reads the pxe section of a scenario file into a pxe_sim::FirmwareSetup, checking values as they
 * are converted. loadPxeScenario fetches each key's text through a small lambda and passes it to
 * the converters above it. The cached reply comes either whole from a file or from single fields,
 * and it must be complete before the address checks, which need its size. The checks here refuse a
 * value by throwing ScenarioError; an absent or disabled section gives no setup at all.
 */
#include "host/pxe_scenario.h"

#include <boost/property_tree/ptree.hpp>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <iterator>
#include <memory>

#include "host/scenario.h"
#include "host/scenario_values.h"

namespace host {

namespace {

using boost::property_tree::ptree;

// The firmware keeps at most this much of the cached reply.
constexpr size_t kMaxReplySize = 0x2000;

// Builds messages such as: pxe.entry: "12" is not segment:offset. Callers rely on its never
// returning; cachedInfoMode, for one, has no return after it.
[[noreturn]] void bad(const std::string& key, const std::string& text, const std::string& expected) {
  throw ScenarioError("pxe." + key + ": \"" + text + "\" is not " + expected);
}

uint32_t number(const std::string& key, const std::string& text, uint32_t maximum) {
  return scenarioNumber("pxe." + key, text, maximum);
}

// Fills exactly N bytes from N parts. The count is checked before each store, so that a surplus
// part cannot write past the array, and again after the loop, so that a short address is refused.
template <size_t N>
std::array<uint8_t, N> bytesSeparated(const std::string& key, const std::string& text, char separator,
                                      int base) {
  std::array<uint8_t, N> bytes{};
  size_t count = 0;
  for (const std::string& part : scenarioParts(text, separator)) {
    if (count == N) bad(key, text, "an address of " + std::to_string(N) + " parts");
    // Digits of the base only: strtoul would also take a sign or blanks.
    const bool digits = !part.empty() && part.size() <= 3 &&
                        std::all_of(part.begin(), part.end(), [base](char c) {
                          return base == 16 ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                                            : std::isdigit(static_cast<unsigned char>(c)) != 0;
                        });
    char* end = nullptr;
    // 256 stands for "not a number" and falls into the same refusal as a value too large. In base
    // 10, "1a" gives 256 and "300" gives 300, both refused; at most three digits also keeps
    // strtoul from overflowing.
    unsigned long value = digits ? std::strtoul(part.c_str(), &end, base) : 256;
    if (value > 255) bad(key, text, "a valid address");
    bytes[count++] = static_cast<uint8_t>(value);
  }
  if (count != N) bad(key, text, "an address of " + std::to_string(N) + " parts");
  return bytes;
}

// Each byte is exactly two hexadecimal digits; blanks and colons between
// bytes are ignored. (No sign, no prefix: "-1" or "+f" are no bytes.)
std::vector<uint8_t> hexBytes(const std::string& key, const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ' && c != ':') digits += c;
  // Separators are already gone here: "43:50 58" has become "435058" and yields 43h, 50h, 58h. An
  // odd count would leave half a byte at the end. Empty text passes and gives no bytes.
  if (digits.size() % 2) bad(key, text, "hex bytes");
  for (char c : digits)
    if (!std::isxdigit(static_cast<unsigned char>(c))) bad(key, text, "hex bytes");
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i < digits.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
  return bytes;
}

pxe_sim::CachedInfoMode cachedInfoMode(const std::string& text) {
  if (text == "answers") return pxe_sim::CachedInfoMode::Answers;
  if (text == "refused") return pxe_sim::CachedInfoMode::Refused;
  if (text == "status_fails") return pxe_sim::CachedInfoMode::StatusFails;
  bad("cached_info", text, "answers, refused or status_fails");
}

// A file directly under the root gives an empty folder, which still joins correctly because the
// caller adds the slash.
std::string folderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

}  // namespace

std::optional<pxe_sim::FirmwareSetup> loadPxeScenario(const std::string& path) {
  const ptree tree = readScenarioFile(path);
  auto section = tree.get_child_optional("pxe");
  if (!section) return std::nullopt;
  // An absent key gives none, so the callers below leave the setup's own default in place.
  auto value = [&section](const std::string& key) -> std::optional<std::string> {
    auto child = section->get_child_optional(key);
    if (!child) return std::nullopt;
    return scenarioText(child->data());
  };
  // The section alone switches PXE on. Other spellings, "True" included, are refused instead of
  // being taken as either answer.
  std::string present = value("present").value_or("true");
  if (present == "false" || present == "no" || present == "0") return std::nullopt;
  if (present != "true" && present != "yes" && present != "1") bad("present", present, "true or false");

  pxe_sim::FirmwareSetup setup;
  if (auto file = value("reply_file")) {
    // A relative name is resolved against the scenario's folder, not the working directory:
    // "runs/a.ini" with "reply.bin" opens "runs/reply.bin". The empty test comes first because the
    // next one reads the first character.
    std::string full = file->empty() || (*file)[0] == '/' ? *file : folderOf(path) + "/" + *file;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(full.c_str(), "rb"), std::fclose);
    if (!in) throw ScenarioError("pxe.reply_file: cannot read \"" + full + "\"");
    // At most one byte past the limit is read, so that an endless or huge
    // file (a FIFO, a device) is refused without being read whole.
    setup.reply.resize(kMaxReplySize + 1);
    // fread runs before the outer resize, so it sees the full buffer, which then shrinks to what
    // was read. A file of 8192 bytes passes; a longer one leaves 8193 and is refused below.
    setup.reply.resize(std::fread(setup.reply.data(), 1, setup.reply.size(), in.get()));
    // A short count can mean the end of the file or a failed read; ferror tells them apart. On
    // Linux a directory can be opened but fails here.
    if (std::ferror(in.get())) throw ScenarioError("pxe.reply_file: cannot read \"" + full + "\"");
    if (setup.reply.size() > kMaxReplySize) throw ScenarioError("pxe.reply_file: more than 8 KiB");
  } else {
    // These fields are read only without a reply_file; beside one they have no effect.
    pxe_sim::DhcpReplySpec spec;
    if (auto mac = value("client_mac")) spec.clientMac = bytesSeparated<6>("client_mac", *mac, ':', 16);
    if (auto server = value("server")) spec.serverAddress = bytesSeparated<4>("server", *server, '.', 10);
    if (auto gateway = value("gateway")) spec.gatewayAddress = bytesSeparated<4>("gateway", *gateway, '.', 10);
    if (auto hex = value("option60")) spec.vendorClass = hexBytes("option60", *hex);
    if (auto hex = value("option43")) spec.vendorOptions = hexBytes("option43", *hex);
    setup.reply = pxe_sim::buildDhcpReply(spec);
  }
  // Kept apart from reply.size(), so the reported size may differ from the bytes held.
  if (auto size = value("reply_size")) setup.reportedReplySize = number("reply_size", *size, 0xFFFF);
  if (auto mode = value("cached_info")) setup.cachedInfo = cachedInfoMode(*mode);
  // The ROM's structures stay in 9200h-9FFFh, clear of the loader's block
  // and of the memory the module allocates.
  const uint32_t low = 0x92000, high = 0x9FFA8;
  if (auto at = value("structure_address")) setup.structureAddress = number("structure_address", *at, high);
  if (auto at = value("decoy_address")) setup.decoyAddress = number("decoy_address", *at, high);
  // An absent decoy is replaced by low, which passes both tests.
  for (uint32_t at : {setup.structureAddress, setup.decoyAddress.value_or(low)})
    if (at < low || at % 4) bad("structure_address", std::to_string(at), "a multiple of 4 in 92000h-9FFA8h");
  // The firmware writes its copy of the reply after the structures: one that
  // overlaps them would overwrite them, and the run would find no PXE.
  const uint32_t replyEnd = setup.replyAddress + uint32_t(setup.reply.size());
  // Both ranges exclude their end, so touching is allowed. With the copy at 9E000h and a reply of
  // 300h bytes, a structure at 9E300h passes and one at 9E2FCh is refused. An empty reply overlaps
  // nothing.
  auto overlapsReply = [&](uint32_t at) {
    return !setup.reply.empty() && at < replyEnd && setup.replyAddress < at + pxe_sim::PxeStructureLength;
  };
  if (overlapsReply(setup.structureAddress))
    bad("structure_address", std::to_string(setup.structureAddress), "clear of the reply's copy at 9E000h");
  if (setup.decoyAddress && overlapsReply(*setup.decoyAddress))
    bad("decoy_address", std::to_string(*setup.decoyAddress), "clear of the reply's copy at 9E000h");
  if (auto entry = value("entry")) {
    size_t colon = entry->find(':');
    if (colon == std::string::npos) bad("entry", *entry, "segment:offset");
    // The added prefix makes both halves hexadecimal: "9C00:0010" gives segment 9C00h and offset
    // 10h. An offset of zero is accepted, a zero segment is not.
    setup.entrySegment = static_cast<uint16_t>(number("entry", "0x" + entry->substr(0, colon), 0xFFFF));
    setup.entryOffset = static_cast<uint16_t>(number("entry", "0x" + entry->substr(colon + 1), 0xFFFF));
    if (setup.entrySegment == 0) bad("entry", *entry, "an entry point with a segment");
  }
  if (auto map = value("tftp_port_map")) {
    for (const std::string& pair : scenarioWords(*map)) {
      size_t colon = pair.find(':');
      if (colon == std::string::npos) bad("tftp_port_map", pair, "from:to");
      // A port named twice keeps its last target, since the later pair overwrites the earlier.
      setup.serverPortMap[static_cast<uint16_t>(number("tftp_port_map", pair.substr(0, colon), 0xFFFF))] =
          static_cast<uint16_t>(number("tftp_port_map", pair.substr(colon + 1), 0xFFFF));
    }
  }
  if (auto timeout = value("tftp_timeout_ms")) {
    // 0 would be no limit at all: a silent server would hang the run.
    setup.tftpTimeoutMs = number("tftp_timeout_ms", *timeout, 600000);
    if (setup.tftpTimeoutMs == 0) bad("tftp_timeout_ms", *timeout, "a time from 1 to 600000 ms");
  }
  return setup;
}

}  // namespace host
