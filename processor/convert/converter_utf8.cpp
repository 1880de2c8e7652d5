/*
 * Turns UTF-8 bytes into UTF-16 units and back by bit arithmetic, keeping no state between calls.
 * Both decoding methods step through the input with DecodeOne, which moves on by at least one byte
 * each time, so malformed input cannot stall their loops. One fills a bounded buffer, the other
 * grows a string. Both encoding methods end in FromUnicode, which writes whole sequences only and
 * adds no terminating zero.
 */
#include "processor/convert/converter_utf8.h"

#include "core/common/safe_assert.h"

#include <limits>

namespace Processor {

namespace {

constexpr std::int32_t kBytesPerUnit = 4;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Reads one character at `*position`, advancing past it. Writes one or two
// units into `units` and returns how many.
std::int32_t DecodeOne(const unsigned char* bytes, std::int32_t count, std::int32_t& position, char16_t units[2]) {
  const unsigned char lead = bytes[position];
  std::int32_t continuations = 0;
  std::uint32_t value = 0;
  if (lead >= 0xC0 && lead <= 0xDF) {
    continuations = 1;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    continuations = 2;
    value = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    continuations = 3;
    value = lead & 0x07;
  }
  // The comparison is strict because the lead byte counts too: E2 82 AC at position 0 needs a
  // count of 3, and 3 - 0 > 2 holds. An ASCII byte has no continuations, so it is never whole and
  // leaves through the single-unit return below.
  bool whole = continuations > 0 && count - position > continuations;
  for (std::int32_t i = 1; whole && i <= continuations; ++i) {
    if (!IsContinuation(bytes[position + i]))
      whole = false;
    else
      value = (value << 6) | (bytes[position + i] & 0x3F);
  }
  // The lead test admits F4, but F4 90 80 80 gives 0x110000, past the last code point. Only the
  // lead is consumed here, so the bytes after it are each tried again as a start.
  if (!whole || value > 0x10FFFF) {
    units[0] = lead;
    ++position;
    return 1;
  }
  position += continuations + 1;
  // U+1F600 leaves 0xF600 after the subtraction; its upper ten bits, 0x3D, give D83D and its lower
  // ten, 0x200, give DE00.
  if (value > 0xFFFF) {
    value -= 0x10000;
    units[0] = static_cast<char16_t>(0xD800 + (value >> 10));
    units[1] = static_cast<char16_t>(0xDC00 + (value & 0x3FF));
    return 2;
  }
  units[0] = static_cast<char16_t>(value);
  return 1;
}

} // namespace

std::int32_t ConverterUTF8::GetMaxBytes(std::int32_t units) const {
  if (units <= 0)
    return 0;
  // Above 536870911 units the product would overflow, so the answer stays at the largest 32-bit
  // value.
  if (units > std::numeric_limits<std::int32_t>::max() / kBytesPerUnit)
    return std::numeric_limits<std::int32_t>::max();
  return units * kBytesPerUnit;
}

std::int32_t ConverterUTF8::GetMaxBytes(const icu::UnicodeString& text) const { return GetMaxBytes(text.length()); }

std::int32_t ConverterUTF8::ToUnicode(char16_t* destination, std::int32_t capacity, const char* bytes,
                                      std::int32_t count) {
  if (!destination || !bytes || capacity <= 0 || count <= 0)
    return 0;
  const auto* input = reinterpret_cast<const unsigned char*>(bytes);
  std::int32_t position = 0;
  std::int32_t written = 0;
  while (position < count) {
    // Decoding moves a copy of the position, and units are stored only once all of them fit, so a
    // surrogate pair is never split at the end of the buffer.
    std::int32_t next = position;
    char16_t units[2];
    const std::int32_t n = DecodeOne(input, count, next, units);
    if (capacity - written < n)
      break;
    for (std::int32_t i = 0; i < n; ++i)
      destination[written++] = units[i];
    position = next;
  }
  return written;
}

std::int32_t ConverterUTF8::ToUnicodeString(icu::UnicodeString& destination, const char* bytes, std::int32_t count) {
  if (!bytes || count <= 0)
    return destination.length();
  const auto* input = reinterpret_cast<const unsigned char*>(bytes);
  std::int32_t position = 0;
  while (position < count) {
    char16_t units[2];
    const std::int32_t n = DecodeOne(input, count, position, units);
    destination.append(units, n);
  }
  return destination.length();
}

std::int32_t ConverterUTF8::FromUnicode(char* destination, std::int32_t capacity, const char16_t* units,
                                        std::int32_t count) {
  // Testing the count first also keeps the division from dividing by zero.
  if (count > 0 && capacity / count < kBytesPerUnit)
    SafeAssert("buffer_in_size==0 || buf_out_size/buffer_in_size >=4", __FILE__, __LINE__);
  if (!destination || !units || count <= 0 || capacity <= 0)
    return 0;
  std::int32_t written = 0;
  for (std::int32_t i = 0; i < count; ++i) {
    const char16_t unit = units[i];
    if (unit < 0x80) {
      if (capacity - written < 1)
        break;
      destination[written++] = static_cast<char>(unit);
    } else if (unit < 0x800) {
      if (capacity - written < 2)
        break;
      destination[written++] = static_cast<char>(0xC0 | (unit >> 6));
      destination[written++] = static_cast<char>(0x80 | (unit & 0x3F));
    } else {
      // 20AC becomes E2 82 AC. Surrogates land here too, so a pair takes six bytes.
      if (capacity - written < 3)
        break;
      destination[written++] = static_cast<char>(0xE0 | (unit >> 12));
      destination[written++] = static_cast<char>(0x80 | ((unit >> 6) & 0x3F));
      destination[written++] = static_cast<char>(0x80 | (unit & 0x3F));
    }
  }
  return written;
}

std::int32_t ConverterUTF8::FromUnicodeString(char* destination, std::int32_t capacity,
                                              const icu::UnicodeString& text) {
  if (text.isBogus())
    return 0;
  return FromUnicode(destination, capacity, text.getBuffer(), text.length());
}

} // namespace Processor
