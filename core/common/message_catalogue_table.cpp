/*
 * Checks, reads and re-lays catalogue bytes. Each offset counts from its own word, so a text's
 * position is the word's position plus the stored value. Check must come first: it establishes
 * that every text starts and ends inside the buffer, and textPosition then follows the offsets
 * without testing them again. Values are put together byte by byte, so reading them needs no
 * alignment.
 */
#include "core/common/message_catalogue_table.h"

#include <cstring>
#include <vector>

namespace Common {

namespace {

uint32_t ReadWord(const unsigned char* at) {
  // Little-endian by definition of the format, whatever the host does.
  return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

void WriteWord(unsigned char* at, uint32_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
  at[2] = static_cast<unsigned char>(value >> 16);
  at[3] = static_cast<unsigned char>(value >> 24);
}

uint16_t ReadUnit(const unsigned char* at) { return uint16_t(at[0] | at[1] << 8); }

// Bytes from `position` up to and including the text's terminator, or 0 when
// the terminator is missing before `size`.
size_t TerminatedLength(const unsigned char* bytes, size_t size, size_t position, bool byteEntry) {
  if (byteEntry) {
    const void* nul = std::memchr(bytes + position, 0, size - position);
    return nul ? static_cast<const unsigned char*>(nul) - (bytes + position) + 1 : 0;
  }
  // Steps in whole units from the text's start, so two zero bytes that straddle neighbouring units
  // do not end it, and a lone last byte is never read.
  for (size_t at = position; at + 1 < size; at += 2) {
    if (ReadUnit(bytes + at) == 0) return at + 2 - position;
  }
  return 0;
}

// The size and count words take the first 8 bytes; the word of entry 263 is at 8 + 4 * 263 = 1060.
size_t OffsetWordPosition(uint32_t index) { return 8 + 4 * size_t(index); }

}  // namespace

CatalogueTable::Verdict CatalogueTable::Check(const unsigned char* bytes, size_t size) {
  if (bytes == nullptr || size < CatalogueHeaderSize) return Verdict::TooShort;
  if (ReadWord(bytes) != size) return Verdict::SizeMismatch;
  if (ReadWord(bytes + 4) != CatalogueEntryCount) return Verdict::WrongCount;
  for (uint32_t index = 0; index < CatalogueEntryCount; ++index) {
    const size_t word = OffsetWordPosition(index);
    // Computed in 64 bits: a huge offset must not wrap back into the file.
    const uint64_t position = uint64_t(word) + ReadWord(bytes + word);
    // Must precede the terminator search, whose length, size - position, would wrap for a position
    // beyond the end.
    if (position >= size) return Verdict::OffsetOutside;
    if (TerminatedLength(bytes, size, position, IsCatalogueByteEntry(index)) == 0)
      return Verdict::MissingTerminator;
  }
  return Verdict::Ok;
}

uint32_t CatalogueTable::textPosition(uint32_t index) const {
  const size_t word = OffsetWordPosition(index);
  return static_cast<uint32_t>(word + ReadWord(bytes_ + word));
}

bool CatalogueTable::textsAligned() const {
  for (uint32_t index = 0; index < CatalogueEntryCount; ++index) {
    // Parity is counted from the table's start, so it says something about addresses only when the
    // buffer itself starts at an even one.
    if (!IsCatalogueByteEntry(index) && textPosition(index) % 2 != 0) return false;
  }
  return true;
}

std::u16string CatalogueTable::copyText(uint32_t index) const {
  std::u16string text;
  for (size_t at = textPosition(index); at + 1 < size_; at += 2) {
    const char16_t unit = ReadUnit(bytes_ + at);
    if (unit == 0) break;
    text.push_back(unit);
  }
  return text;
}

std::string CatalogueTable::copyBytes(uint32_t index) const {
  std::string text;
  for (size_t at = textPosition(index); at < size_ && bytes_[at] != 0; ++at)
    text.push_back(static_cast<char>(bytes_[at]));
  return text;
}

std::unique_ptr<unsigned char[]> RealignCatalogue(const CatalogueTable& table, uint32_t* size) {
  std::vector<unsigned char> out(CatalogueHeaderSize, 0);
  WriteWord(out.data() + 4, CatalogueEntryCount);
  for (uint32_t index = 0; index < CatalogueEntryCount; ++index) {
    const bool byteEntry = IsCatalogueByteEntry(index);
    // Only a byte entry can leave an odd end, as 16-bit texts add even lengths. From an even
    // position, "1252" with its 0 takes five bytes, so the next 16-bit text needs one byte of
    // padding.
    if (!byteEntry && out.size() % 2 != 0) out.push_back(0);
    const size_t word = OffsetWordPosition(index);
    // Written before the text is appended, while out.size() is still its start: at 7000 bytes,
    // entry 10, whose word is at 48, gets 6952.
    WriteWord(out.data() + word, static_cast<uint32_t>(out.size() - word));
    const size_t from = table.textPosition(index);
    const size_t length = TerminatedLength(table.bytes(), table.size(), from, byteEntry);
    // Entries that share one text in the source each get their own copy here.
    out.insert(out.end(), table.bytes() + from, table.bytes() + from + length);
  }
  // The total is known only after the last text; Check compares this word with the length.
  WriteWord(out.data(), static_cast<uint32_t>(out.size()));
  auto copy = std::make_unique<unsigned char[]>(out.size());
  std::memcpy(copy.get(), out.data(), out.size());
  *size = static_cast<uint32_t>(out.size());
  return copy;
}

}  // namespace Common
