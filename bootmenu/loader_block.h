// The hand-off block the boot menu shares with the real-mode boot loader, and
// the loader's table of entry names.
//
// The loader tells the menu which entries it offers, whether "continue" may
// be chosen and which kernel command line it holds; the menu answers with the
// chosen entry and the command line to pass. The menu works on a private
// copy, read once at start-up and written back once when an entry runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Bytes of the block in the loader's memory; the copy's own field after them
// never travels.
constexpr size_t LoaderBlockWireSize = 263;
constexpr size_t LoaderCommandLineSize = 256;
constexpr size_t LoaderEntryNameSize = 16;

// Flag bits of LoaderBlock::flags. Other bits are carried back unchanged.
constexpr uint8_t LoaderFlagCommandLineSet = 0x01;  // written by the menu
constexpr uint8_t LoaderFlagNoContinue = 0x80;      // "continue" must not be offered

// What findLoaderEntry answers for "shutdown". It lies outside every index
// the table can hold (0 to 254), so no entry of the table is mistaken for a
// power-off request and none can be written back as one.
constexpr int32_t LoaderShutdownEntry = 0x100;
constexpr int32_t LoaderNoEntry = -1;

// The menu's copy: the wire layout (little-endian) followed by quiet-missing.
// Every wire field falls on its natural alignment, so the first 263 bytes of
// the struct are the wire bytes as they stand, with no packing; quiet-missing
// comes after one byte of padding.
struct LoaderBlock {
  uint16_t reserved;      // the loader's own; written back unchanged
  uint16_t tableSegment;  // the entry table starts at tableSegment × 16
  uint8_t entryCount;     // 16-byte entries in the table
  uint8_t chosenEntry;    // 0-based index of the entry to boot
  uint8_t flags;
  char commandLine[LoaderCommandLineSize];  // NUL-terminated in the copy
  // Set when the edited command line has no word "quiet"; kept in the menu.
  uint16_t quietMissing;
};
static_assert(offsetof(LoaderBlock, tableSegment) == 2 && offsetof(LoaderBlock, entryCount) == 4 &&
                  offsetof(LoaderBlock, chosenEntry) == 5 && offsetof(LoaderBlock, flags) == 6 &&
                  offsetof(LoaderBlock, commandLine) == 7,
              "the wire fields lie at their wire offsets");
static_assert(offsetof(LoaderBlock, quietMissing) >= LoaderBlockWireSize,
              "quiet-missing lies after the wire bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the copy is the wire bytes as they stand, which are little-endian");

// The copy of the entry-name table: entryCount × 16 bytes, each name padded
// with blanks and without a terminating NUL.
using LoaderEntryTable = std::vector<uint8_t>;

// Fills `copy` from the loader's block and returns the block's linear address;
// 0, with `copy` untouched, when the loader is not present. The copy's command
// line is always terminated within its 256 bytes, and quiet-missing is 0.
uint32_t getLoaderBlock(LoaderBlock& copy);

// Copies the entry table that `block` points at into `table` and returns its
// linear address; 0, with `table` untouched, when the loader is not present.
uint32_t readLoaderEntries(LoaderEntryTable& table, const LoaderBlock& block);

// The index of the first entry named `name` (ASCII case ignored, the entry's
// trailing blanks removed), or LoaderNoEntry: without a block, for a name the
// table lacks, and for "continue" when the loader forbids it. "shutdown" (any
// case) answers LoaderShutdownEntry whenever there is a block.
int32_t findLoaderEntry(const LoaderBlock* block, const LoaderEntryTable& table,
                        std::string_view name);

// Stores `index` as the chosen entry and copies the 263 wire bytes of `copy`
// to the loader's block at `address`. Writes nothing, and answers false, for
// address 0 (no loader) or an index that is no table index (0 to 255), such
// as LoaderShutdownEntry.
bool writeLoaderBlock(LoaderBlock& copy, uint32_t address, int32_t index);

// The name of table entry `index` without its trailing blanks, as the
// comparison sees it; empty past the end of the table.
std::string_view loaderEntryName(const LoaderEntryTable& table, size_t index);

