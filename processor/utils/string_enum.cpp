/*
 * Maps enumeration numbers to names and raises a descriptive error for a number without one.
 * MakeStringEnumEntries parses the definitions in order, with one counter running through them to
 * number entries that give no value. ToString searches the resulting entries; on a miss it formats
 * a message and throws an error whose record carries message, value and enumeration name in a
 * single block.
 */
#include "processor/utils/string_enum.h"

#include "core/common/error.h"
#include "core/common/error_record_message.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"
#include "processor/format/message_format_impl.h"
#include "processor/utils/variant.h"

#include <cstring>
#include <iterator>
#include <limits>
#include <new>

namespace Processor {

namespace {

bool IsDelimiter(char c) { return c == '=' || c == ' ' || c == '\t'; }

// The enumeration error record: a full record whose texts follow it in the
// same block. Behind the message word: the positions of the value text and
// the enumeration name, then the message, the value and the name.
struct EnumRecordTexts {
  // Both are byte offsets from the start of the record, not pointers, so they stay right in a
  // bytewise copy of the block.
  std::uint32_t value;
  std::uint32_t name;
};
constexpr std::uint32_t kTextsAt = Common::kErrorFullHeaderSize;
constexpr std::uint32_t kMessageAt = kTextsAt + sizeof(EnumRecordTexts);

EnumRecordTexts TextsOf(const Common::ErrorRecord* record) {
  EnumRecordTexts texts;
  // Copied out because the bytes behind the header are raw storage, not a declared member.
  std::memcpy(&texts, reinterpret_cast<const unsigned char*>(record) + kTextsAt, sizeof texts);
  return texts;
}

// The returned text lies inside the record's block and is valid only as long as the record. Other
// names go to the full record's handler.
const char* EnumTextProperty(const Common::ErrorRecord* record, const char* name) {
  if (name && std::strcmp(name, "ErrorValue") == 0)
    return reinterpret_cast<const char*>(record) + TextsOf(record).value;
  if (name && std::strcmp(name, "EnumTypeName") == 0)
    return reinterpret_cast<const char*>(record) + TextsOf(record).name;
  return Common::kFullErrorRecordOperations.textProperty(record, name);
}

const char* EnumPropertyNames(const Common::ErrorRecord*) { return "ErrorValue,EnumTypeName,$module"; }

const Common::ErrorRecordOperations kEnumRecordOperations = {
    Common::FreeErrorRecordBlock,
    Common::CloneErrorRecordBlock,
    Common::kFullErrorRecordOperations.message,
    Common::kFullErrorRecordOperations.numberProperty,
    EnumTextProperty,
    Common::kFullErrorRecordOperations.wideTextProperty,
    EnumPropertyNames,
};

// Where the failure is known to callers, whatever file raises it.
constexpr char kSource[] = "processor/string_enum";
// A fixed number that also enters locationId, so moving code in this file does not change the
// reported location.
constexpr std::int32_t kLine = 129;

Common::ErrorRecord* MakeEnumRecord(const icu::UnicodeString& message, const std::string& value,
                                    const std::string& enumName) {
  // Counts the terminator. The wide message is placed before the two byte strings, so their odd
  // lengths cannot misalign it.
  const std::uint32_t messageBytes = static_cast<std::uint32_t>((message.length() + 1) * sizeof(char16_t));
  const std::uint32_t valueAt = kMessageAt + messageBytes;
  const std::uint32_t nameAt = valueAt + static_cast<std::uint32_t>(value.size() + 1);
  const std::uint32_t size = nameAt + static_cast<std::uint32_t>(enumName.size() + 1);

  unsigned char* block = new (std::nothrow) unsigned char[size];
  if (!block) {
    Common::ErrorRecord* outOfMemory = Common::GetOutOfMemoryErrorRecord();
    // The caller gets a reference of its own, just as it does with the new record, whose count
    // starts at 1.
    outOfMemory->AddRef();
    return outOfMemory;
  }
  auto* record = new (block) Common::ErrorRecord;
  record->count.store(1, std::memory_order_relaxed);
  record->code = kStringEnumUnknownValue;
  record->cause = nullptr;
  record->operations = &kEnumRecordOperations;
  record->locationId = Common::SourceFileConstant(kSource) + kLine;
  record->file = kSource;
  record->function = "ToString";
  record->line = kLine;
  record->blockSize = size;
  Common::SetErrorMessageWord(record, kMessageAt);
  const EnumRecordTexts texts{valueAt, nameAt};
  std::memcpy(block + kTextsAt, &texts, sizeof texts);
  // ICU's getBuffer does not promise a terminator, so only the characters are copied and the next
  // line writes the zero.
  std::memcpy(block + kMessageAt, message.getBuffer(), messageBytes - sizeof(char16_t));
  std::memset(block + valueAt - sizeof(char16_t), 0, sizeof(char16_t));
  std::memcpy(block + valueAt, value.c_str(), value.size() + 1);
  std::memcpy(block + nameAt, enumName.c_str(), enumName.size() + 1);
  return record;
}

} // namespace

// Takes the name up to the first delimiter and a number after it, or else the counter. Starting
// from 0, "A", "B=5", "C" become 0, 5 and 6.
StringEnum::Entry::Entry(const char* definition, std::int32_t& counter) : value(0) {
  const char* text = definition ? definition : "";
  const char* end = text;
  while (*end && !IsDelimiter(*end))
    ++end;
  name.assign(text, end);

  bool hasValue = false;
  // Digits within the name do not count: "TLong64" has no delimiter, so it takes its value from
  // the counter.
  if (*end) {
    // From the delimiter on, everything before the first digit is skipped.
    const char* scan = end;
    while (*scan && (*scan < '0' || *scan > '9'))
      ++scan;
    if (*scan) {
      std::int64_t read = 0;
      for (; *scan >= '0' && *scan <= '9'; ++scan) {
        read = read * 10 + (*scan - '0');
        // Clamping after each digit keeps the 64-bit sum from overflowing, however many digits
        // follow; 9999999999 reads as 2147483647.
        if (read > std::numeric_limits<std::int32_t>::max())
          read = std::numeric_limits<std::int32_t>::max();
      }
      value = static_cast<std::int32_t>(read);
      hasValue = true;
    }
  }
  if (!hasValue)
    value = counter;
  // The counter stays at the maximum, since adding 1 there would overflow.
  counter = value == std::numeric_limits<std::int32_t>::max() ? value : value + 1;
}

std::vector<StringEnum::Entry> MakeStringEnumEntries(const char* const* definitions, std::size_t count) {
  std::vector<StringEnum::Entry> entries;
  entries.reserve(count);
  std::int32_t counter = 0;
  for (std::size_t i = 0; i < count; ++i)
    entries.emplace_back(definitions[i], counter);
  return entries;
}

std::string StringEnum::ToString(const StringEnum& enumeration, std::int32_t value) {
  // With duplicate values the entry defined first gives the name.
  for (std::size_t i = 0; i < enumeration.m_count; ++i) {
    if (enumeration.m_entries[i].value == value)
      return enumeration.m_entries[i].name;
  }
  const std::string valueText = std::to_string(value);
  const Variant arguments[] = {Variant(String(valueText)), Variant(String(enumeration.m_name))};
  icu::UnicodeString message;
  MessageFormatImpl format;
  format.Format(message, icu::UnicodeString(Common::translateMessage(Common::Msg::EnumeratorToStringFailed)),
                arguments, 2);
  throw Common::Error(MakeEnumRecord(message, valueText, enumeration.m_name));
}

// No definition gives a value, so the numbers follow the array order, from TDate 0 to TEmpty 13;
// inserting or moving a name renumbers those behind it.
const StringEnum& VariantTypeEnum() {
  static const char* const kDefinitions[] = {
      "TDate",     "TDouble",    "TLong", "TULong",   "TString", "TLong64", "TULong64",
      "TInterface", "TBinary", "TIdentifier", "TBool", "TVariant", "TError", "TEmpty",
  };
  // Must come before kEnum, which is built from this vector's data.
  static const std::vector<StringEnum::Entry> kEntries = MakeStringEnumEntries(kDefinitions, std::size(kDefinitions));
  static const StringEnum kEnum(kEntries.data(), kEntries.size(), "Type");
  return kEnum;
}

} // namespace Processor
