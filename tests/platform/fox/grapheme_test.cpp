#include <gtest/gtest.h>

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
