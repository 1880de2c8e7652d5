#ifndef VELMORA_PROCESSOR_FORMAT_DATE_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_DATE_FORMAT_H

#include "processor/format/icu_formats.h"

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

namespace Processor {

// Dates (ICU dates: milliseconds since 1970-01-01 00:00 UTC) written and
// read in ICU's default locale and time zone.
class DateFormat {
public:
  // Appends the text of `*date` to `output` and returns the output's
  // length; 0 with nothing written when it fails. `*date` is not changed.
  virtual std::int32_t Format(icu::UnicodeString& output, double* date) = 0;
  // Reads a date; on success stores it in `*date` and returns 0, otherwise
  // returns the ICU status and leaves `*date` alone.
  virtual std::int32_t Parse(const icu::UnicodeString& text, double* date) = 0;
  virtual ~DateFormat() = default;
};

// What a formatter shows.
enum DateFormatKind : int { kDateFormatDate = 0, kDateFormatTime = 1, kDateFormatDateTime = 2 };

// Style codes: 0 (and any code other than 1-4) short, 1 medium, 2 long,
// 3 full, 4 a fixed pattern in UTC that reads the same in every language:
// "yyyy-MM-dd", "HH:mm:ss UNC" or "yyyy-MM-dd HH:mm:ss UNC". A date and
// time always shows a medium time (with code 4 its fixed one).
constexpr std::int32_t kDateStyleUtcPattern = 4;

class DateFormatICU final : public DateFormat {
public:
  DateFormatICU(DateFormatKind kind, std::int32_t styleCode);

  std::int32_t Format(icu::UnicodeString& output, double* date) override;
  // A time is placed on today (in the zone the formatter shows) with the
  // milliseconds it was written with; a date keeps the current time of day.
  std::int32_t Parse(const icu::UnicodeString& text, double* date) override;
  // Formats and copies the first `capacity` units (no terminating 0) into
  // `destination`; returns the whole text's length, 0 on failure.
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, double* date);
  // Parses and stores the date in whole seconds (truncated, low 32 bits).
  std::int32_t ParseSeconds(const icu::UnicodeString& text, std::uint32_t* seconds);

  DateFormatKind kind() const { return m_kind; }
  std::int32_t styleCode() const { return m_styleCode; }

private:
  // A copy of the formatter's calendar in the zone the text is in: UTC for
  // the fixed patterns, else the default zone as it is now. Null when none
  // can be made.
  IcuCalendar DisplayCalendar() const;
  // A calendar of the default locale in that zone, at the current time.
  IcuCalendar CalendarNow() const;

  IcuDateFormat m_format;
  DateFormatKind m_kind;
  std::int32_t m_styleCode;
};

std::unique_ptr<DateFormatICU> CreateDateOnlyFormat(std::int32_t styleCode);
std::unique_ptr<DateFormatICU> CreateTimeFormat(std::int32_t styleCode);
std::unique_ptr<DateFormatICU> CreateDateFormat(std::int32_t styleCode);
// The formatter of `kind` (a DateFormatKind).
std::unique_ptr<DateFormatICU> CreateDateFormatOfKind(int kind, std::int32_t styleCode);

} // namespace Processor

#endif
