/*
 * Writes the piece of an error chain that the placeholder's style names. Codes and location ids go
 * through a message format of their own, while messages, properties and the full text come from
 * the error formatting functions.
 */
#include "processor/format/subformat_error.h"

#include "core/common/error_record.h"
#include "core/common/safe_assert.h"
#include "processor/format/error_format.h"
#include "processor/format/message_format_impl.h"
#include "processor/utils/variant.h"

#include <string>

namespace Processor {

namespace {

// "0x" and the value in upper-case hexadecimal, as "{0,number,hex}" writes it.
void AppendHex(icu::UnicodeString& output, const Variant& value) {
  // The "0x" is literal text of the pattern; only the digits come from the placeholder.
  MessageFormatImpl format;
  format.Format(output, icu::UnicodeString(u"0x{0,number,hex}"), &value, 1);
}

} // namespace

std::int32_t SubformatError::Format(const Variant& argument, icu::UnicodeString& output,
                                    const PlaceholderParts& parts) {
  if (argument.GetType() != Variant::TError) {
    SafeAssert("a->GetType() == Variant::TError", __FILE__, __LINE__);
    // This throws for a wrong type, so GetError below is reached only with an error.
    Variant::CheckType(argument, Variant::TError);
  }
  const Common::ErrorRecord* chain = argument.GetError();
  const std::int32_t before = output.length();
  const String& style = parts[SEGMENT_STYLE];
  if (style == u"full") {
    output += FormatErrorChain(chain);
  } else if (style == u"code") {
    // A null chain is written as the value 0 here and for "tag".
    AppendHex(output, Variant(chain ? chain->code : 0u));
  } else if (style == u"tag") {
    AppendHex(output, Variant(static_cast<std::uint64_t>(chain ? chain->locationId : 0)));
  } else if (style == u"message") {
    output += GetErrorMessage(chain);
  } else if (style == u"field") {
    // Property names are 8-bit: each unit cut to its low byte.
    const String& field = parts[SEGMENT_REST];
    std::string name;
    name.reserve(static_cast<std::size_t>(field.length()));
    for (std::int32_t i = 0; i < field.length(); ++i)
      name.push_back(static_cast<char>(field[i] & 0xFF));
    output += GetErrorPropertyText(chain, name.c_str(), false);
  }
  // Only text added by this call counts: an unknown style or an empty message returns 0 even when
  // the output already held something.
  return output.length() > before ? output.length() : 0;
}

} // namespace Processor
