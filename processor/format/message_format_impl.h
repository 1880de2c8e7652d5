#ifndef VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_IMPL_H
#define VELMORA_PROCESSOR_FORMAT_MESSAGE_FORMAT_IMPL_H

#include "processor/format/message_format.h"
#include "processor/format/message_pattern.h"
#include "processor/format/subformat_base.h"
#include "processor/format/subformat_registry.h"
#include "processor/format/subformat_simple.h"

#include <array>

namespace Processor {

class ChoiceNestedTexts;

// The message format: one pass over the pattern that splits each
// placeholder into its parts and hands it to the subformat of its type.
//
// Placeholders may nest inside a placeholder's parts ("{1,choice,0<({2})}");
// a nested one is formatted first and its text becomes part of the
// enclosing part. Patterns come from menu files too, so nesting is bounded:
// braces deeper than kMaxNesting are plain text.
//
// What a pattern splits into is kept per thread (kept_message_patterns.h),
// so a pattern formatted again, by this formatter or another, is not
// scanned again; a choice's items are kept with it.
class MessageFormatImpl final : public MessageFormat {
public:
  static constexpr int kMaxNesting = 8;

  MessageFormatImpl();
  ~MessageFormatImpl() override;
  MessageFormatImpl(const MessageFormatImpl&) = delete;
  MessageFormatImpl& operator=(const MessageFormatImpl&) = delete;

  std::int32_t Format(icu::UnicodeString& output, const icu::UnicodeString& pattern, const Variant* arguments,
                      std::int32_t count) override;
  // Formats while scanning, keeping nothing: what Format writes, for a
  // pattern formatted once.
  std::int32_t FormatOnce(icu::UnicodeString& output, const icu::UnicodeString& pattern, const Variant* arguments,
                          std::int32_t count);
  // Formats `pattern` (`length` units) and extracts the text into
  // `destination`: copied only when it fits `capacity`, with a terminating
  // 0 only when there is room for it. Returns the whole text's length,
  // which may exceed the capacity.
  std::int32_t FormatToBuffer(char16_t* destination, std::int32_t capacity, const char16_t* pattern,
                              std::int32_t length, const Variant* arguments, std::int32_t count);

private:
  class Scan;
  class StyleTexts;
  struct Arguments {
    const Variant* values;
    std::int32_t count;
  };

  // A placeholder split out of its pattern, then what the end of a pattern
  // writes, and the pieces of one part.
  void Write(const PatternPlaceholder& placeholder, icu::UnicodeString& output, Arguments arguments);
  void WriteUnfinished(const PatternPlaceholder& placeholder, icu::UnicodeString& output, Arguments arguments);
  void AppendPart(const PatternPart& part, icu::UnicodeString& output, Arguments arguments);
  void WriteChoice(const PatternPlaceholder& placeholder, icu::UnicodeString& output, Arguments arguments);

  // Hands a placeholder to its subformat: the parts as scanned, and what
  // they name. A choice program, when given, writes in place of the choice
  // subformat.
  void Dispatch(const PlaceholderParts& parts, std::size_t partCount, icu::UnicodeString& output,
                Arguments arguments);
  void Dispatch(const PlaceholderParts& parts, std::size_t partCount, bool emptyArgument, std::int32_t index,
                int type, icu::UnicodeString& output, Arguments arguments, const ChoiceProgram* program = nullptr,
                ChoiceNestedTexts* nested = nullptr);

  // The registry: one subformat per registered type, each made when a
  // placeholder first names it. Most messages use one or two types, and a
  // formatter usually lives for one message.
  SubformatBase* Subformat(int type);
  std::array<std::unique_ptr<SubformatBase>, kRegisteredTypeCount> m_registry;
  SubformatSimple m_simple;
  // The pattern formatted last, kept with it.
  std::shared_ptr<const MessagePattern> m_pattern;
};

} // namespace Processor

#endif
