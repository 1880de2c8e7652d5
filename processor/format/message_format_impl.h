#ifndef VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_IMPL_H
#define VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_IMPL_H

#include "processor/format/message_format.h"
#include "processor/format/subformat_base.h"

#include <array>

namespace Processor {

class SubformatSimple;

// The message format: one pass over the pattern that splits each
// placeholder into its parts and hands it to the subformat of its type.
//
// Placeholders may nest inside a placeholder's parts ("{1,choice,0<({2})}");
// a nested one is formatted first and its text becomes part of the
// enclosing part. Patterns come from menu files too, so nesting is bounded:
// braces deeper than kMaxNesting are plain text.
class MessageFormatImpl final : public MessageFormat {
public:
  static constexpr int kMaxNesting = 8;

  MessageFormatImpl();
  ~MessageFormatImpl() override;
  MessageFormatImpl(const MessageFormatImpl&) = delete;
  MessageFormatImpl& operator=(const MessageFormatImpl&) = delete;

  std::int32_t Format(icu::UnicodeString& output, const icu::UnicodeString& pattern, const Variant* arguments,
                      std::int32_t count) override;
  // Formats `pattern` (`length` units) and extracts the text into
  // `destination`: copied only when it fits `capacity`, with a terminating
  // 0 only when there is room for it. Returns the whole text's length,
  // which may exceed the capacity.
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, const char16_t* pattern,
                              std::int32_t length, const Variant* arguments, std::int32_t count);

private:
  class Scan;

  void Dispatch(const PlaceholderParts& parts, std::size_t partCount, icu::UnicodeString& output,
                const Variant* arguments, std::int32_t count);
  // The subformat registered under `type` (trimmed of white space, then
  // compared exactly), or null.
  SubformatBase* FindSubformat(const icu::UnicodeString& type);

  // The registry: one subformat per type name of the table in the source,
  // each made when a placeholder first names it. Most messages use one or
  // two types, and a formatter usually lives for one message.
  static constexpr std::size_t kRegisteredCount = 11;
  std::array<std::unique_ptr<SubformatBase>, kRegisteredCount> m_registry;
  std::unique_ptr<SubformatSimple> m_simple;
};

} // namespace Processor

#endif
