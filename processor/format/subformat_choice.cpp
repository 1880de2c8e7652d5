/*
 * Picks one text out of a style such as "0#none|1#one|1<many" by testing the argument's number
 * against each item's limit. ChoiceStyleReader splits the style unit by unit; Format tries each
 * item as soon as it is split off, while Compile stores the items in a ChoiceProgram that
 * FormatProgram runs later. Both ways share the limit reading and RelationHolds, and must keep
 * choosing the same item for the same style. A stored program is valid only while the nested texts
 * split the style as Compile assumed, so FitsProgram has to be asked about them before
 * FormatProgram writes.
 */
#include "processor/format/subformat_choice.h"

#include "core/common/safe_assert.h"
#include "processor/format/locale_number_format.h"
#include "processor/format/message_format.h"
#include "processor/format/plural_form.h"
#include "processor/utils/variant.h"

#include <cmath>
#include <limits>

namespace Processor {

namespace {

constexpr char16_t kLessOrEqual = 0x2264;

void AppendText(icu::UnicodeString& output, const std::u16string& text) {
  output.append(text.data(), static_cast<std::int32_t>(text.size()));
}

bool IsRelationUnit(char16_t unit) {
  return unit == u'#' || unit == u'<' || unit == u'>' || unit == kLessOrEqual;
}

// Limits are nearly always a few plain digits; those are read here, which
// gives what the locale's parser gives for them without making one.
bool ReadPlainLimit(const std::u16string& limit, std::int32_t& value) {
  const std::int32_t length = static_cast<std::int32_t>(limit.size());
  // An item without a limit counts as limit 0.
  if (length == 0) {
    value = 0;
    return true;
  }
  const bool negative = limit[0] == u'-';
  const std::int32_t first = negative ? 1 : 0;
  // Nine digits at most keep the sum inside 32 bits: 999999999 is below 2147483647. A lone "-" has
  // no digits and is left to the locale's parser.
  if (length == first || length - first > 9)
    return false;
  std::int32_t magnitude = 0;
  for (std::int32_t i = first; i < length; ++i) {
    if (limit[i] < u'0' || limit[i] > u'9')
      return false;
    magnitude = magnitude * 10 + (limit[i] - u'0');
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

// The limit stands to the left of the sign, as written: "5<" holds for 6 but not for 5, and "5>"
// holds for 4.
bool RelationHolds(char16_t unit, double number, double limit) {
  return (unit == u'#' || unit == kLessOrEqual) ? number == limit
         : unit == u'<'                         ? number > limit
         : unit == u'>'                         ? number < limit
                                                : false;
}

} // namespace

double SubformatChoice::NumberOf(const Variant& argument) {
  switch (argument.GetType()) {
  case Variant::TDate:
  case Variant::TDouble:
  case Variant::TLong:
  case Variant::TULong:
  case Variant::TLong64:
  case Variant::TULong64:
  case Variant::TBool:
    return argument.ToDouble();
  case Variant::TString:
    return argument.GetString().length();
  default:
    VELMORA_ASSERT(false);
    return 0;
  }
}

std::int32_t SubformatChoice::ReadLimit(const std::u16string& limit) {
  std::int32_t plain = 0;
  if (ReadPlainLimit(limit, plain))
    return plain;
  const icu::UnicodeString text(limit.data(), static_cast<std::int32_t>(limit.size()));
  const double value = std::trunc(LocaleNumberFormat().Parse(text, nullptr));
  // Truncated toward zero into 32 bits; limits beyond that saturate.
  if (std::isnan(value))
    return 0;
  // Casting a NaN or an out-of-range double to an integer is undefined, so these tests must stay
  // ahead of the cast.
  if (value <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (value >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

// One holding unit of the relation is enough: "1<#" applies to 1 through "#" and to 2 through "<".
// An item without a relation never applies here.
bool SubformatChoice::TryItem(const Variant& argument, icu::UnicodeString& output, const ChoiceItem& item) {
  const double limit = ReadLimit(item.limit);
  const double number = NumberOf(argument);
  for (const char16_t unit : item.relation) {
    if (RelationHolds(unit, number, limit)) {
      AppendText(output, item.text);
      return true;
    }
  }
  return false;
}

// The part, the gathered item and an open quote outlast the call, which lets Compile feed one
// style in several pieces. The order of the tests matters: quotes and quoted units come first,
// then running text, so that "#" or a blank inside a text is not taken for syntax.
template <class OnItem>
bool ChoiceStyleReader::Read(const char16_t* units, std::int32_t length, OnItem&& onItem) {
  for (std::int32_t i = 0; i < length; ++i) {
    const char16_t unit = units[i];
    if (unit == LiteralQuote) {
      // The quote itself is dropped. Right after a relation it also starts the text, so a quoted
      // "#" there does not lengthen the relation.
      m_quoted = !m_quoted;
      if (m_part == kRelation)
        m_part = kText;
      continue;
    }
    if (m_quoted) {
      PartString() += unit;
      continue;
    }
    if (m_part == kText && unit != u'|') {
      // The rest of an item's text up to the next "|" or quote, at once.
      std::int32_t end = i + 1;
      while (end < length && units[end] != u'|' && units[end] != LiteralQuote)
        ++end;
      m_item.text.append(units + i, static_cast<std::size_t>(end - i));
      // The loop's own increment then lands on the "|" or quote that ended the run.
      i = end - 1;
      continue;
    }
    if (unit == u'<' && m_part == kRelation) {
      // "1#<b>x</b>": markup at the start of the text stays text.
      m_item.text += unit;
      m_part = kText;
      continue;
    }
    if (IsRelationUnit(unit)) {
      // The first such unit ends the limit, and further ones lengthen the relation.
      m_item.relation += unit;
      m_part = kRelation;
      continue;
    }
    if (unit == u' ') {
      // Ignored in the limit; after a relation it starts the text.
      if (m_part == kRelation) {
        m_item.text += unit;
        m_part = kText;
      }
      continue;
    }
    if (unit == u'|') {
      // Without a relation an item cannot end, so "a|1#x" is a single item with the limit "a|1".
      if (m_part == kLimit) {
        m_item.limit += unit;
        continue;
      }
      if (onItem(m_item))
        return true;
      m_item.Clear();
      m_part = kLimit;
      continue;
    }
    if (m_part == kRelation)
      m_part = kText;
    PartString() += unit;
  }
  return false;
}

// Read reports only items closed by "|". The last one has none after it and is still in Current(),
// so it is tried separately.
bool SubformatChoice::ChooseItem(const Variant& argument, icu::UnicodeString& output, const String& style) {
  ChoiceStyleReader reader;
  if (reader.Read(style.getBuffer(), style.length(),
                  [&](const ChoiceItem& item) { return TryItem(argument, output, item); }))
    return true;
  return TryItem(argument, output, reader.Current());
}

// A null entry in `texts` marks a nested placeholder. "0#none|1<{0} many" arrives as "0#none|1<",
// null, " many" and becomes two items, the second with limit 1, relation "<" and the pieces
// [nested 1, " many"]; afterRelation[1] is true.
bool SubformatChoice::Compile(const std::vector<const icu::UnicodeString*>& texts, ChoiceProgram& program) {
  ChoiceStyleReader reader;
  std::vector<ChoiceProgram::TextPiece> pieces;
  auto takeItem = [&](ChoiceItem& item) {
    ChoiceProgram::Item compiled;
    compiled.limit = item.limit;
    compiled.plainLimit = ReadPlainLimit(item.limit, compiled.limitValue);
    compiled.relation = item.relation;
    compiled.text = std::move(pieces);
    // A moved-from vector has no promised content, so it is emptied before the next item collects
    // its pieces.
    pieces.clear();
    if (!item.text.empty())
      compiled.text.push_back({item.text, -1});
    program.items.push_back(std::move(compiled));
    return false;
  };
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i]) {
      reader.Read(texts[i]->getBuffer(), texts[i]->length(), takeItem);
      continue;
    }
    // A nested placeholder's text lands in an item's text, or right after
    // a relation, whose end its first unit then makes.
    if (reader.CurrentPart() == ChoiceStyleReader::kLimit)
      return false;
    program.afterRelation.resize(i + 1, false);
    program.afterRelation[i] = reader.CurrentPart() == ChoiceStyleReader::kRelation;
    reader.EnterText();
    ChoiceItem& item = reader.Current();
    // Text gathered so far becomes its own piece first, which keeps the pieces in the order they
    // are written.
    if (!item.text.empty())
      pieces.push_back({item.text, -1});
    item.text.clear();
    pieces.push_back({std::u16string(), static_cast<int>(i)});
  }
  takeItem(reader.Current());
  program.afterRelation.resize(texts.size(), false);
  return true;
}

bool SubformatChoice::HoldsItemSyntax(const icu::UnicodeString& text) {
  return text.indexOf(u'|') >= 0 || text.indexOf(LiteralQuote) >= 0;
}

// An empty text after a relation does not fit either: the style's next unit would then follow the
// relation directly and could still belong to it.
bool SubformatChoice::FitsProgram(const ChoiceProgram& program, int nested, const icu::UnicodeString& text) {
  if (HoldsItemSyntax(text))
    return false;
  if (!program.afterRelation[nested])
    return true;
  // "<" and " " after a relation start the text just as other units do.
  return !text.isEmpty() && text[0] != u'#' && text[0] != u'>' && text[0] != kLessOrEqual;
}

void SubformatChoice::FormatProgram(const ChoiceProgram& program, bool concord, const Variant& argument,
                                    icu::UnicodeString& output, ChoiceNestedTexts& nested) {
  // Compile turned only plain limits into numbers; others are parsed again each time they are
  // tested.
  auto limitOf = [](const ChoiceProgram::Item& item) {
    return item.plainLimit ? item.limitValue : ReadLimit(item.limit);
  };
  auto write = [&](const ChoiceProgram::Item& item) {
    for (const ChoiceProgram::TextPiece& piece : item.text) {
      if (piece.nested >= 0)
        nested.Append(piece.nested, output);
      else
        AppendText(output, piece.text);
    }
  };
  // The grammatical form is compared with the limit alone; relations play no part, as in
  // SubformatConcord::TryItem.
  if (concord) {
    const int form = GetPluralForm(NumberOf(argument));
    for (const ChoiceProgram::Item& item : program.items) {
      if (limitOf(item) == form)
        return write(item);
    }
    // Every item was tried, so the fallback is the last one's text.
    if (!program.items.empty())
      write(program.items.back());
    return;
  }
  for (const ChoiceProgram::Item& item : program.items) {
    const double limit = limitOf(item);
    const double number = NumberOf(argument);
    for (const char16_t unit : item.relation) {
      if (RelationHolds(unit, number, limit))
        return write(item);
    }
  }
}

std::int32_t SubformatChoice::Format(const Variant& argument, icu::UnicodeString& output,
                                     const PlaceholderParts& parts) {
  const std::int32_t before = output.length();
  // An item that applied with an empty text still keeps NoItemApplied from running, although the
  // result is then 0.
  if (!ChooseItem(argument, output, parts[SEGMENT_STYLE]))
    NoItemApplied(output);
  return output.length() > before ? output.length() : 0;
}

std::int32_t SubformatConcord::Format(const Variant& argument, icu::UnicodeString& output,
                                      const PlaceholderParts& parts) {
  // Both members are left over from the previous call and TryItem relies on them, so they are set
  // before the items are tried.
  m_fallback.clear();
  m_form = GetPluralForm(NumberOf(argument));
  return SubformatChoice::Format(argument, output, parts);
}

bool SubformatConcord::TryItem(const Variant&, icu::UnicodeString& output, const ChoiceItem& item) {
  if (ReadLimit(item.limit) == m_form) {
    AppendText(output, item.text);
    return true;
  }
  // Each miss overwrites the last, so after a full pass this holds the final item's text for
  // NoItemApplied.
  m_fallback = item.text;
  return false;
}

} // namespace Processor
