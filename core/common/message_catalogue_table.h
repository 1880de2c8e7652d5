// The layout of a message catalogue, shared by the built-in English table,
// the catalogue files of the other languages and the tool that writes both.
//
// Little-endian, no gaps between fields:
//   u32 total size in bytes
//   u32 entry count (always CatalogueEntryCount)
//   CatalogueEntryCount x u32: the distance from that very word to the text
//   the texts: UTF-16LE ending with a 0 unit, or, for the byte entries listed
//   below, 8-bit text ending with a 0 byte.
//
// Catalogue files come from outside the module (other tools write them), so
// nothing here trusts a word of them: CatalogueTable::Check is the one gate
// every file passes before the module reads a text from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Common {

inline constexpr uint32_t CatalogueEntryCount = 1500;
inline constexpr uint32_t CatalogueHeaderSize = 8 + 4 * CatalogueEntryCount;

// Entries that hold 8-bit settings of the language instead of a text. Every
// catalogue holds them at the same indexes.
inline constexpr uint32_t CatalogueByteEntries[] = {262, 263, 264, 845, 863, 1339, 1340, 1491};

constexpr bool IsCatalogueByteEntry(uint32_t index) {
  for (uint32_t entry : CatalogueByteEntries) {
    if (entry == index) return true;
  }
  return false;
}

// A read-only view of catalogue bytes. It owns nothing.
class CatalogueTable {
 public:
  CatalogueTable() = default;
  CatalogueTable(const unsigned char* bytes, uint32_t size) : bytes_(bytes), size_(size) {}

  // Why a file is not used. Ok means every entry can be read safely.
  enum class Verdict {
    Ok,
    TooShort,           // shorter than the size word, the count and all offsets
    SizeMismatch,       // the size word differs from the file's length
    WrongCount,         // the count is not CatalogueEntryCount
    OffsetOutside,      // an entry's text starts outside the file
    MissingTerminator,  // an entry's text runs to the end without its 0
  };
  static Verdict Check(const unsigned char* bytes, size_t size);

  const unsigned char* bytes() const { return bytes_; }
  uint32_t size() const { return size_; }

  // Position of entry `index`'s text from the start of the table. Only for a
  // table that passed Check and an index below CatalogueEntryCount.
  uint32_t textPosition(uint32_t index) const;
  const unsigned char* textAddress(uint32_t index) const { return bytes_ + textPosition(index); }

  // True when every 16-bit text starts at an even position, so that the
  // texts can be handed out in place as char16_t arrays.
  bool textsAligned() const;

  // Copies of one entry, safe at any alignment and bounded by the table's
  // end. For a checked table.
  std::u16string copyText(uint32_t index) const;
  std::string copyBytes(uint32_t index) const;

 private:
  const unsigned char* bytes_ = nullptr;
  uint32_t size_ = 0;
};

// Lays the texts of a checked table out again so that every 16-bit text
// starts at an even position (the byte entries are copied as bytes). The
// result is a catalogue in the same format.
std::unique_ptr<unsigned char[]> RealignCatalogue(const CatalogueTable& table, uint32_t* size);

}  // namespace Common
