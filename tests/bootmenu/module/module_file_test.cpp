// The built module as the host sees it: the symbols it exports and the
// archive appended to it.
#include <elf.h>
#include <gtest/gtest.h>
#include <unzip.h>

#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Examines the built shared object as a file on disk, without loading it. One path reads it whole
// into a string and walks the ELF section headers to the dynamic symbol table, with readAt
// refusing a header or symbol that would run past the end. The other opens the same file as a zip
// archive, which works because a zip directory is found from the end of the file. Both deliver a
// set of names, or a single entry starting with "!" when they fail.
const std::string ModulePath = VELMORA_BINARY_DIR "/bin/bootmenu.so";

// A file that cannot be opened gives an empty string, which the export test checks for first.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

template <class T>
bool readAt(const std::string& file, std::uint64_t offset, T& out) {
  // Subtracting after the first test avoids the overflow that offset + sizeof(T) could have with a
  // huge offset from a damaged file. With 100 bytes and offset 60, 40 remain, too few for a
  // 64-byte section header.
  if (offset > file.size() || file.size() - offset < sizeof(T)) return false;
  // Copied rather than cast, since the offset need not suit the alignment of T.
  std::memcpy(&out, file.data() + offset, sizeof(T));
  return true;
}

// The names of the defined global and weak symbols of the dynamic symbol
// table; "!" entries tell what of the file could not be read.
std::set<std::string> exportedSymbols(const std::string& file) {
  Elf64_Ehdr header{};
  if (!readAt(file, 0, header) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64)
    return {"!not a 64-bit ELF file"};
  for (unsigned i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr section{};
    if (!readAt(file, header.e_shoff + std::uint64_t(i) * header.e_shentsize, section)) return {"!section header"};
    if (section.sh_type != SHT_DYNSYM) continue;
    // For a symbol table, sh_link is the index of the section that holds its names.
    Elf64_Shdr strings{};
    if (!readAt(file, header.e_shoff + std::uint64_t(section.sh_link) * header.e_shentsize, strings))
      return {"!string table header"};
    std::set<std::string> names;
    // A partial entry at the end is left out: with 24-byte symbols and a section of 50 bytes, the
    // entries at 0 and 24 are read.
    for (std::uint64_t at = 0; at + sizeof(Elf64_Sym) <= section.sh_size; at += sizeof(Elf64_Sym)) {
      Elf64_Sym symbol{};
      if (!readAt(file, section.sh_offset + at, symbol)) return {"!symbol"};
      const unsigned binding = ELF64_ST_BIND(symbol.st_info);
      // Undefined symbols are imports, and local ones cannot be linked against from outside;
      // neither counts as exported.
      if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK)) continue;
      if (symbol.st_name >= strings.sh_size) return {"!symbol name"};
      const char* name = file.data() + strings.sh_offset + symbol.st_name;
      names.insert(std::string(name, strnlen(name, strings.sh_size - symbol.st_name)));
    }
    return names;
  }
  return {"!no dynamic symbol table"};
}

std::set<std::string> archiveNames(const std::string& path) {
  std::set<std::string> names;
  unzFile zip = unzOpen64(path.c_str());
  if (!zip) return {"!no archive"};
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    char name[512];
    if (unzGetCurrentFileInfo64(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0) == UNZ_OK) names.insert(name);
  }
  unzClose(zip);
  return names;
}

TEST(ModuleFile, ExportsTheEntryPointAlone) {
  const std::string file = readFile(ModulePath);
  ASSERT_FALSE(file.empty()) << ModulePath;
  // Compares the whole set, so one additional export fails the test, and so does a "!" entry.
  EXPECT_EQ(exportedSymbols(file), std::set<std::string>{"bootmenu_main"});
}

TEST(ModuleFile, CarriesTheCataloguesAndItsPicturesButNoLogo) {
  const std::set<std::string> names = archiveNames(ModulePath);
  // These counts also guard the two below: an unreadable archive would satisfy the checks for
  // absence, but it fails here.
  for (const char* name : {"locales", "gen_bootmenu_dynamic.msg", "de/gen_bootmenu_dynamic.msg",
                           "fr/gen_bootmenu_dynamic.msg", "bootmenu_banner.png", "bootmenu_separator.png"})
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(names.count("bootmenu_logo.png"), 0u);
  EXPECT_EQ(names.count("menulogo.png"), 0u);
}

}  // namespace
