#ifndef VELMORA_PROCESSOR_FORMAT_ICU_FORMATS_H
#define VELMORA_PROCESSOR_FORMAT_ICU_FORMATS_H

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/uformattable.h>
#include <unicode/unistr.h>
#include <unicode/unum.h>

#include <memory>

namespace Processor {

// ICU's formatting library (numbers, dates, calendars), reached through its
// C functions and loaded when the first formatter of the locale's form is
// made: a run that formats no such number or date never maps it.
struct IcuFormats {
  decltype(&unum_open) numberOpen;
  decltype(&unum_close) numberClose;
  decltype(&unum_format) formatLong;
  decltype(&unum_formatInt64) formatInt64;
  decltype(&unum_formatDouble) formatDouble;
  decltype(&unum_parseToUFormattable) parseNumber;
  decltype(&unum_setAttribute) setNumberAttribute;
  decltype(&ufmt_open) formattableOpen;
  decltype(&ufmt_close) formattableClose;
  decltype(&ufmt_getType) formattableType;
  decltype(&ufmt_getLong) formattableLong;
  decltype(&ufmt_getInt64) formattableInt64;
  decltype(&ufmt_getDouble) formattableDouble;
  decltype(&udat_open) dateOpen;
  decltype(&udat_close) dateClose;
  decltype(&udat_applyPattern) applyDatePattern;
  decltype(&udat_format) formatDate;
  decltype(&udat_formatCalendar) formatCalendar;
  decltype(&udat_parseCalendar) parseCalendar;
  decltype(&udat_getCalendar) dateCalendar;
  decltype(&ucal_open) calendarOpen;
  decltype(&ucal_clone) calendarClone;
  decltype(&ucal_close) calendarClose;
  decltype(&ucal_clear) clearCalendar;
  decltype(&ucal_setTimeZone) setCalendarZone;
  decltype(&ucal_setMillis) setCalendarMillis;
  decltype(&ucal_getMillis) calendarMillis;
  decltype(&ucal_set) setCalendarField;
  decltype(&ucal_get) calendarField;
};

// The library's functions, loaded on the first call; null when the library
// or one of them is missing (the formatters then write nothing).
const IcuFormats* GetIcuFormats();

// Closes an object of the library with its function `Close` (a member of
// IcuFormats). Objects exist only once the library is loaded.
template <typename Object, auto Close>
struct IcuCloser {
  void operator()(Object* object) const {
    if (const IcuFormats* icu = GetIcuFormats())
      (icu->*Close)(object);
  }
};
using IcuNumberFormat = std::unique_ptr<UNumberFormat, IcuCloser<UNumberFormat, &IcuFormats::numberClose>>;
using IcuDateFormat = std::unique_ptr<UDateFormat, IcuCloser<UDateFormat, &IcuFormats::dateClose>>;
using IcuCalendar = std::unique_ptr<UCalendar, IcuCloser<UCalendar, &IcuFormats::calendarClose>>;
using IcuFormattable = std::unique_ptr<UFormattable, IcuCloser<UFormattable, &IcuFormats::formattableClose>>;

// Appends what `write` (an ICU function's call with a buffer, its capacity
// and a status) writes to `output`; false when it fails.
template <typename Write>
bool AppendIcuText(icu::UnicodeString& output, Write write) {
  char16_t buffer[64];
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t length = write(buffer, 64, &status);
  if (status != U_BUFFER_OVERFLOW_ERROR) {
    if (U_FAILURE(status))
      return false;
    output.append(buffer, length);
    return true;
  }
  std::unique_ptr<char16_t[]> whole(new char16_t[length]);
  status = U_ZERO_ERROR;
  length = write(whole.get(), length, &status);
  if (U_FAILURE(status))
    return false;
  output.append(whole.get(), length);
  return true;
}

} // namespace Processor

#endif
