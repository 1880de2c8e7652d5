/*
 * Opens ICU date formats for a kind and style and appends dates written with them. Both functions
 * go through the table from GetIcuFormats and give up quietly when it is null.
 */
#include "processor/format/date_text.h"

namespace Processor {

namespace {

UDateFormatStyle IcuStyle(int styleCode) {
  switch (styleCode) {
  case 1:
    return UDAT_MEDIUM;
  case 2:
    return UDAT_LONG;
  case 3:
    return UDAT_FULL;
  default:
    return UDAT_SHORT;
  }
}

} // namespace

IcuDateFormat CreateDateText(int kind, int styleCode) {
  const IcuFormats* icu = GetIcuFormats();
  if (!icu)
    return nullptr;
  const UDateFormatStyle style = IcuStyle(styleCode);
  // Starts as date and time; the branches then switch one half off. Kind kDateOnly with style 2
  // opens UDAT_NONE for the time and UDAT_LONG for the date.
  UDateFormatStyle dateStyle = style, timeStyle = UDAT_MEDIUM;
  if (kind == kDateOnly) {
    timeStyle = UDAT_NONE;
  } else if (kind == kTimeOnly) {
    dateStyle = UDAT_NONE;
    timeStyle = style;
  }
  UErrorCode status = U_ZERO_ERROR;
  IcuDateFormat format(icu->dateOpen(timeStyle, dateStyle, nullptr, nullptr, -1, nullptr, -1, &status));
  if (U_FAILURE(status))
    return nullptr;
  return format;
}

bool AppendDateText(UDateFormat* format, double date, icu::UnicodeString& output) {
  const IcuFormats* icu = format ? GetIcuFormats() : nullptr;
  if (!icu)
    return false;
  // Written to a string of its own first, so a failure leaves the output untouched.
  icu::UnicodeString text;
  AppendIcuText(text, [&](char16_t* buffer, std::int32_t capacity, UErrorCode* status) {
    return icu->formatDate(format, date, buffer, capacity, nullptr, status);
  });
  if (text.isEmpty())
    return false;
  output += text;
  return true;
}

} // namespace Processor
