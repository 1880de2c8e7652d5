#ifndef VELMORA_PROCESSOR_FORMAT_ERROR_TEXT_H
#define VELMORA_PROCESSOR_FORMAT_ERROR_TEXT_H

#include <unicode/unistr.h>

namespace Common {
struct ErrorRecord;
}

namespace Processor {

// How much of an error chain a text shows.
enum ErrorTextStyle : int {
  kErrorTextFull = 0,     // the whole chain
  kErrorTextMessage = 1,  // the outermost record's message
};

// Appends the text of `chain` in `style` (error_format.h): the whole
// chain's text, or the outermost record's message.
void AppendErrorText(const Common::ErrorRecord* chain, ErrorTextStyle style, icu::UnicodeString& output);

} // namespace Processor

#endif
