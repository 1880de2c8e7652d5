// FXWString: the library's wide string. Every text shown on screen is one.
//
// It is an ICU UnicodeString (UTF-16, char16_t units) with the conversions the
// toolkit needs at FOX's boundary, where text is UTF-8 in an FXString. Text
// that cannot be represented on the other side (a lone surrogate going to
// UTF-8, a malformed UTF-8 sequence coming in) becomes U+FFFD; no conversion
// fails.
#ifndef VFX_FXWSTRING_H
#define VFX_FXWSTRING_H

#include <string>

#include <unicode/unistr.h>

#include "platform/fox/fxbase.h"

namespace vfx {

class FXWString : public icu::UnicodeString {
public:
  FXWString() = default;
  FXWString(const FXWString&) = default;
  FXWString(FXWString&&) noexcept = default;
  FXWString& operator=(const FXWString&) = default;
  FXWString& operator=(FXWString&&) noexcept = default;

  /// Takes any ICU string (results of UnicodeString operations included).
  FXWString(const icu::UnicodeString& text) : icu::UnicodeString(text) {}

  /// From NUL-terminated UTF-16; a null pointer gives the empty string.
  FXWString(const char16_t* text);

  /// From `length` UTF-16 units.
  FXWString(const char16_t* text, FXint length);

  /// From a standard 16-bit string.
  FXWString(const std::u16string& text);

  /// From NUL-terminated UTF-8 (never the platform code page); null gives
  /// the empty string.
  FXWString(const char* utf8);

  /// From FOX's UTF-8 string.
  FXWString(const FXString& utf8);

  /// From UTF-8 bytes of the given length.
  static FXWString fromUTF8(const char* utf8, FXint length);

  /// To FOX's UTF-8 string, for handing the text to a FOX widget.
  FXString toFXString() const;

  /// To standard UTF-8.
  std::string toUTF8() const;

  /// From NUL-terminated 8-bit text in the platform's code page
  /// (fxsetansicodepage; without one, ICU's default converter); null gives
  /// the empty string.
  static FXWString fromANSI(const char* text);

  /// To 8-bit text in the platform's code page; a character the code page
  /// lacks becomes its substitute byte.
  std::string getANSI() const;

  /// To a standard 16-bit string (the units unchanged).
  std::u16string toU16String() const;

  /// The unsigned number at the start of the text, as C's strtoul reads it:
  /// leading blanks skipped, radix 0 takes "0x" as hexadecimal and a leading
  /// "0" as octal; reading stops at the first character that is no digit of
  /// the radix. A value past FXuint's range gives its largest value. `end`,
  /// when given, receives the index of the first unit not read (0 when no
  /// digit was read).
  FXuint getUnsignedValue(FXint radix = 0, FXint* end = nullptr) const;

  /// The null string: no text at all, distinct from the empty one (ICU's
  /// bogus state), for an argument that means "any" or "none given". Copies
  /// of it are null too.
  static const FXWString null;
  bool isNull() const { return isBogus(); }

  /// The low byte of each unit, in order: for names known to be ASCII
  /// (resource and file names).
  std::string extract() const;
};

/// How WideToChar narrows a wide string.
enum FXCharConversion {
  CHARCONV_UTF8,     /// UTF-8, the default
  CHARCONV_LOWBYTE   /// the low byte of each 16-bit unit (names known to be ASCII)
};

/// Names the 8-bit code page of FXWString::fromANSI and getANSI (an ICU
/// converter name); null or empty goes back to ICU's default converter. The
/// application sets it from its language's code page.
void fxsetansicodepage(const char* name);
std::string fxgetansicodepage();

/// Narrows a wide string to 8-bit text.
std::string WideToChar(const FXWString& text, FXCharConversion conversion = CHARCONV_UTF8);

/// Widens UTF-8 text.
FXWString CharToWide(const std::string& utf8);

}  // namespace vfx

#endif
