#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_BASE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_BASE_H

#include "processor/ref/string.h"

#include <array>
#include <cstdint>

namespace Processor {

class Variant;

// The parts a placeholder is split into while it is scanned.
enum PlaceholderPart : std::size_t {
  SEGMENT_TEXT = 0,      // literal text gathered before the placeholder
  SEGMENT_ARGUMENT = 1,  // the argument number, as written
  SEGMENT_TYPE = 2,      // the type name, as written
  SEGMENT_STYLE = 3,     // the style, as written (blanks and quotes kept)
  SEGMENT_REST = 4,      // everything after a third comma, commas removed
};
using PlaceholderParts = std::array<String, 5>;

// Writes one placeholder's argument for the message format: the subformat
// registered under the placeholder's type name.
class SubformatBase {
public:
  virtual ~SubformatBase() = default;
  // Appends the argument's text to `output`; returns the output's length,
  // or 0 when nothing was written.
  virtual std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) = 0;
};

} // namespace Processor

#endif
