#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_CHOICE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_CHOICE_H

#include "processor/format/subformat_base.h"

#include <string>
#include <vector>

namespace Processor {

// One item of a choice style: "limit relation text". Items are gathered a
// unit at a time, which standard strings do cheaply.
struct ChoiceItem {
  std::u16string limit;
  std::u16string relation;
  std::u16string text;

  void Clear() {
    limit.clear();
    relation.clear();
    text.clear();
  }
};

// Splits a choice style into items: "|" ends an item, a relation unit
// ("#", "<", ">", U+2264) after the limit starts the relation, the first
// other unit after it the text; U+F800 quotes.
class ChoiceStyleReader {
public:
  enum Part { kLimit, kRelation, kText };

  // Reads `length` units; at each "|" that ends an item calls
  // `onItem(item)` and stops with true when that returns true. The item
  // being gathered when the units run out stays in Current().
  template <class OnItem> bool Read(const char16_t* units, std::int32_t length, OnItem&& onItem);

  ChoiceItem& Current() { return m_item; }
  Part CurrentPart() const { return m_part; }
  // The text begins: what a unit other than a relation unit does to a
  // relation.
  void EnterText() { m_part = kText; }

private:
  std::u16string& PartString() {
    return m_part == kLimit ? m_item.limit : m_part == kRelation ? m_item.relation : m_item.text;
  }

  ChoiceItem m_item;
  Part m_part = kLimit;
  bool m_quoted = false;
};

// A choice style read into its items once, for a pattern that is kept.
// Item texts may hold nested placeholders of the pattern (formatted before
// the choice is made); those are named by their index among the style's
// pieces and asked for only when their item is written.
struct ChoiceProgram {
  struct TextPiece {
    std::u16string text;
    int nested = -1; // a nested placeholder's index instead of text
  };
  struct Item {
    std::u16string limit;
    bool plainLimit = false; // the limit is plain digits: `limitValue`
    std::int32_t limitValue = 0;
    std::u16string relation;
    std::vector<TextPiece> text;
  };
  std::vector<Item> items;
  // Per nested placeholder of the style: true when it comes right after a
  // relation, where its first unit could still lengthen the relation.
  std::vector<bool> afterRelation;
};

// The texts of the style's nested placeholders, for a kept choice.
class ChoiceNestedTexts {
public:
  virtual ~ChoiceNestedTexts() = default;
  virtual void Append(int nested, icu::UnicodeString& output) = 0;
};

// "{0,choice,0#none|1#one|1<{0} many}": the text of the first item whose
// limit and relation hold for the argument's number ("#" and U+2264 equal,
// "<" greater than the limit, ">" less). The items are independent tests,
// not ranges; when none holds nothing is written.
class SubformatChoice : public SubformatBase {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

  // The number a choice reads from a value: numbers as they are, a string
  // by its length, a bool as 0 or 1, anything else 0.
  static double NumberOf(const Variant& argument);

  // Reads a style's text pieces into a program. `nested` holds, per piece,
  // whether it is a nested placeholder (else its text is `texts[i]`).
  // False when a nested placeholder lies where only its text could tell
  // how the style splits (in a limit or a relation).
  static bool Compile(const std::vector<const icu::UnicodeString*>& texts, ChoiceProgram& program);
  // True when a text holds what ends an item ("|") or quotes (U+F800).
  static bool HoldsItemSyntax(const icu::UnicodeString& text);
  // True when a nested placeholder's text splits the style as the program
  // assumes: no "|" or U+F800 in it, and after a relation no relation unit
  // first.
  static bool FitsProgram(const ChoiceProgram& program, int nested, const icu::UnicodeString& text);
  // Writes what the subformat writes for the style the program was read
  // from; `concord` chooses by grammatical form.
  static void FormatProgram(const ChoiceProgram& program, bool concord, const Variant& argument,
                            icu::UnicodeString& output, ChoiceNestedTexts& nested);

protected:
  // Tests one item and, when it applies, appends its text. Whether it
  // applied is the answer, apart from the text's length: an item whose
  // text is empty applies too.
  virtual bool TryItem(const Variant& argument, icu::UnicodeString& output, const ChoiceItem& item);
  // Called after the last item when none applied.
  virtual void NoItemApplied(icu::UnicodeString& output) {}
  // The item's limit as a whole number.
  static std::int32_t ReadLimit(const std::u16string& limit);

  // Splits the style into items and tries them in order; true when one
  // applied.
  bool ChooseItem(const Variant& argument, icu::UnicodeString& output, const String& style);
};

// "{0,concord,0#{0} file|1#{0} files}": the item whose limit is the
// grammatical form of the argument's number in the interface language;
// when the form has no item, the last item's text.
class SubformatConcord final : public SubformatChoice {
public:
  std::int32_t Format(const Variant& argument, icu::UnicodeString& output, const PlaceholderParts& parts) override;

protected:
  bool TryItem(const Variant& argument, icu::UnicodeString& output, const ChoiceItem& item) override;
  void NoItemApplied(icu::UnicodeString& output) override {
    output.append(m_fallback.data(), static_cast<std::int32_t>(m_fallback.size()));
  }

private:
  int m_form = 0;
  std::u16string m_fallback;
};

} // namespace Processor

#endif
