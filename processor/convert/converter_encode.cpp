/*
 * Scrambles UTF-16 text into groups of three symbols and back, with both directions stepping
 * through the same sequence of states. The encoder folds the whole text into a key, writes it in
 * the header and starts the state from it; the decoder takes the key from the header, recovers the
 * units in order and folds them again to compare. Each state depends on the plain units before it,
 * so decoding cannot start in the middle. The helpers define the stored format: changing one makes
 * lines written earlier unreadable.
 */
#include "processor/convert/converter_encode.h"

#include <limits>
#include <vector>

namespace Processor {

namespace {

constexpr std::int32_t kSymbolsPerGroup = 3;
constexpr std::int32_t kAlphabetSize = 64;
// The extra byte is the NUL that ends the string literal.
static_assert(sizeof(kEncodeAlphabet) == kAlphabetSize + 1, "the alphabet has 64 symbols");

using MixingTable = std::array<std::uint16_t, 256>;

// Steps before it stores, so the start value itself is not entry 0. The shifts work on int, and
// the casts cut the result back to 16 bits.
constexpr MixingTable MakeMixingTable() {
  MixingTable table{};
  std::uint16_t x = 0xACE1;
  for (auto& entry : table) {
    x ^= static_cast<std::uint16_t>(x << 7);
    x ^= static_cast<std::uint16_t>(x >> 9);
    x ^= static_cast<std::uint16_t>(x << 8);
    entry = x;
  }
  return table;
}

constexpr MixingTable kMixing = MakeMixingTable();

// The cast drops what the left shift pushes past bit 15: 0x8001 rotated by 3 gives 0x000C.
constexpr std::uint16_t Rotl16(std::uint16_t value, unsigned by) {
  return static_cast<std::uint16_t>((value << by) | (value >> (16 - by)));
}

// Rotating before each unit makes the result depend on order as well as content. The decoder must
// repeat this exactly to reach the same key.
std::uint16_t Fold(const char16_t* units, std::int32_t count) {
  std::uint16_t h = 0x1F3D;
  for (std::int32_t i = 0; i < count; ++i)
    h = static_cast<std::uint16_t>(Rotl16(h, 7) ^ units[i] ^ kMixing[(h ^ units[i]) & 0xFF]);
  return h;
}

// Folds the unit's four hex digits and the index into two bits. For 0x0041 the result is 1 at
// index 0 and 0 at index 1.
std::uint32_t Check(std::uint16_t unit, std::int32_t index) {
  return (unit ^ (unit >> 4) ^ (unit >> 8) ^ (unit >> 12) ^ static_cast<std::uint32_t>(index)) & 3;
}

// Applied by xor, so the same pad both hides a unit and brings it back.
std::uint16_t Pad(std::uint16_t state, std::int32_t index) {
  return static_cast<std::uint16_t>(kMixing[(state + index) & 0xFF] ^ Rotl16(state, 3));
}

// Takes the plain unit, not the scrambled one; the decoder must therefore recover a unit before it
// can step on.
std::uint16_t NextState(std::uint16_t state, std::uint16_t unit) {
  return static_cast<std::uint16_t>(Rotl16(state, 5) ^ unit ^ kMixing[unit & 0xFF]);
}

// Writes exactly three symbols and no NUL. Bits 0x10000 give the symbols at positions 16, 0 and 0.
void PutGroup(char* out, std::uint32_t bits) {
  out[0] = kEncodeAlphabet[(bits >> 12) & 0x3F];
  out[1] = kEncodeAlphabet[(bits >> 6) & 0x3F];
  out[2] = kEncodeAlphabet[bits & 0x3F];
}

} // namespace

ConverterEncode::ConverterEncode(std::int32_t version) : m_version(version) {
  // -1 marks foreign bytes, because 0 is the value of the first symbol.
  m_symbolValues.fill(-1);
  for (std::int32_t i = 0; i < kAlphabetSize; ++i)
    m_symbolValues[static_cast<unsigned char>(kEncodeAlphabet[i])] = static_cast<std::int8_t>(i);
}

std::int32_t ConverterEncode::GetMaxBytes(std::int32_t units) const {
  if (units <= 0)
    return kSymbolsPerGroup;
  // Keeps the sum below from overflowing: 715827881 units still fit, with 2147483646 bytes, and
  // larger counts get the int32 maximum.
  if (units > std::numeric_limits<std::int32_t>::max() / kSymbolsPerGroup - 1)
    return std::numeric_limits<std::int32_t>::max();
  // One group per unit plus the header, which is the exact size for a non-empty text: 4 units take
  // 15 bytes.
  return kSymbolsPerGroup * units + kSymbolsPerGroup;
}

std::int32_t ConverterEncode::GetMaxBytes(const icu::UnicodeString& text) const { return GetMaxBytes(text.length()); }

std::int32_t ConverterEncode::FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                                          std::int32_t count) {
  if (!destination || !units || count <= 0 || capacity < GetMaxBytes(count))
    return 0;
  const std::uint16_t key = Fold(units, count);
  PutGroup(destination, (static_cast<std::uint32_t>(m_version & 3) << 16) | key);
  std::uint16_t state = key;
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint16_t unit = units[i];
    // Group 0 is the header, so unit i goes to group i + 1, while Check and Pad count from 0.
    PutGroup(destination + kSymbolsPerGroup * (i + 1), (Check(unit, i) << 16) | (unit ^ Pad(state, i)));
    state = NextState(state, unit);
  }
  return GetMaxBytes(count);
}

std::int32_t ConverterEncode::FromUnicodeString(char* destination, std::int32_t capacity,
                                                const icu::UnicodeString& text) {
  if (text.isBogus())
    return 0;
  return FromUnicode(destination, capacity, text.getBuffer(), text.length());
}

std::int32_t ConverterEncode::ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                                        std::int32_t count) {
  // Six bytes, a header and one unit, are the shortest line; a header alone is refused.
  if (!destination || !bytes || count < 2 * kSymbolsPerGroup || count % kSymbolsPerGroup != 0)
    return 0;
  const std::int32_t units = count / kSymbolsPerGroup - 1;
  if (capacity < units)
    return 0;

  // Every symbol is checked before the first unit is written, so a foreign byte or a wrong version
  // leaves the destination untouched.
  std::vector<std::uint32_t> groups(static_cast<std::size_t>(units) + 1);
  for (std::int32_t g = 0; g <= units; ++g) {
    std::uint32_t bits = 0;
    for (std::int32_t s = 0; s < kSymbolsPerGroup; ++s) {
      const std::int8_t value = m_symbolValues[static_cast<unsigned char>(bytes[g * kSymbolsPerGroup + s])];
      if (value < 0)
        return 0;
      bits = (bits << 6) | static_cast<std::uint32_t>(value);
    }
    groups[static_cast<std::size_t>(g)] = bits;
  }
  if ((groups[0] >> 16) != static_cast<std::uint32_t>(m_version & 3))
    return 0;

  // The cast cuts off the version bits and leaves the key.
  const std::uint16_t key = static_cast<std::uint16_t>(groups[0]);
  std::uint16_t state = key;
  for (std::int32_t i = 0; i < units; ++i) {
    const std::uint32_t group = groups[static_cast<std::size_t>(i) + 1];
    const std::uint16_t unit = static_cast<std::uint16_t>((group & 0xFFFF) ^ Pad(state, i));
    // Two bits can match by chance; the fold after the loop covers the text as a whole. Units
    // written before a refusal stay in the destination, so callers must go by the returned count.
    if ((group >> 16) != Check(unit, i))
      return 0;
    destination[i] = unit;
    state = NextState(state, unit);
  }
  return Fold(destination, units) == key ? units : 0;
}

std::int32_t ConverterEncode::ToUnicodeString(icu::UnicodeString& destination, const char* bytes,
                                              std::int32_t count) {
  destination.remove();
  if (!bytes || count <= 0)
    return 0;
  // Always large enough, as count / 3 already includes the header group: 15 bytes give room for 6
  // units where 4 are needed.
  std::vector<char16_t> units(static_cast<std::size_t>(count / kSymbolsPerGroup) + 1);
  const std::int32_t decoded = ToUnicode(units.data(), static_cast<std::int32_t>(units.size()), bytes, count);
  // A refused line decodes to 0 units, which leaves the destination empty.
  destination.setTo(units.data(), decoded);
  return destination.length();
}

icu::UnicodeString EncodeStoredText(const icu::UnicodeString& text) {
  if (text.isEmpty())
    return icu::UnicodeString();
  ConverterEncode encoder(1);
  std::vector<char> bytes(static_cast<std::size_t>(encoder.GetMaxBytes(text)));
  const std::int32_t written =
      encoder.FromUnicodeString(bytes.data(), static_cast<std::int32_t>(bytes.size()), text);
  // The bytes carry no NUL, so the length has to be passed along.
  return icu::UnicodeString(bytes.data(), written, icu::UnicodeString::kInvariant);
}

} // namespace Processor
