#ifndef VELMORA_PROCESSOR_FORMAT_SUBFORMAT_CHOICE_H
#define VELMORA_PROCESSOR_FORMAT_SUBFORMAT_CHOICE_H

#include "processor/format/subformat_base.h"

#include <string>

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

protected:
  // Tests one item and, when it applies, appends its text. Whether it
  // applied is the answer, apart from the text's length: an item whose
  // text is empty applies too.
  virtual bool TryItem(const Variant& argument, icu::UnicodeString& output, const ChoiceItem& item);
  // Called after the last item when none applied.
  virtual void NoItemApplied(icu::UnicodeString& output) {}
  // The item's limit as a whole number.
  std::int32_t ReadLimit(const std::u16string& limit);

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
