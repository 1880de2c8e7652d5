#include "processor/format/date_text.h"

namespace Processor {

namespace {

icu::DateFormat::EStyle IcuStyle(int styleCode) {
  switch (styleCode) {
  case 1:
    return icu::DateFormat::kMedium;
  case 2:
    return icu::DateFormat::kLong;
  case 3:
    return icu::DateFormat::kFull;
  default:
    return icu::DateFormat::kShort;
  }
}

} // namespace

std::unique_ptr<icu::DateFormat> CreateDateText(int kind, int styleCode) {
  const icu::DateFormat::EStyle style = IcuStyle(styleCode);
  switch (kind) {
  case kDateOnly:
    return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateInstance(style));
  case kTimeOnly:
    return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createTimeInstance(style));
  default:
    return std::unique_ptr<icu::DateFormat>(icu::DateFormat::createDateTimeInstance(style, icu::DateFormat::kMedium));
  }
}

bool AppendDateText(icu::DateFormat* format, double date, icu::UnicodeString& output) {
  if (!format)
    return false;
  icu::UnicodeString text;
  format->format(date, text);
  if (text.isEmpty())
    return false;
  output += text;
  return true;
}

} // namespace Processor
