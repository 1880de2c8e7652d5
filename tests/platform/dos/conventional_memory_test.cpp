// Conventional memory as the module reaches it: every access inside 1 MiB +
// 64 KiB works, every access that leaves it is refused whole, counted and
// traced, and nothing wraps around.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/dpmi.h"
#include "platform/dos/far_pointer.h"

namespace {

constexpr unsigned long Top = 0x110000;

class ConventionalMemoryTest : public ::testing::Test {
protected:
  void SetUp() override { dos_sim::resetMachine(); }

  static std::vector<dos_sim::TraceEntry> faults() {
    std::vector<dos_sim::TraceEntry> found;
    for (const auto& entry : dos_sim::trace())
      if (entry.fault) found.push_back(entry);
    return found;
  }
};

struct RangeCase {
  const char* what;
  unsigned long address;
  size_t length;
  bool inside;
};

const RangeCase rangeCases[] = {
    {"the first byte", 0, 1, true},
    {"the last byte", Top - 1, 1, true},
    {"ending exactly at the top", Top - 16, 16, true},
    {"empty at the top", Top, 0, true},
    {"one byte past the top", Top - 15, 16, false},
    {"starting at the top", Top, 1, false},
    {"far above", 0x200000, 4, false},
    {"a length that would wrap the address", 0x1000, ~size_t{0} - 0x800, false},
    {"an address that would wrap with its length", ~0UL - 3, 8, false},
};

TEST_F(ConventionalMemoryTest, CopiesInsideAndRefusesOutsideWithoutWrapping) {
  for (const RangeCase& c : rangeCases) {
    SCOPED_TRACE(c.what);
    dos_sim::resetMachine();
    // A sentinel at address 0 shows that a wrapped access never lands there.
    const uint8_t sentinel = 0x5C;
    ASSERT_TRUE(dos_sim::writeMemory(0, &sentinel, 1));

    const size_t copied = c.length > 64 ? 64 : c.length;
    std::vector<uint8_t> out(64, 0xEE);
    std::vector<uint8_t> data(64, 0x42);
    if (c.inside) {
      dosmemput(data.data(), copied, c.address);
      dosmemget(c.address, copied, out.data());
      EXPECT_EQ(std::memcmp(out.data(), data.data(), copied), 0);
      EXPECT_TRUE(faults().empty());
    } else {
      dosmemput(data.data(), c.length, c.address);
      dosmemget(c.address, c.length, out.data());
      uint8_t first = 0;
      ASSERT_TRUE(dos_sim::readMemory(0, &first, 1));
      EXPECT_EQ(first, sentinel);
      EXPECT_EQ(dos_sim::memoryCounters().writes, 0u);
      EXPECT_EQ(dos_sim::memoryCounters().faults, 2u);
      ASSERT_EQ(faults().size(), 2u);
      EXPECT_EQ(faults()[0].call, "dosmemput");
      EXPECT_EQ(faults()[1].call, "dosmemget");
    }
  }
}

TEST_F(ConventionalMemoryTest, RefusedReadFillsTheBufferWithZeros) {
  std::vector<uint8_t> out(32, 0xEE);
  dosmemget(Top - 16, out.size(), out.data());
  EXPECT_EQ(out, std::vector<uint8_t>(32, 0));

  // A wrapped length names no real buffer: nothing is filled.
  std::vector<uint8_t> small(8, 0xEE);
  dosmemget(0x1000, ~size_t{0}, small.data());
  EXPECT_EQ(small, std::vector<uint8_t>(8, 0xEE));
}

TEST_F(ConventionalMemoryTest, FarPointersThroughTheLinearSelector) {
  const unsigned short selector = _go32_info_block.selector_for_linear_memory;
  EXPECT_EQ(selector, dos_sim::linearSelector());
  EXPECT_EQ(_dos_ds, selector);

  _farpokew(selector, 0x472, 0x1234);
  _farpokel(selector, Top - 4, 0xA1B2C3D4);
  uint8_t bytes[2] = {};
  ASSERT_TRUE(dos_sim::readMemory(0x472, bytes, 2));
  EXPECT_EQ(bytes[0], 0x34);  // little-endian, as the machine stores it
  EXPECT_EQ(bytes[1], 0x12);
  EXPECT_EQ(_farpeekw(selector, 0x472), 0x1234);
  EXPECT_EQ(_farpeekb(selector, 0x473), 0x12);
  EXPECT_EQ(_farpeekl(selector, Top - 4), 0xA1B2C3D4u);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 0u);

  // A word that straddles the top is refused whole.
  _farpokew(selector, Top - 1, 0xFFFF);
  EXPECT_EQ(_farpeekw(selector, Top - 1), 0);
  EXPECT_EQ(_farpeekb(selector, Top), 0);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 3u);
  uint8_t last = 0;
  ASSERT_TRUE(dos_sim::readMemory(Top - 1, &last, 1));
  EXPECT_EQ(last, 0xA1);
}

TEST_F(ConventionalMemoryTest, FarPointersThroughABlockSelectorStayInsideTheBlock) {
  int selector = 0;
  int segment = __dpmi_allocate_dos_memory(2, &selector);
  ASSERT_GT(segment, 0);
  _farpokeb(selector, 0, 0x11);
  _farpokeb(selector, 31, 0x22);
  uint8_t bytes[32] = {};
  dosmemget(static_cast<unsigned long>(segment) * 16, 32, bytes);
  EXPECT_EQ(bytes[0], 0x11);
  EXPECT_EQ(bytes[31], 0x22);

  _farpokeb(selector, 32, 0x33);  // one past the block
  EXPECT_EQ(_farpeekb(selector, 32), 0);
  EXPECT_EQ(dos_sim::memoryCounters().faults, 2u);

  ASSERT_EQ(__dpmi_free_dos_memory(selector), 0);
  EXPECT_EQ(_farpeekb(selector, 0), 0);  // a freed selector is no longer valid
  EXPECT_EQ(_farpeekb(0x1234, 0), 0);    // nor is one never handed out
  EXPECT_EQ(dos_sim::memoryCounters().faults, 4u);
}

TEST_F(ConventionalMemoryTest, WatchedRegionCountsOnlyWritesThatTouchIt) {
  dos_sim::watchRegion(0x1000, 16);
  uint8_t data[16] = {};
  dosmemput(data, 16, 0x0FF0);  // ends just before
  dosmemput(data, 16, 0x1010);  // starts just after
  EXPECT_EQ(dos_sim::watchedWrites(), 0u);
  dosmemput(data, 2, 0x0FFF);  // overlaps the first byte
  _farpokeb(dos_sim::linearSelector(), 0x100F, 1);  // the last byte
  EXPECT_EQ(dos_sim::watchedWrites(), 2u);
  // The host's own writes are not the module's.
  dos_sim::writeMemory(0x1000, data, 16);
  EXPECT_EQ(dos_sim::watchedWrites(), 2u);
}

// Only written pages take memory, so a reset must still clear every byte
// written anywhere, the first and the last one included.
TEST_F(ConventionalMemoryTest, ResetReadsEveryWrittenByteAsZeroAgain) {
  const unsigned long addresses[] = {0, 0x0FFF, 0x1000, 0x9FFFC, Top - 1};
  const uint8_t mark = 0xA5;
  for (unsigned long address : addresses) ASSERT_TRUE(dos_sim::writeMemory(address, &mark, 1));
  std::vector<uint8_t> whole(Top, 0xEE);
  ASSERT_TRUE(dos_sim::readMemory(0, whole.data(), whole.size()));
  for (unsigned long address : addresses) EXPECT_EQ(whole[address], mark) << address;

  dos_sim::resetMachine();
  ASSERT_TRUE(dos_sim::readMemory(0, whole.data(), whole.size()));
  EXPECT_EQ(std::count(whole.begin(), whole.end(), 0), static_cast<long>(Top));
  // Written again after the reset, the pages hold the new bytes.
  ASSERT_TRUE(dos_sim::writeMemory(Top - 1, &mark, 1));
  uint8_t last = 0;
  ASSERT_TRUE(dos_sim::readMemory(Top - 1, &last, 1));
  EXPECT_EQ(last, mark);
}

}  // namespace
