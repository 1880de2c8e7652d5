#include <gtest/gtest.h>
#include <memory>

#include "platform/fox/vfx.h"

namespace {

using vfx::FXGraphemeCuts;

struct CutCase {
  const char16_t* text;
  FXint pos;
  FXint floor;
  FXint next;
};

// U+0301 combines with the letter before it; U+1F600 is a surrogate pair.
TEST(GraphemeCuts, NeverInsideACharacter) {
  const CutCase cases[] = {
      {u"abc", 1, 1, 2},
      {u"abc", 0, 0, 1},
      {u"abc", 3, 3, 3},
      {u"abc", -4, 0, 1},
      {u"abc", 99, 3, 3},
      {u"e\u0301x", 1, 0, 2},       // between a base and its mark
      {u"e\u0301x", 2, 2, 3},
      {u"a\U0001F600b", 2, 1, 3},   // inside the pair
      {u"a\U0001F600b", 1, 1, 3},
      {u"", 0, 0, 0},
      {u"\u05e9\u05dc\u05d5\u05ddabc", 4, 4, 5},  // right-to-left text in logical order
  };
  for (const CutCase& c : cases) {
    const FXGraphemeCuts cuts{icu::UnicodeString(c.text)};
    EXPECT_EQ(cuts.floor(c.pos), c.floor) << c.pos;
    EXPECT_EQ(cuts.next(c.pos), c.next) << c.pos;
  }
}

TEST(GraphemeCuts, ALoneSurrogateIsACharacterOfItsOwn) {
  const char16_t lone[] = {u'a', 0xD800, u'b', 0};
  const FXGraphemeCuts cuts{icu::UnicodeString(lone)};
  EXPECT_EQ(cuts.next(1), 2);
  EXPECT_EQ(cuts.floor(2), 2);
}

}  // namespace

// Below U+0300 the cuts skip ICU's iterator; they must still be ICU's
// boundaries, and a carriage return before a line feed stays one character.
TEST(GraphemeCuts, TextBelowCombiningMarksCutsAsICUDoes) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::BreakIterator> icu(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
  ASSERT_TRUE(U_SUCCESS(status));
  const char16_t* texts[] = {u"Alpha 123 beta", u"a\tb\u0001c\u007f", u"caf\u00e9 \u00ff\u02ff",
                             u"a\rb\nc\n\rd", u"line\r\nnext", u"\r\n"};
  for (const char16_t* text : texts) {
    const icu::UnicodeString s(text);
    const FXGraphemeCuts cuts{s};
    icu->setText(s);
    for (FXint pos = 0; pos <= s.length(); ++pos) {
      const int32_t after = icu->following(pos);
      EXPECT_EQ(cuts.next(pos), after == icu::BreakIterator::DONE ? s.length() : after) << pos;
      EXPECT_EQ(cuts.floor(pos), icu->isBoundary(pos) ? pos : icu->preceding(pos)) << pos;
    }
  }
  const FXGraphemeCuts crlf{icu::UnicodeString(u"a\r\nb")};
  EXPECT_EQ(crlf.floor(2), 1);
  EXPECT_EQ(crlf.next(1), 3);
}
