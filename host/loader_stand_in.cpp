/*
 * Turns a scenario into the bytes a boot loader would leave in conventional memory, and hooks INT
 * 21h so that the simulated PC answers with their address. installLoader runs first and returns a
 * LoaderLayout; readBlock and guardIntact take that layout later to see what has changed in the
 * block or just past it. The state they share is the simulated memory, reached through dos_sim.
 */
#include "host/loader_stand_in.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

std::vector<uint8_t> blockBytes(const Scenario& scenario) {
  // The zero fill ends a short command line. One of 256 bytes fills the block to its last byte (7
  // + 256 = 263) and has no terminator.
  std::vector<uint8_t> block(BlockSize, 0);
  // Words are stored low byte first: a tableSegment of 1234h puts 34h at offset 2 and 12h at
  // offset 3.
  block[0] = scenario.reserved & 0xFF;
  block[1] = scenario.reserved >> 8;
  block[2] = scenario.tableSegment & 0xFF;
  block[3] = scenario.tableSegment >> 8;
  block[4] = scenario.announcedCount.value_or(static_cast<uint8_t>(scenario.entries.size()));
  // An announced count replaces the real one, so a scenario can make block and table disagree.
  block[5] = 0;
  block[6] = scenario.flags;
  std::memcpy(block.data() + 7, scenario.commandLine.data(),
              std::min<size_t>(scenario.commandLine.size(), 256));
  return block;
}

std::vector<uint8_t> tableBytes(const Scenario& scenario) {
  // Entries are fixed 16-byte slots padded with blanks, without a terminator; longer text is cut.
  std::vector<uint8_t> table(scenario.entries.size() * 16, ' ');
  for (size_t index = 0; index < scenario.entries.size(); ++index)
    std::memcpy(table.data() + index * 16, scenario.entries[index].data(),
                std::min<size_t>(scenario.entries[index].size(), 16));
  return table;
}

}  // namespace

LoaderLayout installLoader(const Scenario& scenario) {
  LoaderLayout layout;
  layout.present = scenario.loaderPresent;

  if (!scenario.loaderPresent) {
    if (scenario.dosVersion) {
      DosVersion version = *scenario.dosVersion;
      dos_sim::addInterruptHandler(0x21, [version](__dpmi_regs& regs) {
        if (regs.x.ax != 0x3306) return false;
        regs.h.bl = version.major;
        regs.h.bh = version.minor;
        regs.x.dx = 0;
        return true;
      });
    }
    return layout;
  }

  // Real-mode arithmetic: 9000h:0010h becomes 90010h. The sum is not wrapped at 1 MiB.
  layout.blockAddress = static_cast<uint32_t>(scenario.blockSegment) * 16 + scenario.blockOffset;
  layout.tableAddress = static_cast<uint32_t>(scenario.tableSegment) * 16;
  layout.blockBefore = blockBytes(scenario);
  std::vector<uint8_t> table = tableBytes(scenario);

  layout.blockInMemory =
      dos_sim::writeMemory(layout.blockAddress, layout.blockBefore.data(), BlockSize);
  // A block at the very top of memory has no room for the guard; it then
  // counts as intact.
  if (layout.blockInMemory) dos_sim::writeMemory(layout.blockAddress + BlockSize, GuardBytes, GuardSize);
  layout.tableInMemory = dos_sim::writeMemory(layout.tableAddress, table.data(), table.size());
  // Watching begins after the loader's own writes, which therefore come before the watch.
  if (layout.blockInMemory) dos_sim::watchRegion(layout.blockAddress, BlockSize);

  // Copied out so that the handler holds no reference to the scenario.
  const uint16_t segment = scenario.blockSegment;
  const uint16_t offset = scenario.blockOffset;
  dos_sim::addInterruptHandler(0x21, [segment, offset](__dpmi_regs& regs) {
    if (regs.x.ax == 0x3306) {  // true DOS version: the loader's marker 3.99
      regs.h.bl = 3;
      regs.h.bh = 99;
      regs.x.dx = 0;
      return true;
    }
    if (regs.h.ah == 0x96) {  // where the hand-off block is
      regs.x.es = segment;
      regs.x.di = offset;
      regs.x.flags &= ~DPMI_FLAG_CARRY;
      return true;
    }
    return false;
  });
  return layout;
}

std::optional<std::vector<uint8_t>> readBlock(const LoaderLayout& layout) {
  if (!layout.present || !layout.blockInMemory) return std::nullopt;
  std::vector<uint8_t> block(BlockSize);
  if (!dos_sim::readMemory(layout.blockAddress, block.data(), block.size())) return std::nullopt;
  return block;
}

bool guardIntact(const LoaderLayout& layout) {
  if (!layout.present || !layout.blockInMemory) return true;
  uint8_t guard[GuardSize];
  if (!dos_sim::readMemory(layout.blockAddress + BlockSize, guard, GuardSize)) return true;
  return std::memcmp(guard, GuardBytes, GuardSize) == 0;
}

}  // namespace host
