#include "bootmenu/loader_block.h"

#include <algorithm>

#include "core/common/dos_services.h"
#include "core/common/safe_assert.h"
#include "platform/dos/dos_memory.h"
#include "platform/dos/dpmi.h"

namespace {

bool loaderPresent() { return Common::GetTrueDosVersion() == Common::LoaderDosVersion; }

// ASCII case folding, as the runtime's stricmp does: entry names are plain
// 8-bit text and must not depend on a locale.
char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

}  // namespace

uint32_t getLoaderBlock(LoaderBlock& copy) {
  if (!loaderPresent()) return 0;
  __dpmi_regs regs{};
  regs.h.ah = 0x96;
  __dpmi_simulate_real_mode_interrupt(0x21, &regs);
  const uint32_t address = static_cast<uint32_t>(regs.x.es) * 16 + regs.x.di;

  dosmemget(address, LoaderBlockWireSize, &copy);
  // The loader's line may fill all 256 bytes without a NUL; every later user
  // treats it as a C string, so it ends inside the field whatever came in.
  copy.commandLine[LoaderCommandLineSize - 1] = '\0';
  copy.quietMissing = 0;
  return address;
}

uint32_t readLoaderEntries(LoaderEntryTable& table, const LoaderBlock& block) {
  if (!loaderPresent()) return 0;
  const uint32_t address = static_cast<uint32_t>(block.tableSegment) * 16;
  table.assign(static_cast<size_t>(block.entryCount) * LoaderEntryNameSize, 0);
  if (!table.empty()) dosmemget(address, table.size(), table.data());
  return address;
}

std::string_view loaderEntryName(const LoaderEntryTable& table, size_t index) {
  if (index >= table.size() / LoaderEntryNameSize) return {};
  const char* entry = reinterpret_cast<const char*>(table.data()) + index * LoaderEntryNameSize;
  // A stray NUL ends the name, as it would for a C-string comparison.
  size_t length = 0;
  while (length < LoaderEntryNameSize && entry[length] != '\0') ++length;
  while (length > 0 && entry[length - 1] == ' ') --length;
  return std::string_view(entry, length);
}

int32_t findLoaderEntry(const LoaderBlock* block, const LoaderEntryTable& table,
                        std::string_view name) {
  if (!block) return LoaderNoEntry;
  if (equalIgnoringCase(name, "shutdown")) return LoaderShutdownEntry;
  // Only as many entries as both the block announces and the copy holds.
  const size_t count = std::min<size_t>(block->entryCount, table.size() / LoaderEntryNameSize);
  for (size_t index = 0; index < count; ++index) {
    if (!equalIgnoringCase(loaderEntryName(table, index), name)) continue;
    if ((block->flags & LoaderFlagNoContinue) && equalIgnoringCase(name, "continue"))
      return LoaderNoEntry;
    return static_cast<int32_t>(index);
  }
  return LoaderNoEntry;
}

bool writeLoaderBlock(LoaderBlock& copy, uint32_t address, int32_t index) {
  // Callers write only a choice found in the table. Anything else would
  // reach the loader as the low byte of a non-index (the shutdown answer
  // would boot entry 0), so it is reported and nothing is written.
  VELMORA_ASSERT(address != 0 && index >= 0 && index <= 0xFF);
  if (address == 0 || index < 0 || index > 0xFF) return false;
  copy.chosenEntry = static_cast<uint8_t>(index);
  dosmemput(&copy, LoaderBlockWireSize, address);
  return true;
}

