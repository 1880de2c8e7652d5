// Parsing the number texts of markup values: decimal, "0x1F" and "1Fh".
#ifndef VELMORA_CORE_COMMON_NUMBER_TEXT_H
#define VELMORA_CORE_COMMON_NUMBER_TEXT_H

#include <cstdint>
#include <string_view>

namespace Common {

// Reads `text` as an unsigned 64-bit number into `value`; answers success.
//
// With base 10 the form is detected: a trailing "h" or "H" (the last
// non-blank character) or a leading "0x"/"0X" after zeros makes the number
// hexadecimal. Any other base from 2 to 36 is used as it stands, with the
// letters A-Z (either case) as the digits from 10 up. Blanks may surround
// the number but not split it; an empty text, a digit outside the base and a
// value past 2^64-1 fail. `value` is written only on success.
bool ParseNumberText(uint64_t& value, std::u16string_view text, int base = 10);
// The same for a NUL-terminated text; a null text fails.
bool ParseNumberText(uint64_t& value, const char16_t* text, int base = 10);

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_NUMBER_TEXT_H
