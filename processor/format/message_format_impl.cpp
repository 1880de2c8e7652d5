#include "processor/format/message_format_impl.h"

#include "core/common/safe_assert.h"
#include "processor/format/leading_integer.h"
#include "processor/format/subformat_choice.h"
#include "processor/format/subformat_date.h"
#include "processor/format/subformat_ellipsis.h"
#include "processor/format/subformat_error.h"
#include "processor/format/subformat_number.h"
#include "processor/format/subformat_simple.h"
#include "processor/format/subformat_size.h"
#include "processor/format/subformat_time_span.h"
#include "processor/utils/variant.h"

#include <unicode/uchar.h>

#include <iterator>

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
          m_format.Dispatch(m_parts, m_part + 1, output, m_arguments, m_count);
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

// The type names in registration order, each with the maker of its
// subformat.
struct Registration {
  const char16_t* name;
  std::unique_ptr<SubformatBase> (*make)();
};

template <class T, auto... Arguments> std::unique_ptr<SubformatBase> Make() {
  return std::make_unique<T>(Arguments...);
}

const Registration kRegistrations[] = {
    {u"number", &Make<SubformatNumber>},
    {u"date", &Make<SubformatDate, SubformatDate::kDate>},
    {u"time", &Make<SubformatDate, SubformatDate::kTime>},
    {u"date_time", &Make<SubformatDate, SubformatDate::kDateTime>},
    {u"choice", &Make<SubformatChoice>},
    {u"concord", &Make<SubformatConcord>},
    {u"error", &Make<SubformatError>},
    {u"size", &Make<SubformatSize>},
    {u"ellipsis", &Make<SubformatEllipsis>},
    {u"path_ellipsis", &Make<SubformatPathEllipsis>},
    {u"time_span", &Make<SubformatTimeSpan>},
};

} // namespace

MessageFormatImpl::MessageFormatImpl() {
  static_assert(std::size(kRegistrations) == kRegisteredCount, "one slot per registered type");
}

SubformatBase* MessageFormatImpl::FindSubformat(const icu::UnicodeString& type) {
  // The type part without the white space around it, compared in place.
  std::int32_t start = 0;
  std::int32_t end = type.length();
  while (start < end && u_isWhitespace(type.charAt(start)))
    ++start;
  while (end > start && u_isWhitespace(type.charAt(end - 1)))
    --end;
  for (std::size_t i = 0; i < kRegisteredCount; ++i) {
    const icu::UnicodeString name(true, kRegistrations[i].name, -1);
    if (type.compare(start, end - start, name) == 0) {
      if (!m_registry[i])
        m_registry[i] = kRegistrations[i].make();
      return m_registry[i].get();
    }
  }
  return nullptr;
}

MessageFormatImpl::~MessageFormatImpl() = default;

std::int32_t MessageFormatImpl::Format(icu::UnicodeString& output, const icu::UnicodeString& pattern,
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

void MessageFormatImpl::Dispatch(const PlaceholderParts& parts, std::size_t partCount, icu::UnicodeString& output,
                                 const Variant* arguments, std::int32_t count) {
  output += parts[SEGMENT_TEXT];

  if (parts[SEGMENT_ARGUMENT].isEmpty())
    SafeAssert("!segments[SEGMENT_ARGUMENT].empty()", __FILE__, __LINE__);
  const std::int32_t index = ReadLeadingInteger(parts[SEGMENT_ARGUMENT]);
  if (index < 0 || index >= count) {
    output += u'{';
    output += parts[SEGMENT_ARGUMENT];
    output += u'}';
    return;
  }
  const Variant& argument = arguments[index];

  if (partCount <= SEGMENT_TYPE) {
    if (!m_simple)
      m_simple = std::make_unique<SubformatSimple>();
    m_simple->Format(argument, output, parts);
    return;
  }

  SubformatBase* subformat = FindSubformat(parts[SEGMENT_TYPE]);
  if (!subformat) {
    VELMORA_ASSERT(false);
    return;
  }
  subformat->Format(argument, output, parts);
}

std::unique_ptr<MessageFormat> CreateMessageFormat() { return std::make_unique<MessageFormatImpl>(); }

} // namespace Processor
