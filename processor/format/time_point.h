#ifndef VELMORA_PROCESSOR_FORMAT_TIME_POINT_H
#define VELMORA_PROCESSOR_FORMAT_TIME_POINT_H

#include <cstdint>
#include <ctime>

namespace Processor {

// A moment as seconds and nanoseconds since 1970-01-01 00:00 UTC, with its
// calendar fields in UTC or in local time.
//
// The fields cover 1601-01-01 00:00 UTC up to the latest moment whose
// nanoseconds still fit 63 bits; outside that range, and for seconds of
// kInvalidSeconds, the time point is invalid (kInvalidSeconds, 0 ns, all
// fields 0). Years are those of the proleptic Gregorian calendar.
struct TimePoint {
  enum Kind : std::int32_t { kUtc = 0, kLocal = 1 };
  static constexpr std::int64_t kInvalidSeconds = INT64_MIN;
  static constexpr std::int64_t kEarliestSeconds = -11644473600LL;
  static constexpr std::int64_t kLatestSeconds = 922337189107199LL;

  TimePoint() : TimePoint(kInvalidSeconds, 0, kUtc) {}
  TimePoint(std::int64_t seconds, std::int32_t nanoseconds, std::int32_t kind);

  bool valid() const { return seconds != kInvalidSeconds; }

  std::tm fields;  // as gmtime or localtime fill them
  std::int64_t seconds;
  std::int32_t nanoseconds;
  std::int32_t kind;  // kLocal, or UTC for any other value

  static const TimePoint kEarliest;
  static const TimePoint kLatest;
  static const TimePoint kEpoch;
  static const TimePoint kEnd32;
};

} // namespace Processor

#endif
