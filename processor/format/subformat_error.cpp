#include "processor/format/subformat_error.h"

#include "processor/format/error_text.h"
#include "processor/utils/variant.h"

namespace Processor {

std::int32_t SubformatError::Format(const Variant& argument, icu::UnicodeString& output,
                                    const PlaceholderParts& parts) {
  if (argument.GetType() != Variant::TError)
    return 0;
  const std::int32_t before = output.length();
  const ErrorTextStyle style = parts[SEGMENT_STYLE] == u"message" ? kErrorTextMessage : kErrorTextFull;
  AppendErrorText(argument.GetError(), style, output);
  return output.length() > before ? output.length() : 0;
}

} // namespace Processor
