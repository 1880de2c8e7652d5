/*
 * Builds the readable report of an error record and its causes. FormatErrorChain walks the chain
 * and has AppendRecord write each block: the header with message and code, then the named
 * properties, then function, file and line. ErrorFormatImpl holds a chain and hands it to that
 * walk when asked to format. The helpers accept a null record and put empty text or zero in place
 * of its fields.
 */
#include "processor/format/error_format.h"

#include "core/common/error_record.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/convert/converter.h"
#include "processor/format/message_format_impl.h"
#include "processor/format/number_format.h"
#include "processor/utils/variant.h"

#include <atomic>
#include <string>

namespace Processor {

namespace {

constexpr std::uint32_t kFileFacility = 4;

std::atomic<std::uint32_t> g_errorFormatState{2};

String Widened(const char* text) { return text ? String(text) : String(); }

String Hex(std::uint64_t value) {
  icu::UnicodeString digits;
  CreateNumberFormat(kNumberFormatRadix16)->Format(digits, Variant(value), 0);
  return digits;
}

// One record's block: header, properties and where it was raised.
void AppendRecord(const Common::ErrorRecord* record, icu::UnicodeString& text, MessageFormatImpl& format) {
  text += FormatErrorHeader(record);

  const char* names = record ? record->PropertyNames() : nullptr;
  // A std::string must not be built from a null pointer, so a missing list becomes an empty one
  // and the loop is skipped.
  std::string list = names ? names : "";
  // Takes one name off the front per pass: "a,b" writes a and a comma, erases two characters, then
  // finds no comma in "b", writes it and stops.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    const std::string name = list.substr(0, comma);
    text += u"\n    ";
    text += String(name);
    text += u" = ";
    text += GetErrorPropertyText(record, name.c_str(), true);
    if (comma == std::string::npos)
      break;
    text += u',';
    list.erase(0, comma + 1);
  }

  const Variant where[] = {
      Variant(Widened(record ? record->function : nullptr)),
      Variant(Widened(record ? record->file : nullptr)),
      Variant(static_cast<std::uint32_t>(record ? record->line : 0)),
  };
  format.Format(text, icu::UnicodeString(u"\n    {0} : {1}({2})"), where, 3);
}

} // namespace

String GetErrorMessage(const Common::ErrorRecord* chain) {
  const std::u16string message = Common::ErrorRecordGetMessage(chain);
  // The upper 16 bits of the code are the facility, so 0x00040002 counts as a file error. The file
  // text is only a fallback for an empty message.
  if (message.empty() && chain && (chain->code >> 16) == kFileFacility)
    return GetFileErrorText(chain);
  return String(message.data(), static_cast<std::int32_t>(message.size()));
}

// Tries the property as wide text, then as 8-bit text, and treats whatever is neither as a number.
// Quotes go only around text that is not empty.
String GetErrorPropertyText(const Common::ErrorRecord* record, const char* name, bool quoted) {
  String value;
  bool text = false;
  if (record && name) {
    if (const char16_t* wide = record->WideTextProperty(name)) {
      value = String(wide);
      text = true;
    } else if (const char* narrow = record->TextProperty(name)) {
      // The default converter: 8-bit properties are in the host's code page.
      value = DecodeDefaultText(narrow, -1);
      text = true;
    }
  }
  if (text) {
    if (quoted && !value.isEmpty()) {
      value.insert(0, u'"');
      value += u'"';
    }
    return value;
  }
  // The number is shown twice, in the locale's format and in hexadecimal, so 16 reads as 16
  // (0x10). A null record or name shows zero.
  const std::uint64_t number = record && name ? record->NumberProperty(name) : 0;
  icu::UnicodeString digits;
  CreateNumberFormat(kNumberFormatLocale)->Format(digits, Variant(number), 0);
  value = digits;
  value += u" (0x";
  value += Hex(number);
  value += u')';
  return value;
}

String FormatErrorHeader(const Common::ErrorRecord* chain) {
  String header = GetErrorMessage(chain);
  header += u"\n\n    ";
  header += icu::UnicodeString(Common::translateMessage(Common::Msg::ErrorCodeLabel));
  header += u"0x";
  header += Hex(chain ? chain->code : 0);
  return header;
}

// The first record is written whatever its code, even when null; a cause with code 0 ends the
// walk, and nothing beyond it is shown. One message format serves all the blocks.
String FormatErrorChain(const Common::ErrorRecord* chain) {
  String text;
  MessageFormatImpl format;
  AppendRecord(chain, text, format);
  // Walked in a loop: chains from stored error blobs can be long.
  for (const Common::ErrorRecord* cause = chain ? chain->cause : nullptr; cause && cause->code != 0;
       cause = cause->cause) {
    text += u'\n';
    AppendRecord(cause, text, format);
  }
  return text;
}

void SetErrorFormatState(std::uint32_t value) { g_errorFormatState.store(value); }
std::uint32_t GetErrorFormatState() { return g_errorFormatState.load(); }

std::int32_t ErrorFormat::Format(icu::UnicodeString&) { return 0; }

ErrorFormatImpl::ErrorFormatImpl(Common::ErrorRecord* chain) : m_chain(chain) {
  // Takes a reference on the record, since the formatter holds on to it after the constructor
  // returns.
  if (chain)
    chain->AddRef();
}

// Replaces what the output held instead of appending to it, so the length returned is that of the
// report alone.
std::int32_t ErrorFormatImpl::Format(icu::UnicodeString& output) {
  output = FormatErrorChain(m_chain.get());
  return output.length();
}

} // namespace Processor
