/*
 * Converts text between UTF-16 and UTF-8 in one forward pass per call. Each direction clears its
 * output first, then decodes one code point at a time and appends it in the other encoding.
 * Surrogate values that stand alone pass through both ways as ordinary three-byte sequences, so
 * such text survives a round trip.
 */
#include "core/common/text_conversion.h"

#include <cstdint>

namespace Common {

namespace {

// Picks the shortest form by range: U+20AC takes the three-byte branch and becomes E2 82 AC.
// Surrogate values are not filtered, so a lone 0xD800 comes out as ED A0 80.
void PutCodePoint(std::string& out, uint32_t c) {
  if (c < 0x80) {
    out.push_back(char(c));
  } else if (c < 0x800) {
    out.push_back(char(0xC0 | (c >> 6)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(char(0xE0 | (c >> 12)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  } else {
    out.push_back(char(0xF0 | (c >> 18)));
    out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(char(0x80 | (c & 0x3F)));
  }
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

void Utf16ToUtf8(std::string& out, const char16_t* text, std::ptrdiff_t maxUnits) {
  out.clear();
  if (text == nullptr) return;
  const bool limited = maxUnits >= 0;
  for (std::ptrdiff_t i = 0; (!limited || i < maxUnits) && text[i] != 0; ++i) {
    const uint32_t unit = text[i];
    // A high surrogate in the last permitted unit is not paired, because reading its partner would
    // go past the limit.
    if (unit >= 0xD800 && unit <= 0xDBFF && (!limited || i + 1 < maxUnits)) {
      const uint32_t next = text[i + 1];  // the 0 terminator at worst
      if (next >= 0xDC00 && next <= 0xDFFF) {
        // Each surrogate carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        PutCodePoint(out, 0x10000 + ((unit - 0xD800) << 10) + (next - 0xDC00));
        ++i;
        continue;
      }
    }
    PutCodePoint(out, unit);
  }
}

bool Utf8ToUtf16(std::u16string& out, const char* bytes, std::ptrdiff_t maxBytes) {
  out.clear();
  if (bytes == nullptr) return true;
  const unsigned char* in = reinterpret_cast<const unsigned char*>(bytes);
  const bool limited = maxBytes >= 0;
  bool clean = true;
  std::ptrdiff_t i = 0;
  // Continuation bytes present at positions i+1 .. i+count, inside the limit.
  // A 0 byte is no continuation byte, so the scan never passes the terminator.
  auto continued = [&](int count) {
    // The ascending order matters: a byte is read only after the one before it proved to be a
    // nonzero continuation byte.
    for (int k = 1; k <= count; ++k) {
      if (limited && i + k >= maxBytes) return false;
      if (!IsContinuation(in[i + k])) return false;
    }
    return true;
  };
  while ((!limited || i < maxBytes) && in[i] != 0) {
    const unsigned char lead = in[i];
    if (lead < 0x80) {
      out.push_back(char16_t(lead));
      i += 1;
    } else if ((lead & 0xE0) == 0xC0 && continued(1)) {
      const uint32_t c = (uint32_t(lead & 0x1F) << 6) | (in[i + 1] & 0x3F);
      // C1 81 decodes to 0x41, which one byte could hold; C0 80 puts a 0 unit into the output.
      if (c < 0x80) clean = false;  // overlong, kept as decoded
      out.push_back(char16_t(c));
      i += 2;
    } else if ((lead & 0xF0) == 0xE0 && continued(2)) {
      const uint32_t c = (uint32_t(lead & 0x0F) << 12) | (uint32_t(in[i + 1] & 0x3F) << 6) |
                         (in[i + 2] & 0x3F);
      // ED A0 80 gives 0xD800 and still counts as well formed, matching what Utf16ToUtf8 writes.
      if (c < 0x800) clean = false;
      out.push_back(char16_t(c));
      i += 3;
    } else if ((lead & 0xF8) == 0xF0 && continued(3)) {
      const uint32_t c = (uint32_t(lead & 0x07) << 18) | (uint32_t(in[i + 1] & 0x3F) << 12) |
                         (uint32_t(in[i + 2] & 0x3F) << 6) | (in[i + 3] & 0x3F);
      if (c < 0x10000) {
        clean = false;
        out.push_back(char16_t(c));
      } else if (c <= 0x10FFFF) {
        out.push_back(char16_t(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(char16_t(0xDC00 + ((c - 0x10000) & 0x3FF)));
      } else {
        // F4 90 80 80 would be 0x110000; all four bytes together give one replacement.
        clean = false;
        out.push_back(u'\uFFFD');
      }
      i += 4;
    } else {
      // A stray continuation byte, a lead byte short of its continuation
      // bytes, or F8..FF: one replacement, one byte consumed.
      clean = false;
      out.push_back(u'\uFFFD');
      // Resuming at the very next byte keeps valid text after a broken sequence: E2 82 41 gives
      // two replacements, then 'A'.
      i += 1;
    }
  }
  return clean;
}

}  // namespace Common
