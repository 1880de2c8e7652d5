/*
 * Converts between ICU's UTF-16 strings and the UTF-8, FOX and standard strings around them, and
 * parses unsigned numbers. The UTF-8 routes meet in fromUTF8 and toUTF8. Low-byte narrowing is
 * separate and keeps only part of each unit.
 */
#include "platform/fox/FXWString.h"

#include <climits>

namespace vfx {

const FXWString FXWString::null = [] {
  FXWString text;
  text.setToBogus();
  return text;
}();


FXWString::FXWString(const char16_t* text) {
  if (text) setTo(text, -1);
}

// A length of zero or less gives an empty string; passed on to ICU, -1 would mean NUL-terminated
// text.
FXWString::FXWString(const char16_t* text, FXint length) {
  if (text && length > 0) setTo(text, length);
}

FXWString::FXWString(const std::u16string& text)
    : icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())) {}

FXWString::FXWString(const char* utf8) {
  if (utf8) *this = icu::UnicodeString::fromUTF8(icu::StringPiece(utf8));
}

FXWString::FXWString(const FXString& utf8)
    : FXWString(fromUTF8(utf8.text(), utf8.length())) {}

FXWString FXWString::fromUTF8(const char* utf8, FXint length) {
  if (!utf8 || length <= 0) return FXWString();
  return FXWString(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8, length)));
}

FXString FXWString::toFXString() const {
  std::string utf8 = toUTF8();
  return FXString(utf8.data(), static_cast<FXint>(utf8.size()));
}

std::string FXWString::toUTF8() const {
  std::string utf8;
  toUTF8String(utf8);
  return utf8;
}

std::u16string FXWString::toU16String() const {
  return std::u16string(getBuffer(), static_cast<size_t>(length()));
}

namespace {

// 99 lies above the largest radix, 36, so any character that is no digit ends the number.
int digitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'z') return c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') return c - u'A' + 10;
  return 99;
}

bool isBlank(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

}  // namespace

FXuint FXWString::getUnsignedValue(FXint radix, FXint* end) const {
  const int32_t n = length();
  int32_t i = 0;
  while (i < n && isBlank(charAt(i))) ++i;
  if (i < n && charAt(i) == u'+') ++i;
  // The prefix counts only with a hexadecimal digit after it. With radix 0, "0xg" is therefore
  // read as the octal number 0, and end is 1, at the x.
  const bool hexPrefix = i + 1 < n && charAt(i) == u'0' && (charAt(i + 1) == u'x' || charAt(i + 1) == u'X') &&
                         i + 2 < n && digitValue(charAt(i + 2)) < 16;
  if (radix == 0) {
    if (hexPrefix) { radix = 16; i += 2; }
    else if (i < n && charAt(i) == u'0') radix = 8;
    else radix = 10;
  } else if (radix == 16 && hexPrefix) {
    i += 2;
  }
  if (radix < 2 || radix > 36) {
    if (end) *end = 0;
    return 0;
  }
  const int32_t first = i;
  unsigned long long value = 0;
  while (i < n) {
    const int d = digitValue(charAt(i));
    if (d >= radix) break;
    // Accumulation stops once the value passes UINT_MAX, so the 64-bit value cannot wrap, while
    // the remaining digits are still consumed. In radix 10, "42949672960" exceeds the range at its
    // tenth digit, returns 4294967295 and sets end to 11.
    if (value <= UINT_MAX) value = value * static_cast<unsigned>(radix) + static_cast<unsigned>(d);
    ++i;
  }
  // Without a digit the end is 0, even if blanks or a sign were skipped.
  if (end) *end = i > first ? i : 0;
  return value > UINT_MAX ? UINT_MAX : static_cast<FXuint>(value);
}

std::string FXWString::extract() const { return WideToChar(*this, CHARCONV_LOWBYTE); }

std::string WideToChar(const FXWString& text, FXCharConversion conversion) {
  if (conversion == CHARCONV_LOWBYTE) {
    std::string narrow;
    narrow.reserve(static_cast<size_t>(text.length()));
    // The high byte is dropped without a substitute: U+0141 becomes 0x41, the letter A.
    for (int32_t i = 0; i < text.length(); ++i) narrow.push_back(static_cast<char>(text.charAt(i) & 0xff));
    return narrow;
  }
  return text.toUTF8();
}

FXWString CharToWide(const std::string& utf8) {
  return FXWString::fromUTF8(utf8.data(), static_cast<FXint>(utf8.size()));
}

}  // namespace vfx
