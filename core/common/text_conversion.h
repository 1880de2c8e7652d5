// Conversions between UTF-16 (the module's 16-bit text) and UTF-8 (error
// blobs, binary XML texts, the environment).
//
// Both directions stop at a 0 unit or byte or at the given limit, whichever
// comes first; a limit of -1 means no limit. The output is always complete:
// malformed input is replaced, never dropped, and the UTF-8 reader only
// reports whether that happened.
#ifndef VELMORA_CORE_COMMON_TEXT_CONVERSION_H
#define VELMORA_CORE_COMMON_TEXT_CONVERSION_H

#include <cstddef>
#include <string>

namespace Common {

// Replaces `out` with the UTF-8 form of `text`. A surrogate pair becomes one
// four-byte sequence; any other unit, a lone surrogate included, is encoded
// by its own value. A null text gives an empty result.
void Utf16ToUtf8(std::string& out, const char16_t* text, std::ptrdiff_t maxUnits = -1);

// Replaces `out` with the UTF-16 form of `bytes`. Answers false when a byte
// sequence was malformed (replaced by U+FFFD) or overlong (kept as decoded).
// A null text gives an empty result and true.
bool Utf8ToUtf16(std::u16string& out, const char* bytes, std::ptrdiff_t maxBytes = -1);

// Whole-string forms; they stop at an embedded 0 like the forms above.
inline std::string ToUtf8(const std::u16string& text) {
  std::string out;
  Utf16ToUtf8(out, text.c_str(), std::ptrdiff_t(text.size()));
  return out;
}
inline std::u16string ToUtf16(const std::string& text) {
  std::u16string out;
  Utf8ToUtf16(out, text.c_str(), std::ptrdiff_t(text.size()));
  return out;
}

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_TEXT_CONVERSION_H
