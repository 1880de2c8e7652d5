#include "processor/format/subformat_number.h"

#include "processor/format/number_format.h"

namespace Processor {

std::int32_t SubformatNumber::Format(const Variant& argument, icu::UnicodeString& output,
                                     const PlaceholderParts& parts) {
  const String& style = parts[SEGMENT_STYLE];
  std::unique_ptr<NumberFormat> format;
  if (style == u"integer")
    format = CreateNumberFormatFromPattern(parts[SEGMENT_REST]);
  else if (style == u"hex")
    format = CreateNumberFormat(kNumberFormatRadix16);
  else if (style == u"simple")
    format = CreateNumberFormat(kNumberFormatRadix10);
  else
    format = CreateNumberFormat(kNumberFormatLocale);

  icu::UnicodeString text;
  if (format->Format(text, argument, 0) <= 0)
    return 0;
  output += text;
  return output.length();
}

} // namespace Processor
