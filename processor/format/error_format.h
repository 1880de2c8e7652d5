#ifndef VELMORA_PROCESSOR_FORMAT_ERROR_FORMAT_H
#define VELMORA_PROCESSOR_FORMAT_ERROR_FORMAT_H

#include "core/common/error_record_ref.h"
#include "processor/ref/string.h"

#include <cstdint>

namespace Common {
struct ErrorRecord;
}

namespace Processor {

// Error chains as text: the multi-line report of a whole chain, and the
// short pieces the "error" placeholder and the error dialog show. Every
// function takes the outermost record of a chain (null for none) and only
// reads it; missing parts of a record give empty pieces, never errors.

// The outermost record's message; for a file error (facility 4) without a
// message of its own, its file-error text.
String GetErrorMessage(const Common::ErrorRecord* chain);

// The record's own message, else the display text of its file-error code
// ("Disk is full." for 0x40004); empty for codes without one.
String GetFileErrorText(const Common::ErrorRecord* chain);

// The value of property `name` of `record`: its UTF-16 text, else its
// 8-bit text (in the default code page) - between double quotes when
// `quoted` - else its number as "255 (0xFF)".
String GetErrorPropertyText(const Common::ErrorRecord* record, const char* name, bool quoted);

// The message, an empty line and "    Error code: 0x<code>".
String FormatErrorHeader(const Common::ErrorRecord* chain);

// The whole chain: for each record its header, one line per property,
// the function, file and line where it was raised, then its cause. A cause
// of code 0 ends the text.
String FormatErrorChain(const Common::ErrorRecord* chain);

// A state word kept for the framework's shutdown (2 at load, 6 once the
// framework shuts down). No text depends on it.
void SetErrorFormatState(std::uint32_t value);
std::uint32_t GetErrorFormatState();

// Writes an error chain as text.
class ErrorFormat {
public:
  // The base writes nothing and returns 0.
  virtual std::int32_t Format(icu::UnicodeString& output);
  virtual ~ErrorFormat() = default;
};

// Writes the whole chain it holds (FormatErrorChain).
class ErrorFormatImpl final : public ErrorFormat {
public:
  // Adds a reference to `chain` (null for none).
  explicit ErrorFormatImpl(Common::ErrorRecord* chain);
  // Replaces `output` with the chain's text; returns its length.
  std::int32_t Format(icu::UnicodeString& output) override;

private:
  Common::ErrorRecordRef m_chain;
};

} // namespace Processor

#endif
