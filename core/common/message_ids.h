// Names of the catalogue entries the code uses. The texts themselves are in
// resources/catalogue/en.txt (English) and its translations.
#pragma once

#include <cstdint>

namespace Common {
namespace Msg {

// The language's own settings, 8-bit (read with translateMessageBytes).
inline constexpr uint32_t WindowsCodePage = 262;
inline constexpr uint32_t DosCodePage = 263;
inline constexpr uint32_t LanguageTag = 264;
inline constexpr uint32_t PluralRuleKind = 845;
inline constexpr uint32_t WindowsLanguageId = 863;
inline constexpr uint32_t LocaleId = 1339;
inline constexpr uint32_t LanguageTagAlt = 1340;
inline constexpr uint32_t FontEncodings = 1491;

// The language's own name, e.g. "English US".
inline constexpr uint32_t LanguageName = 843;

}  // namespace Msg
}  // namespace Common
