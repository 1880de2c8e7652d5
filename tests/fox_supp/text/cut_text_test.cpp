/*
 * Measures how cutTextToWidth shortens text with a real font, so the cases need the test
 * application and a created font, which the fixture shares through a static pointer. The width
 * argument runs both ways: it carries the room in and the resulting width out, so a test sets it
 * again before each call. Where a whole text is to be cut, the expected answer comes from
 * vfx::CutStringToWidth, called with its own copy of the room. Where only a quoted or tagged part
 * is to be cut, the tests look at what must survive on both sides of the ellipsis. Rooms are
 * measured from sample texts instead of being fixed pixel counts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "fox_supp/text/FXKTextHook.h"
#include "fox_supp/text/cutTextToWidth.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using vfx::FXWString;

// Passed as both the opening and the closing mark, so a text needs two of them before it has a
// quoted part.
constexpr char16_t QUOTE = u'\'';

class CutText : public testing::Test {
protected:
  static void SetUpTestSuite() {
    // The font is built on app(), so the application exists before anything is measured. create()
    // has to run before the first width is taken.
    font = new FX::FXFont(&app(), "DejaVu Sans", 10);
    font->create();
  }
  static void TearDownTestSuite() {
    delete font;
    font = nullptr;
  }

  static FXint width(const FXWString& text) { return vfx::fxtextwidth(font, text); }

  // The labels' choices, with the width and the cut flag to look at.
  static FXWString fit(const FXWString& text, FXint& w, bool* cut = nullptr, bool markup = false) {
    // w is passed on by reference: it holds the room before the call and the width of the answer
    // afterwards. A caller that needs the room again keeps its own copy.
    return cutTextToWidth(text, font, w, vfx::CUTSTRING_WORDS, cut, true, QUOTE, QUOTE, markup);
  }

  static FX::FXFont* font;
};

// Null until SetUpTestSuite runs and again after TearDownTestSuite, so width() and fit() are for
// test bodies and not for static initialisers.
FX::FXFont* CutText::font = nullptr;

// The name between the apostrophes is the part that may shrink; "Delete '" and "' now" are the
// parts the tests expect to find unchanged.
const FXWString QUOTED(u"Delete 'averyveryverylongname.txt' now");

TEST_F(CutText, WordsThatAllFitComeBackWholeWithTheFullWidth) {
  const FXWString text(u"Boot from the network drive of this machine");
  // The room fits one word, not the sentence. In word mode a text whose words all fit comes back
  // uncut, so the width reported afterwards is larger than the room that was given.
  FXint w = width(FXWString(u"machine")) + 1;
  // Without this the text might simply fit, and the checks below would prove nothing about words.
  ASSERT_GT(width(text), w);
  // Starts at the opposite of the expected value, so the check on it shows that the call wrote the
  // flag.
  bool cut = true;
  EXPECT_EQ(fit(text, w, &cut), text);
  EXPECT_EQ(w, width(text));
  EXPECT_FALSE(cut);
  // A negative width asks for no fitting at all.
  w = -1;
  EXPECT_EQ(fit(QUOTED, w), QUOTED);
  EXPECT_EQ(w, width(QUOTED));
}

TEST_F(CutText, WithoutAQuotedPartTheWholeTextIsCut) {
  // With the same mark for opening and closing, a single apostrophe opens a part that never
  // closes. The last entry puts it at the very end, where no character is left to search for its
  // partner.
  const FXWString texts[] = {
      FXWString(u"Start averyveryverylongwordwithoutquotes"),   // no apostrophe
      FXWString(u"It's averyveryverylongwordwithoneapostrophe"),  // a single one
      FXWString(u"averyveryverylongword'"),                       // a single one, last
  };
  for (const FXWString& text : texts) {
    const FXint available = width(FXWString(u"Start averyvery"));
    // Set anew for each text, because the previous call left the width of its answer here.
    FXint w = available;
    bool cut = false;
    const FXWString answer = fit(text, w, &cut);
    FXint expectedWidth = available;
    bool expectedCut = false;
    // The plain cutter gets its own copies of the room and the flag, so the answers and the
    // reported widths can be compared independently.
    EXPECT_EQ(answer, vfx::CutStringToWidth(text, font, expectedWidth, vfx::CUTSTRING_WORDS, &expectedCut))
        << text.toUTF8();
    EXPECT_EQ(w, expectedWidth);
    EXPECT_TRUE(cut);
    EXPECT_TRUE(answer.endsWith(ellipsisText())) << answer.toUTF8();
  }
}

TEST_F(CutText, OnlyTheQuotedNameIsShortened) {
  // Measured from the answer hoped for, so about "averyvery" of the name should remain whatever
  // the font's metrics are.
  const FXint available = width(FXWString(u"Delete 'averyvery...' now"));
  FXint w = available;
  bool cut = true;
  const FXWString answer = fit(QUOTED, w, &cut);
  EXPECT_TRUE(answer.startsWith(FXWString(u"Delete 'averyvery"))) << answer.toUTF8();
  EXPECT_TRUE(answer.endsWith(FXWString(u"...' now"))) << answer.toUTF8();
  EXPECT_LT(answer.length(), QUOTED.length());
  // The flag stays false although the name was shortened: it reports a cut of the text as a whole,
  // not one inside the quotes.
  EXPECT_FALSE(cut);
  EXPECT_LE(w, available);
  // The width reported is the answer's, give or take the kerning at the
  // seams.
  EXPECT_NEAR(w, width(answer), 2);
}

TEST_F(CutText, QuotesAtTheEdgesOfTheText) {
  const FXWString texts[] = {FXWString(u"'averyveryverylongname.txt' now"),
                             FXWString(u"Delete 'averyveryverylongname.txt'"),
                             FXWString(u"'averyveryverylongname.txt'")};
  for (const FXWString& text : texts) {
    // Two thirds of the full width forces a cut but leaves room for the quotes, the ellipsis and
    // some of the name.
    FXint w = width(text) * 2 / 3;
    const FXWString answer = fit(text, w);
    // Greater than 0 rules out both a missing ellipsis, -1, and one that begins the answer, 0.
    EXPECT_TRUE(answer.indexOf(ellipsisText()) > 0) << answer.toUTF8();
    // The ellipsis is three characters long, so +3 lands on the character after it. That must be
    // the closing quote, which shows that the whole tail of the name was dropped.
    EXPECT_EQ(answer.charAt(answer.indexOf(ellipsisText()) + 3), QUOTE) << answer.toUTF8();
    EXPECT_EQ(answer.startsWith(FXWString(u"'")), text.startsWith(FXWString(u"'")));
    EXPECT_EQ(answer.endsWith(FXWString(u"'")), text.endsWith(FXWString(u"'")));
  }
}

TEST_F(CutText, TooWideEvenWithAnEllipsisForTheName) {
  // One pixel less than the narrowest form that keeps both sides, so shortening the name can't be
  // enough.
  const FXint available = width(FXWString(u"Delete '...' now")) - 1;
  FXint w = available;
  bool cut = false;
  const FXWString answer = fit(QUOTED, w, &cut);
  FXint expectedWidth = available;
  // The fallback cuts the whole text, quotes included, and this time the flag is set.
  EXPECT_EQ(answer, vfx::CutStringToWidth(QUOTED, font, expectedWidth, vfx::CUTSTRING_WORDS));
  EXPECT_EQ(w, expectedWidth);
  EXPECT_TRUE(cut);
}

TEST_F(CutText, NoWidthForAQuotedText) {
  FXint w = 0;
  bool cut = true;
  // Zero is a real limit, unlike the negative width that switches fitting off. The answer is
  // empty, yet the flag stays false.
  EXPECT_TRUE(fit(QUOTED, w, &cut).isEmpty());
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(cut);
}

TEST_F(CutText, DifferentDelimitersWithoutAClosingOne) {
  const FXWString text(u"Delete [averyveryverylongname.txt now");
  const FXint available = width(text) / 2;
  FXint w = available;
  const FXWString answer = cutTextToWidth(text, font, w, vfx::CUTSTRING_CHARS, nullptr, true, u'[', u']', false);
  FXint expectedWidth = available;
  EXPECT_EQ(answer, vfx::CutStringToWidth(text, font, expectedWidth, vfx::CUTSTRING_CHARS));
  // A closing one before the opening one is no quoted part either.
  const FXWString reversed(u"Delete ]averyveryverylongname.txt[ now");
  // Both were overwritten with answer widths by the calls above, so both get the room back.
  w = available;
  expectedWidth = available;
  EXPECT_EQ(cutTextToWidth(reversed, font, w, vfx::CUTSTRING_CHARS, nullptr, true, u'[', u']', false),
            vfx::CutStringToWidth(reversed, font, expectedWidth, vfx::CUTSTRING_CHARS));
  // Brackets around the name are kept as apostrophes are.
  const FXWString bracketed(u"Delete [averyveryverylongname.txt] now");
  w = width(FXWString(u"Delete [averyvery...] now"));
  const FXWString shortened = cutTextToWidth(bracketed, font, w, vfx::CUTSTRING_CHARS, nullptr, true, u'[', u']', false);
  EXPECT_TRUE(shortened.startsWith(FXWString(u"Delete [averyvery"))) << shortened.toUTF8();
  EXPECT_TRUE(shortened.endsWith(FXWString(u"...] now"))) << shortened.toUTF8();
}

TEST_F(CutText, CharactersAreNeverSplit) {
  // A name of surrogate pairs, and one of letters with combining accents.
  const FXWString texts[] = {FXWString(u"Open '\U0001F600\U0001F601\U0001F602\U0001F603\U0001F604\U0001F605' now"),
                             FXWString(u"Open 'e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301e\u0301' now")};
  for (const FXWString& text : texts) {
    // Starts just above the narrowest quoted form and widens by 3 pixels a step, so the cut falls
    // at many different places in the name.
    for (FXint w0 = width(FXWString(u"Open '...' now")) + 1; w0 < width(text); w0 += 3) {
      FXint w = w0;
      const FXWString answer = fit(text, w);
      const int32_t dots = answer.indexOf(ellipsisText());
      // Without an ellipsis, or with one at the start, there is no character before a cut to look
      // at.
      if (dots <= 0) continue;
      const char16_t before = answer.charAt(dots - 1);
      // A lead surrogate directly before the ellipsis would mean that its trail half was cut off.
      EXPECT_FALSE(U16_IS_LEAD(before)) << w0;
      EXPECT_NE(answer.charAt(dots - 1), u'e') << w0;  // the accent stays with its letter
    }
  }
}

TEST_F(CutText, WithoutAFontTheTextComesBackWhole) {
  FXint w = 50;
  bool cut = true;
  // Nothing can be measured without a font, so the text is returned as it is and the width is
  // reported as 0 instead of the 50 passed in.
  EXPECT_EQ(cutTextToWidth(QUOTED, nullptr, w, vfx::CUTSTRING_WORDS, &cut, true, QUOTE, QUOTE, false), QUOTED);
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(cut);
}

TEST_F(CutText, EmptyText) {
  for (FXint available : {0, 40}) {
    FXint w = available;
    EXPECT_TRUE(fit(FXWString(), w).isEmpty());
    EXPECT_EQ(w, 0);
  }
}

TEST_F(CutText, TheLabelsFormMakesTheLabelsChoices) {
  const FXint available = width(FXWString(u"Delete 'averyvery...' now"));
  FXint w = available;
  // The short form takes a const room and so reports no width; it must match the long form with
  // the arguments that fit() passes.
  EXPECT_EQ(cutTextToWidth(QUOTED, font, available, vfx::CUTSTRING_WORDS), fit(QUOTED, w));
  const FXWString plain(u"Start averyveryverylongwordwithoutquotes");
  w = available;
  EXPECT_EQ(cutTextToWidth(plain, font, available, vfx::CUTSTRING_CHARS),
            cutTextToWidth(plain, font, w, vfx::CUTSTRING_CHARS, nullptr, true, QUOTE, QUOTE, false));
}

// One markup text with the parts of it that must survive. The room is measured from text without
// tags, since tags take up no width.
struct MarkupCase {
  const char* name;
  const char16_t* text;
  const char16_t* starts;  // what the answer starts with
  const char16_t* ends;    // and ends with
  const char16_t* room;    // a text as wide as the room given
};

const MarkupCase MARKUP[] = {
    {"QuotedNameInABoldRun", u"<b>Delete 'averyveryverylongname.txt' now</b>", u"<b>Delete 'averyvery", u"' now</b>",
     u"Delete 'averyvery...' now"},
    {"OnlyTheFirstRunIsCut", u"<b>averyveryverylongwordnumberone</b><i>averyveryverylongwordnumbertwo</i>", u"<b>averyvery",
     u"...</b><i>averyveryverylongwordnumbertwo</i>", u"averyvery..."},
    {"BlankRunsArePassedOver", u"<p> \r\n </p><b>averyveryverylongwordnumberone</b>", u"<p> \r\n </p><b>averyvery",
     u"...</b>", u"averyvery..."},
    {"TextBeforeTheFirstTagStays", u"averyveryverylongwordzero <b>averyveryverylongwordnumberone</b>",
     u"averyveryverylongwordzero <b>averyvery", u"...</b>", u"averyvery..."},
};

// Inherits the font set-up from CutText and adds only the parameter. The suite is separate, so the
// font is created and deleted again for it.
class CutTextMarkup : public CutText, public testing::WithParamInterface<MarkupCase> {};

TEST_P(CutTextMarkup, OnlyTheFirstTextRunIsFitted) {
  const FXWString text(GetParam().text);
  FXint w = width(FXWString(GetParam().room));
  const FXWString answer = fit(text, w, nullptr, true);
  EXPECT_TRUE(answer.startsWith(FXWString(GetParam().starts))) << answer.toUTF8();
  EXPECT_TRUE(answer.endsWith(FXWString(GetParam().ends))) << answer.toUTF8();
  // The two checks above could also pass on the uncut text in part, so the length shows that
  // something was really removed.
  EXPECT_LT(answer.length(), text.length());
}

INSTANTIATE_TEST_SUITE_P(Cases, CutTextMarkup, testing::ValuesIn(MARKUP),
                         [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST_F(CutText, MarkupWithoutUsableTagsIsPlainText) {
  const FXWString texts[] = {FXWString(u"Start averyveryverylongwordwithouttags"),
                             FXWString(u"Start > averyveryverylongwordwithouttags <b>")};
  // One text has no tag at all; the other has a '>' before its only '<' and no text after the tag.
  // Both must match the call without markup, in answer and in width.
  for (const FXWString& text : texts) {
    const FXint available = width(FXWString(u"Start averyvery"));
    FXint w = available, plainWidth = available;
    EXPECT_EQ(fit(text, w, nullptr, true), fit(text, plainWidth)) << text.toUTF8();
    EXPECT_EQ(w, plainWidth);
  }
  // Only tags: nothing to fit.
  const FXWString tags(u"<b> </b>");
  FXint w = 5;
  // The only run is a blank, which is passed over, so the tags come back whole and the room of 5
  // becomes a width of 0.
  EXPECT_EQ(fit(tags, w, nullptr, true), tags);
  EXPECT_EQ(w, 0);
}

TEST(LongestWord, FirstOfTheLongestRunsBetweenBlanks) {
  // In "ab abc abd" two words have three letters and the first wins. Leading, doubled or lone
  // blanks only make empty runs, which never beat a word.
  const struct {
    const char16_t* text;
    const char16_t* word;
  } cases[] = {
      {u"ab abc abd", u"abc"}, {u"", u""},          {u"single", u"single"},
      {u"a  bc", u"bc"},       {u" leading", u"leading"}, {u"   ", u""},
  };
  for (const auto& c : cases) EXPECT_EQ(longestWord(FXWString(c.text)), FXWString(c.word)) << FXWString(c.text).toUTF8();
}

// Holds only while no earlier test in the same program leaves a hook installed.
TEST(GlobalTextHook, NoneAtStart) { EXPECT_EQ(getGlobalTextHook(), nullptr); }

}  // namespace
