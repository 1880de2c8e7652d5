/*
 * Writes a number argument in the form its style picks. The style becomes a kind, the kind a
 * formatter, and the formatter's text is appended to the output. The locale form comes from a
 * shared formatter, so it leaves the cached one in place.
 */
#include "processor/format/subformat_number.h"

#include "processor/format/locale_number_format.h"

#include <unicode/locid.h>

namespace Processor {

namespace {

// The pattern style has no kind of its own among the factory's kinds.
constexpr int kPatternKind = -2;

} // namespace

NumberFormat& SubformatNumber::FormatFor(int kind, const String& pattern) {
  if (kind == kNumberFormatLocale)
    return LocaleNumberFormat();
  const char* locale = icu::Locale::getDefault().getName();
  // The pattern counts only for the pattern kind: other text in that part does not change a "hex"
  // or "simple" formatter.
  if (!m_format || m_kind != kind || m_locale != locale || (kind == kPatternKind && m_pattern != pattern)) {
    m_format = kind == kPatternKind ? CreateNumberFormatFromPattern(pattern) : CreateNumberFormat(kind);
    m_kind = kind;
    m_pattern = kind == kPatternKind ? pattern : String();
    m_locale = locale;
  }
  return *m_format;
}

std::int32_t SubformatNumber::Format(const Variant& argument, icu::UnicodeString& output,
                                     const PlaceholderParts& parts) {
  const String& style = parts[SEGMENT_STYLE];
  int kind = kNumberFormatLocale;
  if (style == u"integer")
    kind = kPatternKind;
  else if (style == u"hex")
    kind = kNumberFormatRadix16;
  else if (style == u"simple")
    kind = kNumberFormatRadix10;

  icu::UnicodeString text;
  // On failure the output stays as it was and 0 is returned; success returns the length of the
  // whole output.
  if (FormatFor(kind, parts[SEGMENT_REST]).Format(text, argument, 0) <= 0)
    return 0;
  output += text;
  return output.length();
}

} // namespace Processor
