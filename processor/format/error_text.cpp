/*
 * Picks one of two texts and appends it; a style other than kErrorTextMessage gives the whole
 * chain.
 */
#include "processor/format/error_text.h"

#include "core/common/error_record.h"
#include "processor/format/error_format.h"

namespace Processor {

void AppendErrorText(const Common::ErrorRecord* chain, ErrorTextStyle style, icu::UnicodeString& output) {
  output += style == kErrorTextMessage ? GetErrorMessage(chain) : FormatErrorChain(chain);
}

} // namespace Processor
