// What one run of the host plays: the loader (or its absence), the block and
// entry table it hands over, the firmware's behaviour, and how the module is
// started. Read from an INI file; see examples/scenarios for every key.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/dos/control/pc_control.h"

namespace host {

struct DosVersion {
  uint8_t major = 0;
  uint8_t minor = 0;
};

struct Scenario {
  // The loader: when present it reports DOS 3.99 and hands over the block.
  bool loaderPresent = true;
  // What DOS reports without the loader; none means nothing answers.
  std::optional<DosVersion> dosVersion = DosVersion{7, 10};

  uint16_t reserved = 0;
  uint8_t flags = 0;
  // Up to 256 bytes; a line of 256 bytes or more fills the field without NUL.
  std::string commandLine;
  // Names of at most 16 bytes; the table pads each with blanks.
  std::vector<std::string> entries;
  // The count the block announces; by default the number of entries.
  std::optional<uint8_t> announcedCount;

  uint16_t blockSegment = 0x9000;
  uint16_t blockOffset = 0x0010;
  uint16_t tableSegment = 0x9100;

  dos_sim::ApmBehaviour apm = dos_sim::ApmBehaviour::PowersOff;
  dos_sim::ResetBehaviour reset = dos_sim::ResetBehaviour::Reboots;

  // The program's first argument as the module sees it; by default the
  // host's own.
  std::optional<std::string> argv0;
  std::vector<std::string> moduleArguments;
  std::vector<std::pair<std::string, std::string>> environment;
  // The folder that plays the boot medium, made absolute; the module's file
  // layer finds it through VELMORA_BOOT_MEDIUM.
  std::optional<std::string> mediumFolder;
};

class ScenarioError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Throws ScenarioError naming the key for a missing file or a bad value.
Scenario loadScenario(const std::string& path);

}  // namespace host
