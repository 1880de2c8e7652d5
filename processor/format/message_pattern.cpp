/*
 * Turns a message pattern into a MessagePattern tree in a single scan, so that formatting can work
 * from the tree alone. CompileMessagePattern starts a Compiler at depth 0; a "{" inside a
 * placeholder can start another Compiler, which advances the same position and whose result
 * becomes a piece of the enclosing part. When a placeholder closes, Settle works out whatever does
 * not depend on nested text: the plain parts, the argument index, the registered type and a choice
 * program. Whatever is still open at the pattern's end goes unsettled into the trailing
 * placeholder.
 */
#include "processor/format/message_pattern.h"

#include "processor/format/leading_integer.h"
#include "processor/format/message_format.h"
#include "processor/format/subformat_choice.h"
#include "processor/format/subformat_registry.h"

#include <cstring>

namespace Processor {

// Defaulted here and not in the header, where ChoiceProgram is only declared: the unique_ptr
// member needs the complete type to delete it.
PatternPlaceholder::PatternPlaceholder() = default;
PatternPlaceholder::PatternPlaceholder(PatternPlaceholder&&) noexcept = default;
PatternPlaceholder& PatternPlaceholder::operator=(PatternPlaceholder&&) noexcept = default;
PatternPlaceholder::~PatternPlaceholder() = default;

namespace {

void AppendText(PatternPart& part, const char16_t* units, std::int32_t length) {
  // Neighbouring text is merged into one piece, so a part without nested placeholders has at most
  // one piece. IsPlain and PlainText depend on that.
  if (part.empty() || part.back().kind != PatternPiece::kText)
    part.emplace_back();
  part.back().text.append(units, length);
}

bool IsPlain(const PatternPart& part) { return part.empty() || (part.size() == 1 && part[0].kind == PatternPiece::kText); }

// Valid only for a part that IsPlain accepts, since it looks at the first piece alone.
const String& PlainText(const PatternPart& part) {
  static const String kEmpty;
  return part.empty() ? kEmpty : part[0].text;
}

// Decides what can be decided about a placeholder before any argument is
// seen.
void Settle(PatternPlaceholder& placeholder) {
  // A nested placeholder outside the style leaves everything undecided, and the fields keep their
  // defaults. The style is exempt because a choice can still be compiled around its nested pieces.
  for (std::size_t i = 0; i < placeholder.partCount; ++i) {
    if (i != SEGMENT_STYLE && !IsPlain(placeholder.parts[i]))
      return;
  }
  placeholder.plainExceptStyle = true;
  for (std::size_t i = 0; i < placeholder.partCount; ++i) {
    if (i != SEGMENT_STYLE || IsPlain(placeholder.parts[i]))
      placeholder.plainParts[i] = PlainText(placeholder.parts[i]);
  }
  placeholder.plain = placeholder.partCount <= SEGMENT_STYLE || IsPlain(placeholder.parts[SEGMENT_STYLE]);
  const String& argument = placeholder.plainParts[SEGMENT_ARGUMENT];
  placeholder.emptyArgument = argument.isEmpty();
  placeholder.argument = ReadLeadingInteger(argument);
  if (placeholder.partCount <= SEGMENT_TYPE)
    return;
  placeholder.type = FindRegisteredType(placeholder.plainParts[SEGMENT_TYPE]);
  if (placeholder.type != kChoiceType && placeholder.type != kConcordType)
    return;
  // The style's pieces in order, with null standing for a nested placeholder whose text is not
  // known yet. If Compile cannot split the style around those gaps, `choice` stays null.
  std::vector<const icu::UnicodeString*> texts;
  if (placeholder.partCount > SEGMENT_STYLE) {
    for (const PatternPiece& piece : placeholder.parts[SEGMENT_STYLE])
      texts.push_back(piece.kind == PatternPiece::kText ? &piece.text : nullptr);
  }
  auto program = std::make_unique<ChoiceProgram>();
  if (SubformatChoice::Compile(texts, *program))
    placeholder.choice = std::move(program);
}

// The scanner of the message format, gathering parts instead of
// formatting them: one level of nesting, sharing the position with the
// level that started it.
class Compiler {
public:
  // `position` is held by reference, so a nested scanner moves its parent's position too.
  Compiler(const icu::UnicodeString& pattern, std::int32_t& position, int depth, int maxNesting)
      : m_pattern(pattern), m_units(pattern.getBuffer()), m_length(pattern.length()), m_position(position),
        m_depth(depth), m_maxNesting(maxNesting) {}

  // Reads up to the "}" that closes the placeholder (nested levels) or to
  // the pattern's end. True when a nested placeholder was closed.
  bool Run(MessagePattern* top) {
    // Each branch leaves the position on the last unit it used, and the loop's increment steps
    // past it. That is why the branches that take a whole run set it to `end - 1`.
    for (; m_position < m_length; ++m_position) {
      const char16_t unit = m_units[m_position];
      // Quotes are dropped from the text between placeholders but kept inside a placeholder's
      // parts. For example, a'{'b outside a placeholder gives the single text a{b.
      if (unit == LiteralQuote) {
        m_quoted = !m_quoted;
        if (m_part > 0)
          AppendText(Part(), &unit, 1);
        continue;
      }
      if (m_quoted) {
        const std::int32_t end = RunEnd([](char16_t next) { return next == LiteralQuote; });
        AppendText(Part(), m_units + m_position, end - m_position);
        m_position = end - 1;
        continue;
      }
      switch (unit) {
      case u'{':
        // Outside a placeholder the brace opens one at this level. A nested scanner also enters
        // here first, because its parent leaves the position on the "{".
        if (!m_inside) {
          m_inside = true;
          m_part = SEGMENT_ARGUMENT;
        } else if (m_literalBraces > 0 || m_depth + 1 >= m_maxNesting) {
          // Once one brace is literal, the braces within it are too, and the count tells which "}"
          // closes the placeholder itself. With a limit of 8, depth 7 is the deepest scanner, and
          // an unquoted "{" within its placeholder is text.
          ++m_literalBraces;
          AppendText(Part(), &unit, 1);
        } else {
          Compiler nested(m_pattern, m_position, m_depth + 1, m_maxNesting);
          const bool closed = nested.Run(nullptr);
          PatternPiece piece;
          piece.kind = closed ? PatternPiece::kPlaceholder : PatternPiece::kUnfinished;
          piece.placeholder = std::make_unique<PatternPlaceholder>(std::move(nested.m_current));
          Part().push_back(std::move(piece));
          // A closed placeholder leaves the position on its "}", so only an unfinished one reaches
          // the end, and then this level is unfinished as well.
          if (m_position >= m_length)
            return Finish(top);
        }
        break;
      case u'}':
        if (!m_inside) {
          AppendText(m_current.parts[SEGMENT_TEXT], &unit, 1);
        } else if (m_literalBraces > 0) {
          --m_literalBraces;
          AppendText(Part(), &unit, 1);
        } else {
          m_current.partCount = m_part + 1;
          Settle(m_current);
          // The parent takes `m_current` from the nested scanner, so it must stay in place here.
          if (m_depth > 0)
            return true;
          top->placeholders.push_back(std::move(m_current));
          // The move copies flags and counts instead of clearing them, so the next placeholder
          // needs a fresh object.
          m_current = PatternPlaceholder();
          m_part = SEGMENT_TEXT;
          m_inside = false;
        }
        break;
      // A comma that moves on to the next part is not stored in either part.
      case u',':
        if (!m_inside)
          AppendText(m_current.parts[SEGMENT_TEXT], &unit, 1);
        else if (m_literalBraces > 0)
          AppendText(Part(), &unit, 1);
        else if (m_part < SEGMENT_REST)
          ++m_part;
        break;
      default: {
        const std::int32_t end = RunEnd(IsSyntax);
        AppendText(Part(), m_units + m_position, end - m_position);
        m_position = end - 1;
        break;
      }
      }
    }
    return Finish(top);
  }

private:
  static bool IsSyntax(char16_t unit) {
    return unit == LiteralQuote || unit == u'{' || unit == u'}' || unit == u',';
  }
  template <class Stops> std::int32_t RunEnd(Stops stops) const {
    std::int32_t end = m_position + 1;
    while (end < m_length && !stops(m_units[end]))
      ++end;
    return end;
  }
  PatternPart& Part() { return m_current.parts[m_part]; }

  // The pattern ended with the parts gathered so far.
  bool Finish(MessagePattern* top) {
    // Settle is not called here, so the decided fields keep their defaults. A nested level passes
    // no `top`; its parent reads the parts from `m_current` and marks the piece unfinished because
    // of the false result.
    m_current.partCount = m_part + 1;
    if (top)
      top->trailing = std::move(m_current);
    return false;
  }

  const icu::UnicodeString& m_pattern;
  const char16_t* m_units;
  std::int32_t m_length;
  std::int32_t& m_position;
  int m_depth;
  int m_maxNesting;

  PatternPlaceholder m_current;
  std::size_t m_part = SEGMENT_TEXT;
  bool m_inside = false;
  // Belongs to this level alone: a nested scanner starts unquoted, and none is started while a
  // quote is open.
  bool m_quoted = false;
  int m_literalBraces = 0;
};

} // namespace

// The lengths are compared first, so memcmp never reads past either text.
bool MessagePattern::ReadFrom(const icu::UnicodeString& pattern) const {
  // Compared as bytes: the units' order does not matter, only equality.
  return text.size() == static_cast<std::size_t>(pattern.length()) &&
         (text.empty() || std::memcmp(text.data(), pattern.getBuffer(), text.size() * sizeof(char16_t)) == 0);
}

std::unique_ptr<MessagePattern> CompileMessagePattern(const icu::UnicodeString& pattern, int maxNesting) {
  auto compiled = std::make_unique<MessagePattern>();
  if (!pattern.isEmpty())
    compiled->text.assign(pattern.getBuffer(), static_cast<std::size_t>(pattern.length()));
  std::int32_t position = 0;
  // Depth 0 needs a non-null `top` to store its placeholders, and it can only return false, so the
  // result is not used.
  Compiler(pattern, position, 0, maxNesting).Run(compiled.get());
  return compiled;
}

} // namespace Processor
