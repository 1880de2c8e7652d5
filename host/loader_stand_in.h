// The boot loader's side of the hand-off: it lays the block and the entry
// table into conventional memory and answers the two DOS calls the module
// makes of it (INT 21h AX=3306h and AH=96h).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "host/scenario.h"

namespace host {

// Bytes of the block in memory, and the bytes just after it that a menu
// writing more than the block (its private quiet-missing field) would hit.
constexpr uint32_t BlockSize = 263;
constexpr uint32_t GuardSize = 2;
constexpr uint8_t GuardBytes[GuardSize] = {0xA5, 0x5A};

struct LoaderLayout {
  bool present = false;
  uint32_t blockAddress = 0;
  uint32_t tableAddress = 0;
  // False when the block or the table would leave conventional memory; the
  // loader then still answers with the address and the module's accesses
  // are refused.
  bool blockInMemory = false;
  bool tableInMemory = false;
  std::vector<uint8_t> blockBefore;
};

// Lays out the scenario's block and table and installs the loader's INT 21h
// answers; also the DOS version answer when the loader is absent.
LoaderLayout installLoader(const Scenario& scenario);

// The block as it stands in memory now; none when it is not there.
std::optional<std::vector<uint8_t>> readBlock(const LoaderLayout& layout);
bool guardIntact(const LoaderLayout& layout);

}  // namespace host
