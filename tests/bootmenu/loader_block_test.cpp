// The loader hand-off: reading the block and the entry table, looking entry
// names up, and writing the choice back.
#include "bootmenu/loader_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/dos/control/pc_control.h"
#include "tests/bootmenu/loader_machine.h"

namespace {

using testing_support::LoaderMachine;

// Builds the table in the loader's form: slots of 16 bytes without separators, filled up with
// blanks. "LINUX" takes 5 bytes and 11 blanks, and a name of 16 bytes leaves no blank. Longer
// names are cut to the slot so that they cannot run into the next one.
LoaderEntryTable tableOf(const std::vector<std::string>& names) {
  LoaderEntryTable table(names.size() * LoaderEntryNameSize, ' ');
  for (size_t i = 0; i < names.size(); ++i)
    std::memcpy(table.data() + i * LoaderEntryNameSize, names[i].data(),
                std::min(names[i].size(), LoaderEntryNameSize));
  return table;
}

// The count is derived from the table and must fit one byte: 255 names make 4080 bytes, and 4080 /
// 16 gives 255, the largest count the block can carry.
LoaderBlock blockFor(const LoaderEntryTable& table, uint8_t flags) {
  LoaderBlock block{};
  block.entryCount = static_cast<uint8_t>(table.size() / LoaderEntryNameSize);
  block.flags = flags;
  return block;
}

struct LookupCase {
  const char* what;
  std::string name;
  uint8_t flags;
  int32_t expected;
};

// googletest finds this overload by argument lookup and prints the case's description in failures
// instead of a dump of the struct's bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.what; }

class FindLoaderEntryTest : public ::testing::TestWithParam<LookupCase> {};

// The position of each name is the index the cases below expect, so a new name belongs at the end;
// one put in between would shift the expected numbers.
const std::vector<std::string> entries = {
    "continue",           // 0: padded with eight blanks
    "LINUX",              // 1
    "",                   // 2: sixteen blanks
    "ABCDEFGHIJKLMNOP",   // 3: all sixteen bytes, no blank
    "linux",              // 4: a later duplicate is never found
    std::string("ab\0cd", 5),  // 5: a stray NUL ends the name
};

TEST_P(FindLoaderEntryTest, AnswersTheFirstMatchingIndex) {
  const LookupCase& c = GetParam();
  LoaderEntryTable table = tableOf(entries);
  LoaderBlock block = blockFor(table, c.flags);
  EXPECT_EQ(findLoaderEntry(&block, table, c.name), c.expected);
}

// Bit 7 of the flags is the one that hides continue: 0x7F sets all the others and still finds
// index 0. The same bit leaves shutdown alone, which is answered although no slot holds that name.
INSTANTIATE_TEST_SUITE_P(
    Names, FindLoaderEntryTest,
    ::testing::Values(
        LookupCase{"continue forbidden by bit 7", "Continue", LoaderFlagNoContinue, LoaderNoEntry},
        LookupCase{"continue allowed", "Continue", 0x00, 0},
        LookupCase{"continue with only other flag bits", "CONTINUE", 0x7F, 0},
        LookupCase{"case is ignored", "LiNuX", 0x00, 1},
        LookupCase{"the first of two equal names", "linux", 0x00, 1},
        LookupCase{"a blank entry is the empty name", "", 0x00, 2},
        LookupCase{"a full 16-byte name", "ABCDEFGHIJKLMNOP", 0x00, 3},
        LookupCase{"a full 16-byte name in other case", "abcdefghijklmnop", 0x00, 3},
        LookupCase{"a prefix of a full name", "ABCDEFGHIJKLMNO", 0x00, LoaderNoEntry},
        LookupCase{"longer than any entry", "ABCDEFGHIJKLMNOPQ", 0x00, LoaderNoEntry},
        LookupCase{"a trailing blank in the name", "linux ", 0x00, LoaderNoEntry},
        LookupCase{"a name cut by a NUL", "ab", 0x00, 5},
        LookupCase{"missing", "memtest", 0x00, LoaderNoEntry},
        LookupCase{"shutdown in capitals", "SHUTDOWN", 0x00, LoaderShutdownEntry},
        LookupCase{"shutdown with bit 7", "shutdown", LoaderFlagNoContinue, LoaderShutdownEntry}),
    [](const auto& info) {
      // googletest accepts only letters, digits and underscores in a parameter's name, and the
      // names must differ within the suite. "case is ignored" becomes "case_is_ignored", so two
      // descriptions that differ just in punctuation would clash. The cast keeps isalnum defined
      // for negative char values.
      std::string name;
      for (char ch : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      return name;
    });

// A null block means that there is no loader to carry out a choice, so even the built-in shutdown
// name is answered with LoaderNoEntry, before any slot is looked at.
TEST(FindLoaderEntry, WithoutABlockNothingIsFoundNotEvenShutdown) {
  LoaderEntryTable table = tableOf(entries);
  for (const char* name : {"shutdown", "SHUTDOWN", "linux", "continue", ""})
    EXPECT_EQ(findLoaderEntry(nullptr, table, name), LoaderNoEntry) << name;
}

// Shutdown does not depend on the table, but the empty name does: it matches a blank slot, and
// with no slots there is nothing to match.
TEST(FindLoaderEntry, AnEmptyTableStillKnowsShutdown) {
  LoaderBlock block{};
  LoaderEntryTable empty;
  EXPECT_EQ(findLoaderEntry(&block, empty, "SHUTDOWN"), LoaderShutdownEntry);
  EXPECT_EQ(findLoaderEntry(&block, empty, "linux"), LoaderNoEntry);
  EXPECT_EQ(findLoaderEntry(&block, empty, ""), LoaderNoEntry);
}

// A full table has the indexes 0 to 254. The constant for shutdown must lie above that range, or a
// real entry, such as memtest at 100 here, could be taken for the order to switch off.
TEST(FindLoaderEntry, TheHundredAndFirstEntryIsAnIndexNotShutdown) {
  std::vector<std::string> many;
  for (int i = 0; i < 255; ++i) many.push_back("entry" + std::to_string(i));
  many[100] = "memtest";
  LoaderEntryTable table = tableOf(many);
  LoaderBlock block = blockFor(table, 0);
  EXPECT_EQ(findLoaderEntry(&block, table, "memtest"), 100);
  EXPECT_EQ(findLoaderEntry(&block, table, "entry254"), 254);
  EXPECT_NE(findLoaderEntry(&block, table, "shutdown"), 100);
  EXPECT_GT(LoaderShutdownEntry, 254);
}

// The search is bounded by the smaller of the announced count and the slots really copied. With
// 200 announced and one held, reading on would leave the table; with 0 announced, the held slot
// must be ignored.
TEST(FindLoaderEntry, LooksOnlyAtEntriesTheCopyHolds) {
  LoaderEntryTable table = tableOf({"linux"});
  LoaderBlock block = blockFor(table, 0);
  block.entryCount = 200;  // announces more than was copied
  EXPECT_EQ(findLoaderEntry(&block, table, "linux"), 0);
  EXPECT_EQ(findLoaderEntry(&block, table, ""), LoaderNoEntry);
  block.entryCount = 0;  // announces fewer
  EXPECT_EQ(findLoaderEntry(&block, table, "linux"), LoaderNoEntry);
}

class LoaderHandOffTest : public ::testing::Test {};

TEST_F(LoaderHandOffTest, ReadsTheBlockAndTableTheLoaderHandsOver) {
  LoaderMachine machine;
  std::vector<uint8_t> wire = machine.lay({"continue", "linux"}, 0x81, "root=/dev/ram0");

  LoaderBlock copy;
  // The pattern makes untouched bytes visible: the comparison below passes only if the whole wire
  // part was read. quietMissing, which the loader knows nothing of, must come back as 0 and not as
  // 0xCCCC.
  std::memset(&copy, 0xCC, sizeof copy);
  // The answer is the linear address of segment 0x9000 and offset 0x0020: 0x9000 * 16 + 0x20 =
  // 0x90020. Callers keep it for writing back.
  EXPECT_EQ(getLoaderBlock(copy), LoaderMachine::BlockAddress);
  EXPECT_EQ(std::memcmp(&copy, wire.data(), LoaderBlockWireSize), 0);
  EXPECT_EQ(copy.quietMissing, 0);
  EXPECT_EQ(copy.reserved, 0xBEEF);
  EXPECT_EQ(copy.tableSegment, LoaderMachine::TableSegment);
  EXPECT_EQ(copy.entryCount, 2);
  EXPECT_STREQ(copy.commandLine, "root=/dev/ram0");

  LoaderEntryTable table;
  // The table starts at the beginning of its segment, so 0x9100 gives 0x91000. Two entries of 16
  // bytes make the 32 bytes checked next.
  EXPECT_EQ(readLoaderEntries(table, copy), LoaderMachine::TableSegment * 16u);
  ASSERT_EQ(table.size(), 32u);
  EXPECT_EQ(loaderEntryName(table, 0), "continue");
  EXPECT_EQ(loaderEntryName(table, 1), "linux");
  // An index just past the last entry gives an empty name instead of reading beyond the table.
  EXPECT_EQ(loaderEntryName(table, 2), "");
}

TEST_F(LoaderHandOffTest, ACommandLineWithoutNulEndsInsideItsField) {
  LoaderMachine machine;
  // All 256 bytes of the field are taken and the loader's line has no NUL. Reading must put one
  // into the last byte, which costs the last character and leaves 255.
  machine.lay({"linux"}, 0, std::string(256, 'x'));
  LoaderBlock copy{};
  ASSERT_NE(getLoaderBlock(copy), 0u);
  EXPECT_EQ(strnlen(copy.commandLine, sizeof copy.commandLine), 255u);
  EXPECT_EQ(copy.commandLine[255], '\0');
}

TEST_F(LoaderHandOffTest, WithoutTheLoaderNothingIsReadOrWritten) {
  // Two ways of having no loader: a DOS that reports version 7.10, and one that does not answer
  // the calls at all.
  for (LoaderMachine::Dos dos : {LoaderMachine::Dos::Plain710, LoaderMachine::Dos::Silent}) {
    LoaderMachine machine(dos);
    machine.lay({"linux"}, 0, "root=/dev/ram0");
    LoaderBlock copy;
    std::memset(&copy, 0xCC, sizeof copy);
    LoaderBlock untouched = copy;
    EXPECT_EQ(getLoaderBlock(copy), 0u);
    // On failure the caller's copy keeps its old bytes, including the pattern; it is not cleared.
    EXPECT_EQ(std::memcmp(&copy, &untouched, sizeof copy), 0);

    LoaderEntryTable table = {1, 2, 3};
    EXPECT_EQ(readLoaderEntries(table, copy), 0u);
    EXPECT_EQ(table, (LoaderEntryTable{1, 2, 3}));
    // Address 0 is what getLoaderBlock gives when there is no loader, so writing back with it must
    // be refused before memory is touched.
    EXPECT_FALSE(writeLoaderBlock(copy, 0, 0));
    EXPECT_EQ(dos_sim::memoryCounters().reads, 0u);
    EXPECT_EQ(dos_sim::memoryCounters().writes, 0u);
  }
}

TEST_F(LoaderHandOffTest, ABlockBeyondMemoryIsAReportedFaultNotACrash) {
  // 0xFFFF * 16 + 0xFFF0 is 0x10FFE0, just 16 bytes short of the end of what a real-mode address
  // can reach (0x10FFEF), so the block cannot fit there.
  LoaderMachine machine(LoaderMachine::Dos::Loader, 0xFFFF, 0xFFF0);
  LoaderBlock copy;
  std::memset(&copy, 0xCC, sizeof copy);
  uint32_t address = getLoaderBlock(copy);
  EXPECT_EQ(address, 0xFFFFu * 16 + 0xFFF0);
  EXPECT_EQ(copy.entryCount, 0);  // the refused read left zeros
  EXPECT_EQ(copy.commandLine[0], '\0');
  // The result is true although no byte was written: address and index are acceptable in
  // themselves. The refusal shows in the counters, with one fault for the read and one for this
  // write.
  EXPECT_TRUE(writeLoaderBlock(copy, address, 0));
  EXPECT_EQ(dos_sim::memoryCounters().faults, 2u);
  EXPECT_EQ(dos_sim::memoryCounters().writes, 0u);
}

TEST_F(LoaderHandOffTest, WriteBackCopiesExactlyTheWireBytes) {
  LoaderMachine machine;
  std::vector<uint8_t> wire = machine.lay({"continue", "linux", "memtest"}, 0x80 | 0x04, "vga=788");
  LoaderBlock copy{};
  uint32_t address = getLoaderBlock(copy);
  copy.quietMissing = 0xFFFF;  // the menu's own field must stay in the menu

  ASSERT_TRUE(writeLoaderBlock(copy, address, 2));
  std::vector<uint8_t> expected = wire;
  // Byte 5 of the wire form holds the chosen index. Everything else must go back as it came,
  // including the flags 0x84 and the reserved word.
  expected[5] = 2;  // only the chosen entry changed
  EXPECT_EQ(LoaderMachine::blockInMemory(), expected);
  EXPECT_TRUE(LoaderMachine::guardIntact());
  // Both counters at 1 mean that the block goes out in a single write and nothing is written
  // elsewhere.
  EXPECT_EQ(dos_sim::watchedWrites(), 1u);
  EXPECT_EQ(dos_sim::memoryCounters().writes, 1u);

  // What the menu sets beforehand travels with it.
  copy.flags |= LoaderFlagCommandLineSet;
  std::strcpy(copy.commandLine, "quiet lang=de vga=788");
  ASSERT_TRUE(writeLoaderBlock(copy, address, 1));
  std::vector<uint8_t> after = LoaderMachine::blockInMemory();
  EXPECT_EQ(after[5], 1);
  // The flags laid as 0x84 gain the command-line bit 0x01, which gives 0x85; the loader's own bits
  // survive.
  EXPECT_EQ(after[6], 0x85);
  EXPECT_STREQ(reinterpret_cast<const char*>(after.data() + 7), "quiet lang=de vga=788");
  // The reserved word is stored low byte first, 0xEF and then 0xBE; the shift binds tighter than
  // the or.
  EXPECT_EQ(after[0] | after[1] << 8, 0xBEEF);
  EXPECT_TRUE(LoaderMachine::guardIntact());
}

// The index has to fit the single byte in the block. 256 would be stored as 0 and boot the first
// entry, so it is refused rather than cut; 100 and 254 are ordinary indexes, although the table
// laid here has one entry.
TEST_F(LoaderHandOffTest, WriteBackRefusesWhatIsNoTableIndex) {
  struct Case {
    const char* what;
    uint32_t address;
    int32_t index;
    bool written;
  };
  const Case cases[] = {
      {"shutdown", LoaderMachine::BlockAddress, LoaderShutdownEntry, false},
      {"no entry", LoaderMachine::BlockAddress, LoaderNoEntry, false},
      {"past a byte", LoaderMachine::BlockAddress, 256, false},
      {"no block", 0, 1, false},
      {"index 100", LoaderMachine::BlockAddress, 100, true},
      {"the last index", LoaderMachine::BlockAddress, 254, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new machine for each case resets the simulated memory and its counters, so the expected
    // number of writes starts from zero.
    LoaderMachine machine;
    machine.lay({"linux"}, 0, "");
    LoaderBlock copy{};
    getLoaderBlock(copy);
    EXPECT_EQ(writeLoaderBlock(copy, c.address, c.index), c.written);
    EXPECT_EQ(dos_sim::memoryCounters().writes, c.written ? 1u : 0u);
    // The block was laid with 0 in byte 5, so a refused write must leave 0 there.
    EXPECT_EQ(LoaderMachine::blockInMemory()[5], c.written ? c.index : 0);
  }
}

}  // namespace
