/*
 * Splits milliseconds into hours, minutes and seconds and joins them with colons. The fields go
 * through a plain decimal formatter rather than the locale's, and fractions of a second are
 * dropped unless asked for.
 */
#include "processor/format/time_span_format.h"

#include "processor/format/number_format.h"
#include "processor/utils/variant.h"

namespace Processor {

namespace {

class TimeSpanFormatImpl final : public TimeSpanFormat {
public:
  std::int32_t Format(icu::UnicodeString& output, std::uint32_t milliseconds, bool withMilliseconds) override {
    output.remove();
    std::unique_ptr<NumberFormat> digits = CreateNumberFormat(kNumberFormatRadix10);
    // The remainders run from left to right: 3723004 gives 1 hour, 123004 left for 2 minutes, 3004
    // left for 3 seconds, and 4 milliseconds. Hours are not wrapped at 24.
    Append(*digits, output, milliseconds / 3600000u, 2);
    output += u':';
    Append(*digits, output, milliseconds % 3600000u / 60000u, 2);
    output += u':';
    Append(*digits, output, milliseconds % 3600000u % 60000u / 1000u, 2);
    if (withMilliseconds) {
      output += u'.';
      Append(*digits, output, milliseconds % 1000u, 3);
    }
    return output.length();
  }

private:
  static void Append(NumberFormat& digits, icu::UnicodeString& output, std::uint32_t value, std::int32_t minimum) {
    icu::UnicodeString field;
    digits.Format(field, Variant(value), minimum);
    output += field;
  }
};

} // namespace

std::unique_ptr<TimeSpanFormat> CreateTimeSpanFormat() { return std::make_unique<TimeSpanFormatImpl>(); }

} // namespace Processor
