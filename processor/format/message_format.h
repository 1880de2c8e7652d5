#ifndef VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_H

#include <unicode/unistr.h>

#include <cstdint>
#include <memory>

namespace Processor {

class Variant;

// Quotes literal text in message patterns, as in the rich-text markup:
// between two of them braces and commas are plain text.
constexpr char16_t LiteralQuote = 0xF800;

// Fills a pattern's numbered placeholders ("{0}", "{1,number,hex}",
// "{0,choice,0#none|0<{0} items}") from an array of arguments.
//
// Malformed patterns never throw: an argument number outside the arguments
// is written back as "{n}", an unknown type writes nothing, unmatched "}"
// and "," are text. Conversions that fail in a subformat throw
// Variant::Error through Format.
class MessageFormat {
public:
  virtual ~MessageFormat() = default;
  // Appends the formatted pattern to `output` (which is not cleared) and
  // returns the output's length afterwards.
  virtual std::int32_t Format(icu::UnicodeString& output, const icu::UnicodeString& pattern, const Variant* arguments,
                              std::int32_t count) = 0;
};

// A formatter with its subformats registered; one caller at a time.
std::unique_ptr<MessageFormat> CreateMessageFormat();

} // namespace Processor

#endif
