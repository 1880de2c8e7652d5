#include "processor/format/date_format.h"

#include <algorithm>
#include <cmath>

namespace Processor {

namespace {

UDateFormatStyle IcuStyle(std::int32_t styleCode) {
  switch (styleCode) {
  case 1:
  case kDateStyleUtcPattern:
    return UDAT_MEDIUM;
  case 2:
    return UDAT_LONG;
  case 3:
    return UDAT_FULL;
  default:
    return UDAT_SHORT;
  }
}

const char16_t* FixedPattern(DateFormatKind kind) {
  switch (kind) {
  case kDateFormatDate:
    return u"yyyy-MM-dd";
  case kDateFormatTime:
    return u"HH:mm:ss 'UNC'";
  default:
    return u"yyyy-MM-dd HH:mm:ss 'UNC'";
  }
}

std::int32_t Status(UErrorCode status) { return static_cast<std::int32_t>(status); }

// The zone of the fixed patterns.
constexpr char16_t kUtcZone[] = u"GMT";

} // namespace

DateFormatICU::DateFormatICU(DateFormatKind kind, std::int32_t styleCode) : m_kind(kind), m_styleCode(styleCode) {
  const UDateFormatStyle style = IcuStyle(styleCode);
  UDateFormatStyle dateStyle = style, timeStyle = UDAT_MEDIUM;
  switch (kind) {
  case kDateFormatDate:
    timeStyle = UDAT_NONE;
    break;
  case kDateFormatTime:
    dateStyle = UDAT_NONE;
    timeStyle = style;
    break;
  default:
    m_kind = kDateFormatDateTime;
    break;
  }
  const IcuFormats* icu = GetIcuFormats();
  if (!icu)
    return;
  UErrorCode status = U_ZERO_ERROR;
  m_format.reset(icu->dateOpen(timeStyle, dateStyle, nullptr, nullptr, -1, nullptr, -1, &status));
  if (U_FAILURE(status))
    m_format.reset();
  if (m_format && styleCode == kDateStyleUtcPattern)
    icu->applyDatePattern(m_format.get(), false, FixedPattern(m_kind), -1);
}

IcuCalendar DateFormatICU::DisplayCalendar() const {
  const IcuFormats* icu = GetIcuFormats();
  UErrorCode status = U_ZERO_ERROR;
  IcuCalendar calendar(icu->calendarClone(icu->dateCalendar(m_format.get()), &status));
  if (!calendar || U_FAILURE(status))
    return nullptr;
  // The fixed patterns show UTC. Writing the instant in UTC itself, rather
  // than shifting it by the local offset, keeps the hours right also when
  // UTC's wall-clock time falls into a gap of a daylight-saving change.
  // No zone is the default one.
  if (m_styleCode == kDateStyleUtcPattern)
    icu->setCalendarZone(calendar.get(), kUtcZone, -1, &status);
  else
    icu->setCalendarZone(calendar.get(), nullptr, 0, &status);
  if (U_FAILURE(status))
    return nullptr;
  return calendar;
}

IcuCalendar DateFormatICU::CalendarNow() const {
  const IcuFormats* icu = GetIcuFormats();
  UErrorCode status = U_ZERO_ERROR;
  const bool utc = m_styleCode == kDateStyleUtcPattern;
  IcuCalendar calendar(icu->calendarOpen(utc ? kUtcZone : nullptr, -1, nullptr, UCAL_DEFAULT, &status));
  if (U_FAILURE(status))
    return nullptr;
  return calendar;
}

std::int32_t DateFormatICU::Format(icu::UnicodeString& output, double* date) {
  if (!m_format || !date)
    return 0;
  const IcuFormats* icu = GetIcuFormats();
  IcuCalendar calendar = DisplayCalendar();
  if (!calendar)
    return 0;
  UErrorCode status = U_ZERO_ERROR;
  icu->setCalendarMillis(calendar.get(), *date, &status);
  if (U_FAILURE(status))
    return 0;
  icu::UnicodeString text;
  AppendIcuText(text, [&](char16_t* buffer, std::int32_t capacity, UErrorCode* written) {
    return icu->formatCalendar(m_format.get(), calendar.get(), buffer, capacity, nullptr, written);
  });
  if (text.isEmpty())
    return 0;
  output += text;
  return output.length();
}

std::int32_t DateFormatICU::FormatToBuffer(char16_t* destination, std::int32_t capacity, double* date) {
  icu::UnicodeString text;
  if (Format(text, date) == 0)
    return 0;
  if (destination && capacity > 0)
    std::copy_n(text.getBuffer(), std::min(capacity, text.length()), destination);
  return text.length();
}

std::int32_t DateFormatICU::Parse(const icu::UnicodeString& text, double* date) {
  if (!m_format)
    return Status(U_MEMORY_ALLOCATION_ERROR);
  const IcuFormats* icu = GetIcuFormats();
  IcuCalendar written = DisplayCalendar();
  if (!written)
    return Status(U_MEMORY_ALLOCATION_ERROR);

  // Text that holds no date, or none the calendar can place, reads as ICU
  // reports a date text it cannot read: an illegal argument.
  UErrorCode status = U_ZERO_ERROR;
  std::int32_t position = 0;
  icu->clearCalendar(written.get());
  icu->parseCalendar(m_format.get(), written.get(), text.getBuffer(), text.length(), &position, &status);
  const UDate parsed = U_SUCCESS(status) && position > 0 ? icu->calendarMillis(written.get(), &status) : 0;
  if (U_FAILURE(status) || position == 0)
    return Status(U_ILLEGAL_ARGUMENT_ERROR);

  UDate result = parsed;
  if (m_kind != kDateFormatDateTime) {
    // Both calendars work in the zone the text was written in, so that
    // "today" and the time of day are those the user sees.
    written = CalendarNow();
    IcuCalendar now = CalendarNow();
    if (!written || !now)
      return Status(U_MEMORY_ALLOCATION_ERROR);
    icu->setCalendarMillis(written.get(), parsed, &status);
    auto field = [&](const IcuCalendar& calendar, UCalendarDateFields which) {
      return icu->calendarField(calendar.get(), which, &status);
    };
    if (m_kind == kDateFormatTime) {
      // The time of day as written, milliseconds included, on today's date.
      // Setting the wall-clock fields lets the calendar apply the offset
      // in force today, daylight saving included.
      for (UCalendarDateFields which : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND, UCAL_MILLISECOND})
        icu->setCalendarField(now.get(), which, field(written, which));
      result = icu->calendarMillis(now.get(), &status);
    } else {
      // The day as written, at the current time of day.
      for (UCalendarDateFields which : {UCAL_HOUR_OF_DAY, UCAL_MINUTE, UCAL_SECOND})
        icu->setCalendarField(written.get(), which, field(now, which));
      result = icu->calendarMillis(written.get(), &status);
    }
    if (U_FAILURE(status))
      return Status(status);
  }
  *date = result;
  return 0;
}

std::int32_t DateFormatICU::ParseSeconds(const icu::UnicodeString& text, std::uint32_t* seconds) {
  double date = 0;
  const std::int32_t status = Parse(text, &date);
  if (status != 0)
    return status;
  const double whole = std::trunc(date / 1000.0);
  const std::int64_t value = std::fabs(whole) < 9.2e18 ? static_cast<std::int64_t>(whole) : 0;
  if (seconds)
    *seconds = static_cast<std::uint32_t>(value);
  return 0;
}

std::unique_ptr<DateFormatICU> CreateDateOnlyFormat(std::int32_t styleCode) {
  return std::make_unique<DateFormatICU>(kDateFormatDate, styleCode);
}

std::unique_ptr<DateFormatICU> CreateTimeFormat(std::int32_t styleCode) {
  return std::make_unique<DateFormatICU>(kDateFormatTime, styleCode);
}

std::unique_ptr<DateFormatICU> CreateDateFormat(std::int32_t styleCode) {
  return std::make_unique<DateFormatICU>(kDateFormatDateTime, styleCode);
}

std::unique_ptr<DateFormatICU> CreateDateFormatOfKind(int kind, std::int32_t styleCode) {
  switch (kind) {
  case kDateFormatDate:
    return CreateDateOnlyFormat(styleCode);
  case kDateFormatTime:
    return CreateTimeFormat(styleCode);
  default:
    return CreateDateFormat(styleCode);
  }
}

} // namespace Processor
