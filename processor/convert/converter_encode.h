// The stored-text scrambler: the encoding in which the zone-password file
// keeps its lines (password, secret question, answer).
//
// It is obfuscation, not encryption. Everything needed to undo it is in
// this file; it only keeps the lines from being read at a glance on the
// boot medium and catches a line that was damaged or typed in by hand.
// Anyone with this source, or a copy of the module, can decode a line.
//
// Format of one stored line (version 1, the one CreateConverter makes):
//
//   - An empty text is stored as an empty line.
//   - Otherwise the line is a header and one group per UTF-16 unit, each
//     three symbols of kEncodeAlphabet. A symbol stands for its position
//     in the alphabet (6 bits); a group carries 18 bits, the first symbol
//     the highest six.
//   - Header: bits 16-17 the version (1), bits 0-15 the key K, the
//     checksum Fold of the whole text (below).
//   - Unit u at index i (from 0), with the state S starting at K:
//       pad   = T[(S + i) mod 256] xor rotl16(S, 3)
//       group = check(u, i) << 16 | (u xor pad)
//       S     = rotl16(S, 5) xor u xor T[u mod 256]
//     where check(u, i) = (u xor u>>4 xor u>>8 xor u>>12 xor i) mod 4.
//   - Fold: h = 0x1F3D, then for each unit h = rotl16(h, 7) xor u xor
//     T[(h xor u) mod 256].
//   - T, the mixing table, holds 256 16-bit words: the successive values
//     of the 16-bit xorshift (x ^= x<<7, x ^= x>>9, x ^= x<<8) started at
//     0xACE1.
//
// Decoding refuses a line whose length is not a multiple of three, that
// holds a byte outside the alphabet, names another version, or whose
// check bits or key do not match the decoded text.
#ifndef VELMORA_PROCESSOR_CONVERT_CONVERTER_ENCODE_H
#define VELMORA_PROCESSOR_CONVERT_CONVERTER_ENCODE_H

#include "processor/convert/converter.h"

#include <array>

namespace Processor {

// The 64 symbols, all of them invariant characters, so that a stored line
// passes through any code page unchanged.
constexpr char kEncodeAlphabet[] = "havi5PT9OVAeKoQ1JsgIHpdqlFG0YNUbDCmZzWwykEn_8MR7j-2tfrx6cuB3LS4X";

class ConverterEncode final : public Converter {
public:
  // `version` is the format version written and accepted.
  explicit ConverterEncode(std::int32_t version);

  std::int32_t GetMaxBytes(std::int32_t units) const override;
  std::int32_t GetMaxBytes(const icu::UnicodeString& text) const override;
  // Decodes a stored line; 0 for a line it refuses or one that does not
  // fit the capacity.
  std::int32_t ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                         std::int32_t count) override;
  // Replaces `destination` with the decoded line; empty for a line it
  // refuses.
  std::int32_t ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) override;
  // Encodes a line; 0 when the capacity is below GetMaxBytes (count).
  std::int32_t FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                           std::int32_t count) override;
  std::int32_t FromUnicodeString(char* destination, std::int32_t capacity, const icu::UnicodeString& text) override;

private:
  // Symbol value of each byte, -1 for bytes outside the alphabet.
  std::array<std::int8_t, 256> m_symbolValues;
  std::int32_t m_version;
};

// The stored form of `text` in the current format, as a UTF-16 line.
icu::UnicodeString EncodeStoredText(const icu::UnicodeString& text);

} // namespace Processor

#endif
