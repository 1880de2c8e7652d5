#include "processor/format/message_format_impl.h"

#include "core/common/safe_assert.h"
#include "processor/format/kept_message_patterns.h"
#include "processor/format/leading_integer.h"
#include "processor/format/subformat_choice.h"
#include "processor/utils/variant.h"

#include <optional>

namespace Processor {

// The scanner's state for one level of nesting. A nested scan shares the
// position with the scan that started it and ends on the "}" that closes
// its placeholder.
class MessageFormatImpl::Scan {
public:
  Scan(MessageFormatImpl& format, const icu::UnicodeString& pattern, std::int32_t& position,
       const Variant* arguments, std::int32_t count, int depth)
      : m_format(format), m_pattern(pattern), m_units(pattern.getBuffer()), m_length(pattern.length()),
        m_position(position), m_arguments(arguments), m_count(count), m_depth(depth) {}

  void Run(icu::UnicodeString& output) {
    const std::int32_t length = m_length;
    for (; m_position < length; ++m_position) {
      const char16_t unit = m_units[m_position];
      if (unit == LiteralQuote) {
        m_quoted = !m_quoted;
        // Inside a placeholder the quotes stay, for the subformat to read.
        if (m_part > 0)
          m_parts[m_part] += unit;
        continue;
      }
      if (m_quoted) {
        // Up to the closing quote everything is text of the current part.
        const std::int32_t end = RunEnd(m_position, [](char16_t next) { return next == LiteralQuote; });
        m_parts[m_part].append(m_units + m_position, end - m_position);
        m_position = end - 1;
        continue;
      }
      switch (unit) {
      case u'{':
        if (!m_inside) {
          if (m_part != SEGMENT_TEXT)
            SafeAssert("part==0", __FILE__, __LINE__);
          m_inside = true;
          m_part = SEGMENT_ARGUMENT;
        } else if (m_literalBraces > 0 || m_depth + 1 >= kMaxNesting) {
          ++m_literalBraces;
          m_parts[m_part] += unit;
        } else {
          icu::UnicodeString nested;
          Scan(m_format, m_pattern, m_position, m_arguments, m_count, m_depth + 1).Run(nested);
          m_parts[m_part] += nested;
          if (m_position >= length)
            return Finish(output);
        }
        break;
      case u'}':
        if (!m_inside) {
          m_parts[SEGMENT_TEXT] += unit;
        } else if (m_literalBraces > 0) {
          --m_literalBraces;
          m_parts[m_part] += unit;
        } else {
          m_format.Dispatch(m_parts, m_part + 1, output, {m_arguments, m_count});
          if (m_depth > 0)
            return;
          for (std::size_t i = 0; i <= m_part; ++i)
            m_parts[i].remove();
          m_part = SEGMENT_TEXT;
          m_inside = false;
        }
        break;
      case u',':
        if (!m_inside)
          m_parts[SEGMENT_TEXT] += unit;
        else if (m_literalBraces > 0)
          m_parts[m_part] += unit;
        else if (m_part < SEGMENT_REST)
          ++m_part;
        break;
      default: {
        // Plain text is taken in runs rather than unit by unit.
        const std::int32_t end = RunEnd(m_position, IsSyntax);
        m_parts[m_part].append(m_units + m_position, end - m_position);
        m_position = end - 1;
        break;
      }
      }
    }
    Finish(output);
  }

private:
  static bool IsSyntax(char16_t unit) {
    return unit == LiteralQuote || unit == u'{' || unit == u'}' || unit == u',';
  }
  // The end of the run that starts at `start`: the first later unit for
  // which `stops` holds, or the pattern's end.
  template <class Stops> std::int32_t RunEnd(std::int32_t start, Stops stops) const {
    std::int32_t end = start + 1;
    while (end < m_length && !stops(m_units[end]))
      ++end;
    return end;
  }

  // The pattern ended: what is gathered in the current part is written. At
  // the top level outside a placeholder that is the trailing text; inside
  // an unfinished placeholder it is only that placeholder's current part.
  void Finish(icu::UnicodeString& output) { output += m_parts[m_part]; }

  MessageFormatImpl& m_format;
  const icu::UnicodeString& m_pattern;
  // The pattern's units, read directly: the scan looks at every one.
  const char16_t* m_units;
  std::int32_t m_length;
  std::int32_t& m_position;
  const Variant* m_arguments;
  std::int32_t m_count;
  int m_depth;

  PlaceholderParts m_parts;
  std::size_t m_part = SEGMENT_TEXT;
  bool m_inside = false;
  bool m_quoted = false;
  // Braces opened beyond the nesting bound, still waiting for their "}".
  int m_literalBraces = 0;
};

namespace {

// True when a nested placeholder of a kept choice's style may wait until
// its item is written: a placeholder without type whose text is known to
// split the style as the program assumes, and whose writing has no effect
// but the text. Numbers and truth values never hold style syntax, a text
// argument is written as it stands, and an argument number beyond the
// arguments is written back in braces.
bool FormatsLater(const PatternPiece& piece, const ChoiceProgram& program, int index, const Variant* arguments,
                  std::int32_t count) {
  if (piece.kind != PatternPiece::kPlaceholder)
    return false;
  const PatternPlaceholder& nested = *piece.placeholder;
  if (!nested.plain || nested.partCount != SEGMENT_TYPE || nested.emptyArgument)
    return false;
  if (nested.argument < 0 || nested.argument >= count)
    return !SubformatChoice::HoldsItemSyntax(nested.plainParts[SEGMENT_ARGUMENT]);
  const Variant& argument = arguments[nested.argument];
  switch (argument.GetType()) {
  case Variant::TDouble:
  case Variant::TLong:
  case Variant::TULong:
  case Variant::TLong64:
  case Variant::TULong64:
  case Variant::TBool:
    return true;
  case Variant::TString:
    return SubformatChoice::FitsProgram(program, index, argument.GetString());
  default:
    return false;
  }
}

} // namespace

// The texts of a kept choice's nested placeholders: those that could
// throw, report or split the style are formatted before the choice, in the
// pattern's order, as the scanner formats them; the others wait until their
// item is written, if it is.
class MessageFormatImpl::StyleTexts final : public ChoiceNestedTexts {
public:
  StyleTexts(MessageFormatImpl& format, const PatternPart& style, Arguments arguments)
      : m_format(format), m_style(style), m_arguments(arguments) {}

  // False when a text splits the style otherwise than the program assumes.
  bool FormatEarly(const ChoiceProgram& program) {
    bool fits = true;
    for (std::size_t i = 0; i < m_style.size(); ++i) {
      const PatternPiece& piece = m_style[i];
      if (piece.kind == PatternPiece::kText ||
          FormatsLater(piece, program, static_cast<int>(i), m_arguments.values, m_arguments.count))
        continue;
      if (m_early.empty())
        m_early.resize(m_style.size());
      icu::UnicodeString& text = m_early[i].emplace();
      m_format.Write(*piece.placeholder, text, m_arguments);
      if (!SubformatChoice::FitsProgram(program, static_cast<int>(i), text))
        fits = false;
    }
    return fits;
  }

  void Append(int nested, icu::UnicodeString& output) override {
    const std::size_t i = static_cast<std::size_t>(nested);
    if (i < m_early.size() && m_early[i])
      output += *m_early[i];
    else
      m_format.Write(*m_style[i].placeholder, output, m_arguments);
  }

  // The whole style, as the scanner hands it over.
  String Style() {
    String style;
    for (std::size_t i = 0; i < m_style.size(); ++i) {
      if (m_style[i].kind == PatternPiece::kText)
        style += m_style[i].text;
      else
        Append(static_cast<int>(i), style);
    }
    return style;
  }

private:
  MessageFormatImpl& m_format;
  const PatternPart& m_style;
  Arguments m_arguments;
  // By piece: the texts formatted before the choice.
  std::vector<std::optional<icu::UnicodeString>> m_early;
};

MessageFormatImpl::MessageFormatImpl() = default;
MessageFormatImpl::~MessageFormatImpl() = default;

SubformatBase* MessageFormatImpl::Subformat(int type) {
  if (!m_registry[type])
    m_registry[type] = MakeRegisteredSubformat(type);
  return m_registry[type].get();
}

std::int32_t MessageFormatImpl::Format(icu::UnicodeString& output, const icu::UnicodeString& pattern,
                                       const Variant* arguments, std::int32_t count) {
  if (!arguments)
    count = 0;
  if (!m_pattern || !m_pattern->ReadFrom(pattern)) {
    m_pattern = KeptMessagePattern(pattern, kMaxNesting);
    if (!m_pattern)
      return FormatOnce(output, pattern, arguments, count);
  }
  const Arguments given{arguments, count};
  for (const PatternPlaceholder& placeholder : m_pattern->placeholders)
    Write(placeholder, output, given);
  WriteUnfinished(m_pattern->trailing, output, given);
  return output.length();
}

std::int32_t MessageFormatImpl::FormatOnce(icu::UnicodeString& output, const icu::UnicodeString& pattern,
                                           const Variant* arguments, std::int32_t count) {
  if (!arguments)
    count = 0;
  std::int32_t position = 0;
  Scan(*this, pattern, position, arguments, count, 0).Run(output);
  return output.length();
}

std::int32_t MessageFormatImpl::FormatToBuffer(char16_t* destination, std::int32_t capacity, const char16_t* pattern,
                                               std::int32_t length, const Variant* arguments, std::int32_t count) {
  icu::UnicodeString text;
  Format(text, pattern && length > 0 ? icu::UnicodeString(pattern, length) : icu::UnicodeString(), arguments, count);
  UErrorCode status = U_ZERO_ERROR;
  text.extract(destination, capacity, status);
  return text.length();
}

void MessageFormatImpl::Write(const PatternPlaceholder& placeholder, icu::UnicodeString& output,
                              Arguments arguments) {
  if (placeholder.choice)
    return WriteChoice(placeholder, output, arguments);
  if (placeholder.plain)
    return Dispatch(placeholder.plainParts, placeholder.partCount, placeholder.emptyArgument, placeholder.argument,
                    placeholder.type, output, arguments);
  PlaceholderParts parts;
  for (std::size_t i = 0; i < placeholder.partCount; ++i)
    AppendPart(placeholder.parts[i], parts[i], arguments);
  Dispatch(parts, placeholder.partCount, output, arguments);
}

void MessageFormatImpl::WriteUnfinished(const PatternPlaceholder& placeholder, icu::UnicodeString& output,
                                        Arguments arguments) {
  const std::size_t last = placeholder.partCount - 1;
  for (std::size_t i = 0; i < last; ++i) {
    icu::UnicodeString dropped;
    AppendPart(placeholder.parts[i], dropped, arguments);
  }
  AppendPart(placeholder.parts[last], output, arguments);
}

void MessageFormatImpl::AppendPart(const PatternPart& part, icu::UnicodeString& output, Arguments arguments) {
  for (const PatternPiece& piece : part) {
    switch (piece.kind) {
    case PatternPiece::kText:
      output += piece.text;
      break;
    case PatternPiece::kPlaceholder:
      Write(*piece.placeholder, output, arguments);
      break;
    case PatternPiece::kUnfinished:
      WriteUnfinished(*piece.placeholder, output, arguments);
      break;
    }
  }
}

void MessageFormatImpl::WriteChoice(const PatternPlaceholder& placeholder, icu::UnicodeString& output,
                                    Arguments arguments) {
  static const PatternPart kNoStyle;
  const PatternPart& style =
      placeholder.partCount > SEGMENT_STYLE ? placeholder.parts[SEGMENT_STYLE] : kNoStyle;
  StyleTexts texts(*this, style, arguments);
  if (texts.FormatEarly(*placeholder.choice)) {
    return Dispatch(placeholder.plainParts, placeholder.partCount, placeholder.emptyArgument, placeholder.argument,
                    placeholder.type, output, arguments, placeholder.choice.get(), &texts);
  }
  PlaceholderParts parts = placeholder.plainParts;
  parts[SEGMENT_STYLE] = texts.Style();
  Dispatch(parts, placeholder.partCount, placeholder.emptyArgument, placeholder.argument, placeholder.type, output,
           arguments);
}

void MessageFormatImpl::Dispatch(const PlaceholderParts& parts, std::size_t partCount, icu::UnicodeString& output,
                                 Arguments arguments) {
  const int type = partCount > SEGMENT_TYPE ? FindRegisteredType(parts[SEGMENT_TYPE]) : PatternPlaceholder::kNoType;
  Dispatch(parts, partCount, parts[SEGMENT_ARGUMENT].isEmpty(), ReadLeadingInteger(parts[SEGMENT_ARGUMENT]), type,
           output, arguments);
}

void MessageFormatImpl::Dispatch(const PlaceholderParts& parts, std::size_t partCount, bool emptyArgument,
                                 std::int32_t index, int type, icu::UnicodeString& output, Arguments arguments,
                                 const ChoiceProgram* program, ChoiceNestedTexts* nested) {
  output += parts[SEGMENT_TEXT];

  if (emptyArgument)
    SafeAssert("!segments[SEGMENT_ARGUMENT].empty()", __FILE__, __LINE__);
  if (index < 0 || index >= arguments.count) {
    output += u'{';
    output += parts[SEGMENT_ARGUMENT];
    output += u'}';
    return;
  }
  const Variant& argument = arguments.values[index];

  if (partCount <= SEGMENT_TYPE) {
    m_simple.Format(argument, output, parts);
    return;
  }
  if (type < 0) {
    VELMORA_ASSERT(false);
    return;
  }
  if (program)
    return SubformatChoice::FormatProgram(*program, type == kConcordType, argument, output, *nested);
  Subformat(type)->Format(argument, output, parts);
}

std::unique_ptr<MessageFormat> CreateMessageFormat() { return std::make_unique<MessageFormatImpl>(); }

} // namespace Processor
