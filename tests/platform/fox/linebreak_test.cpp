#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include <unicode/brkiter.h>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

std::vector<int32_t> boundaries(const std::u16string& text) {
  icu::BreakIterator* it = app().getLineBreakIterator();
  EXPECT_NE(it, nullptr);
  std::vector<int32_t> out;
  if (!it) return out;
  const icu::UnicodeString s(text.data(), static_cast<int32_t>(text.size()));
  it->setText(s);
  for (int32_t p = it->following(0); p != icu::BreakIterator::DONE; p = it->following(p)) out.push_back(p);
  return out;
}

struct BreakCase {
  const char* name;
  std::u16string text;
  std::vector<int32_t> breaks;  // positions after which a line may end
};

// A case shows as its name, in test lists and in failure messages alike.
void PrintTo(const BreakCase& c, std::ostream* os) { *os << c.name; }

class LineBreak : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreak, OpportunitiesFollowUnicodeLineBreaking) {
  EXPECT_EQ(boundaries(GetParam().text), GetParam().breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreak,
    testing::Values(BreakCase{"words", u"boot the menu", {5, 9, 13}},
                    BreakCase{"hyphen", u"re-read it", {3, 8, 10}},
                    BreakCase{"line_feed", u"a\nb", {2, 3}},
                    BreakCase{"tab", u"a\tb", {2, 3}},
                    BreakCase{"no_break_space", u"10\u00a0MB free", {6, 10}},
                    BreakCase{"zero_width_space", u"ab\u200bcd", {3, 5}},
                    BreakCase{"ideographs", u"\u4e2d\u6587\u5b57", {1, 2, 3}},
                    BreakCase{"surrogates", u"\U0001F600 ok", {3, 5}},
                    BreakCase{"punctuation", u"Yes, no.", {5, 8}}),
    [](const testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(LineBreakIterator, IsMadeOnceAndShared) {
  icu::BreakIterator* first = app().getLineBreakIterator();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(app().getLineBreakIterator(), first);
  // A caller that sets a new text starts from it.
  icu::UnicodeString text(u"one two");
  first->setText(text);
  EXPECT_EQ(first->following(0), 4);
}

TEST(LineBreakIterator, KeepsItsOwnCopyOfTheText) {
  icu::BreakIterator* it = app().getLineBreakIterator();
  ASSERT_NE(it, nullptr);
  {
    // The caller's text changes in place and then goes away: the iterator
    // still walks the text it was given.
    icu::UnicodeString text(u"one two");
    it->setText(text);
    text = u"abcdefg";
  }
  EXPECT_EQ(it->following(0), 4);
  EXPECT_EQ(it->following(4), 7);
  EXPECT_EQ(it->following(7), icu::BreakIterator::DONE);
}

}  // namespace
