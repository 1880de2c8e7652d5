#ifndef VELMORA_PROCESSOR_FORMAT_SIZE_TEXT_H
#define VELMORA_PROCESSOR_FORMAT_SIZE_TEXT_H

#include <unicode/unistr.h>

#include <cstdint>

namespace Processor {

// Sizes in bytes shown with a unit of powers of 1024 (bytes, KB, MB, GB,
// TB) whose names come from the catalogue, and read back.
//
// The two operations the variant's number parsing needs, over a size
// formatter (size_format.h) kept per thread.
enum SizeUnit : int {
  kSizeBytes = 0,
  kSizeKB = 1,
  kSizeMB = 2,
  kSizeGB = 3,
  kSizeTB = 4,
  kSizeUnitAuto = 5,  // the unit is chosen from the size
};

// The text of `bytes` in `unit` (kSizeUnitAuto: the largest unit that
// keeps the number below 1000) with at most `fractionDigits` fraction
// digits (-1: about four significant digits), in the locale's number form.
icu::UnicodeString FormatSizeText(double bytes, int unit, int fractionDigits);

// Reads "<number>[ ]<unit name>" from the start of `text`, any case. A
// number without a unit name is in `defaultUnit`; with kSizeUnitAuto it is
// no size (0, consumed left alone). Stores the units used in `consumed`.
double ParseSizeText(const icu::UnicodeString& text, std::int32_t* consumed, int defaultUnit);

} // namespace Processor

#endif
