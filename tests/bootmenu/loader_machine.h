// A simulated PC with a boot loader that answers the module's DOS calls and
// has laid a hand-off block and an entry table into conventional memory.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "bootmenu/loader_block.h"
#include "platform/dos/control/pc_control.h"

namespace testing_support {

struct LoaderMachine {
  static constexpr uint16_t BlockSegment = 0x9000;
  static constexpr uint16_t BlockOffset = 0x0020;
  // Linear address of the block as real mode forms it: 0x9000 * 16 + 0x20 = 0x90020.
  static constexpr uint32_t BlockAddress = BlockSegment * 16 + BlockOffset;
  static constexpr uint16_t TableSegment = 0x9100;
  // Laid directly behind the block, so a write that is even one byte too long changes them and
  // guardIntact() reports it.
  static constexpr uint8_t Guard[2] = {0xA5, 0x5A};

  enum class Dos { Loader, Plain710, Silent };

  // The segment and offset change just what the loader answers; lay() still writes at
  // BlockAddress. A test can thus hand out an address where no block lies. The reset comes first,
  // as a clean machine is needed before the handler is added.
  explicit LoaderMachine(Dos dos = Dos::Loader, uint16_t segment = BlockSegment,
                         uint16_t offset = BlockOffset) {
    dos_sim::resetMachine();
    dos_sim::addInterruptHandler(0x21, [dos, segment, offset](__dpmi_regs& regs) {
      if (dos == Dos::Silent) return false;
      // The DOS version call gives the major number in BL and the minor in BH: 3.99 for the
      // loader, 7.10 for the plain DOS.
      if (regs.x.ax == 0x3306) {
        regs.h.bl = dos == Dos::Loader ? 3 : 7;
        regs.h.bh = dos == Dos::Loader ? 99 : 10;
        return true;
      }
      // The loader's own call returns the block's address in ES:DI. Other kinds of DOS leave it
      // unhandled.
      if (regs.h.ah == 0x96 && dos == Dos::Loader) {
        regs.x.es = segment;
        regs.x.di = offset;
        return true;
      }
      return false;
    });
  }

  // Lays a block and its table; the wire bytes are returned for comparison.
  std::vector<uint8_t> lay(const std::vector<std::string>& entries, uint8_t flags,
                           const std::string& commandLine, uint16_t reserved = 0xBEEF) {
    // Wire layout, words low byte first: 0 reserved, 2 table segment, 4 entry count, 5 chosen
    // index, 6 flags, 7 command line. Byte 5 stays 0 until a choice is written.
    std::vector<uint8_t> block(LoaderBlockWireSize, 0);
    block[0] = reserved & 0xFF;
    block[1] = reserved >> 8;
    block[2] = TableSegment & 0xFF;
    block[3] = TableSegment >> 8;
    block[4] = static_cast<uint8_t>(entries.size());
    block[6] = flags;
    // At most 256 bytes are copied; a line of that length fills the field and leaves no NUL.
    std::memcpy(block.data() + 7, commandLine.data(), std::min<size_t>(commandLine.size(), 256));
    dos_sim::writeMemory(BlockAddress, block.data(), block.size());
    dos_sim::writeMemory(BlockAddress + block.size(), Guard, sizeof Guard);

    std::vector<uint8_t> table(entries.size() * 16, ' ');
    for (size_t i = 0; i < entries.size(); ++i)
      std::memcpy(table.data() + i * 16, entries[i].data(), std::min<size_t>(entries[i].size(), 16));
    dos_sim::writeMemory(TableSegment * 16, table.data(), table.size());
    // Watching starts last, so laying the block is not itself counted as a watched write.
    dos_sim::watchRegion(BlockAddress, block.size());
    return block;
  }

  static std::vector<uint8_t> blockInMemory() {
    std::vector<uint8_t> block(LoaderBlockWireSize);
    dos_sim::readMemory(BlockAddress, block.data(), block.size());
    return block;
  }

  static bool guardIntact() {
    uint8_t guard[2] = {};
    dos_sim::readMemory(BlockAddress + LoaderBlockWireSize, guard, 2);
    return guard[0] == Guard[0] && guard[1] == Guard[1];
  }
};

}  // namespace testing_support
