#include "processor/format/date_format.h"

#include <unicode/calendar.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>

namespace Processor {

namespace {

icu::DateFormat::EStyle IcuStyle(std::int32_t styleCode) {
  switch (styleCode) {
  case 1:
  case kDateStyleUtcPattern:
    return icu::DateFormat::kMedium;
  case 2:
    return icu::DateFormat::kLong;
  case 3:
    return icu::DateFormat::kFull;
  default:
    return icu::DateFormat::kShort;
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

} // namespace

DateFormatICU::DateFormatICU(DateFormatKind kind, std::int32_t styleCode) : m_kind(kind), m_styleCode(styleCode) {
  const icu::DateFormat::EStyle style = IcuStyle(styleCode);
  switch (kind) {
  case kDateFormatDate:
    m_format.reset(icu::DateFormat::createDateInstance(style));
    break;
  case kDateFormatTime:
    m_format.reset(icu::DateFormat::createTimeInstance(style));
    break;
  default:
    m_kind = kDateFormatDateTime;
    m_format.reset(icu::DateFormat::createDateTimeInstance(style, icu::DateFormat::kMedium));
    break;
  }
  if (styleCode == kDateStyleUtcPattern) {
    if (auto* simple = dynamic_cast<icu::SimpleDateFormat*>(m_format.get()))
      simple->applyPattern(icu::UnicodeString(FixedPattern(m_kind)));
  }
}

std::unique_ptr<icu::TimeZone> DateFormatICU::DisplayZone() const {
  // The fixed patterns show UTC. Writing the instant in UTC itself, rather
  // than shifting it by the local offset, keeps the hours right also when
  // UTC's wall-clock time falls into a gap of a daylight-saving change.
  if (m_styleCode == kDateStyleUtcPattern)
    return std::unique_ptr<icu::TimeZone>(icu::TimeZone::getGMT()->clone());
  return std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault());
}

std::int32_t DateFormatICU::Format(icu::UnicodeString& output, double* date) {
  if (!m_format || !date)
    return 0;
  std::unique_ptr<icu::TimeZone> zone = DisplayZone();
  if (!zone)
    return 0;
  m_format->setTimeZone(*zone);
  icu::UnicodeString text;
  m_format->format(*date, text);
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
  std::unique_ptr<icu::TimeZone> zone = DisplayZone();
  if (!zone)
    return Status(U_MEMORY_ALLOCATION_ERROR);
  m_format->setTimeZone(*zone);

  UErrorCode status = U_ZERO_ERROR;
  const UDate parsed = m_format->parse(text, status);
  if (U_FAILURE(status))
    return Status(status);

  UDate result = parsed;
  if (m_kind != kDateFormatDateTime) {
    // Both calendars work in the zone the text was written in, so that
    // "today" and the time of day are those the user sees.
    std::unique_ptr<icu::Calendar> written(icu::Calendar::createInstance(*zone, status));
    std::unique_ptr<icu::Calendar> now(icu::Calendar::createInstance(*zone, status));
    if (U_FAILURE(status) || !written || !now)
      return Status(U_FAILURE(status) ? status : U_MEMORY_ALLOCATION_ERROR);
    written->setTime(parsed, status);
    if (m_kind == kDateFormatTime) {
      // The time of day as written, milliseconds included, on today's date.
      // Setting the wall-clock fields lets the calendar apply the offset
      // in force today, daylight saving included.
      now->set(UCAL_HOUR_OF_DAY, written->get(UCAL_HOUR_OF_DAY, status));
      now->set(UCAL_MINUTE, written->get(UCAL_MINUTE, status));
      now->set(UCAL_SECOND, written->get(UCAL_SECOND, status));
      now->set(UCAL_MILLISECOND, written->get(UCAL_MILLISECOND, status));
      result = now->getTime(status);
    } else {
      // The day as written, at the current time of day.
      written->set(UCAL_HOUR_OF_DAY, now->get(UCAL_HOUR_OF_DAY, status));
      written->set(UCAL_MINUTE, now->get(UCAL_MINUTE, status));
      written->set(UCAL_SECOND, now->get(UCAL_SECOND, status));
      result = written->getTime(status);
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
