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
  if (length == 0) {
    value = 0;
    return true;
  }
  const bool negative = limit[0] == u'-';
  const std::int32_t first = negative ? 1 : 0;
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
  if (value <= std::numeric_limits<std::int32_t>::min())
    return std::numeric_limits<std::int32_t>::min();
  if (value >= std::numeric_limits<std::int32_t>::max())
    return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}

bool SubformatChoice::TryItem(const Variant& argument, icu::UnicodeString& output, const ChoiceItem& item) {
  const double limit = ReadLimit(item.limit);
  const double number = NumberOf(argument);
  for (const char16_t unit : item.relation) {
    const bool holds = (unit == u'#' || unit == kLessOrEqual) ? number == limit
                       : unit == u'<'                         ? number > limit
                       : unit == u'>'                         ? number < limit
                                                              : false;
    if (holds) {
      AppendText(output, item.text);
      return true;
    }
  }
  return false;
}

bool SubformatChoice::ChooseItem(const Variant& argument, icu::UnicodeString& output, const String& style) {
  enum Part { kLimit, kRelation, kText };
  ChoiceItem item;
  Part current = kLimit;
  bool quoted = false;
  auto partString = [&](Part part) -> std::u16string& {
    return part == kLimit ? item.limit : part == kRelation ? item.relation : item.text;
  };

  const char16_t* units = style.getBuffer();
  const std::int32_t length = style.length();
  for (std::int32_t i = 0; i < length; ++i) {
    const char16_t unit = units[i];
    if (unit == LiteralQuote) {
      quoted = !quoted;
      if (current == kRelation)
        current = kText;
      continue;
    }
    if (quoted) {
      partString(current) += unit;
      continue;
    }
    if (current == kText && unit != u'|') {
      // The rest of an item's text up to the next "|" or quote, at once.
      std::int32_t end = i + 1;
      while (end < length && units[end] != u'|' && units[end] != LiteralQuote)
        ++end;
      item.text.append(units + i, static_cast<std::size_t>(end - i));
      i = end - 1;
      continue;
    }
    if (unit == u'<' && current == kRelation) {
      // "1#<b>x</b>": markup at the start of the text stays text.
      item.text += unit;
      current = kText;
      continue;
    }
    if (IsRelationUnit(unit)) {
      if (current == kText) {
        item.text += unit;
      } else {
        item.relation += unit;
        current = kRelation;
      }
      continue;
    }
    if (unit == u' ') {
      if (current == kRelation) {
        item.text += unit;
        current = kText;
      } else if (current == kText) {
        item.text += unit;
      }
      continue;
    }
    if (unit == u'|') {
      if (current == kLimit) {
        item.limit += unit;
        continue;
      }
      if (TryItem(argument, output, item))
        return true;
      item.Clear();
      current = kLimit;
      continue;
    }
    if (current == kRelation)
      current = kText;
    partString(current) += unit;
  }
  return TryItem(argument, output, item);
}

std::int32_t SubformatChoice::Format(const Variant& argument, icu::UnicodeString& output,
                                     const PlaceholderParts& parts) {
  const std::int32_t before = output.length();
  if (!ChooseItem(argument, output, parts[SEGMENT_STYLE]))
    NoItemApplied(output);
  return output.length() > before ? output.length() : 0;
}

std::int32_t SubformatConcord::Format(const Variant& argument, icu::UnicodeString& output,
                                      const PlaceholderParts& parts) {
  m_fallback.clear();
  m_form = GetPluralForm(NumberOf(argument));
  return SubformatChoice::Format(argument, output, parts);
}

bool SubformatConcord::TryItem(const Variant&, icu::UnicodeString& output, const ChoiceItem& item) {
  if (ReadLimit(item.limit) == m_form) {
    AppendText(output, item.text);
    return true;
  }
  m_fallback = item.text;
  return false;
}

} // namespace Processor
