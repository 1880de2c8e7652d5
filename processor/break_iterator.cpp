#include "processor/break_iterator.h"

#include "core/common/safe_assert.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>

namespace Processor {

namespace {

// Boundaries found by ICU. ICU keeps only a reference to the text it is
// given, so the iterator holds the text itself for as long as ICU walks it.
class ICUBreakIterator final : public BreakIterator {
public:
  explicit ICUBreakIterator(std::unique_ptr<icu::BreakIterator> icu) : m_icu(std::move(icu)) {}

  bool Previous() override {
    if (!IsValid())
      return false;
    m_position = m_icu->previous();
    return m_position != icu::BreakIterator::DONE;
  }
  bool Next() override {
    if (!IsValid())
      return false;
    m_position = m_icu->next();
    return m_position != icu::BreakIterator::DONE;
  }
  bool IsValid() const override { return m_icu && m_position != icu::BreakIterator::DONE; }

  void SetText(const icu::UnicodeString& text) override {
    m_text = text;
    m_icu->setText(m_text);
    m_position = 0;
  }
  std::int32_t GetPosition() const override { return m_position; }

private:
  std::unique_ptr<icu::BreakIterator> m_icu;
  String m_text;
  std::int32_t m_position = 0;
};

// Stops at each "/" or "\" and finally at the end of the text. Walking
// backwards is not needed by any user.
class PathBreakIterator final : public BreakIterator {
public:
  bool Previous() override {
    VELMORA_ASSERT(false);
    return false;
  }
  bool Next() override {
    const std::uint32_t length = static_cast<std::uint32_t>(m_text.length());
    ++m_position;
    while (m_position < length && m_text[m_position] != u'/' && m_text[m_position] != u'\\')
      ++m_position;
    return IsValid();
  }
  bool IsValid() const override {
    return !m_text.isEmpty() && m_position <= static_cast<std::uint32_t>(m_text.length());
  }

  void SetText(const icu::UnicodeString& text) override {
    m_text = text;
    m_position = 0;
  }
  std::int32_t GetPosition() const override { return static_cast<std::int32_t>(m_position); }

private:
  String m_text;
  std::uint32_t m_position = 0;
};

} // namespace

std::unique_ptr<BreakIterator> CreateBreakIterator(int kind) {
  if (kind == kPathBreakIterator)
    return std::make_unique<PathBreakIterator>();
  if (kind != kLineBreakIterator && kind != kWordBreakIterator)
    return nullptr;

  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> icu(
      kind == kLineBreakIterator ? icu::BreakIterator::createLineInstance(icu::Locale::getDefault(), status)
                                 : icu::BreakIterator::createWordInstance(icu::Locale::getDefault(), status));
  if (!icu || U_FAILURE(status))
    return nullptr;
  return std::make_unique<ICUBreakIterator>(std::move(icu));
}

} // namespace Processor
