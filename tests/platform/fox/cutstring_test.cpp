/*
 * Checks how CutStringToWidth shortens text to a pixel width and reports back through its in-out
 * width and its optional cut flag. The fixture fetches the application's normal stock font before
 * each test, and its width() measures with that same font, so expected widths are computed rather
 * than written as fixed pixel counts. The tests go from text that fits, through cuts by character
 * and by word, to widths too small for the ellipsis, a font not yet created, several lines and
 * surrogate pairs.
 */
#include <gtest/gtest.h>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXWString;
using vfx_test::app;

class CutString : public testing::Test {
protected:
  void SetUp() override {
    font = app().getStockFont(vfx::FXApp::FONT_NORMAL);
    // A fatal failure here keeps googletest from running the test body, so the tests can use font
    // without checking it.
    ASSERT_NE(font, nullptr);
  }
  FXint width(const FXWString& text) { return vfx::fxtextwidth(font, text); }
  FX::FXFont* font = nullptr;
};

TEST_F(CutString, TextThatFitsComesBackWhole) {
  const FXWString text(u"Boot from the network");
  FXint w = width(text) + 5;
  // Starts as the opposite of the expected answer, so the check fails if the call leaves the flag
  // alone. The 5 spare pixels in w likewise show that the width is written back.
  bool cut = true;
  EXPECT_EQ(vfx::CutStringToWidth(text, font, w, vfx::CUTSTRING_CHARS, &cut), text);
  EXPECT_FALSE(cut);
  EXPECT_EQ(w, width(text));
}

TEST_F(CutString, WideLinesEndInAnEllipsisWithinTheWidth) {
  const FXWString text(u"Start the installed operating system");
  for (FXint available : {width(text) - 1, width(text) / 2, width(FXWString(u"St...")), width(FXWString(u"...")) + 1}) {
    for (FXuint options : {FXuint(vfx::CUTSTRING_CHARS), FXuint(vfx::CUTSTRING_WORDS)}) {
      FXint w = available;
      bool cut = false;
      const FXWString result = vfx::CutStringToWidth(text, font, w, options, &cut);
      EXPECT_TRUE(cut) << available;
      EXPECT_TRUE(result.endsWith(FXWString(u"..."))) << result.toUTF8();
      EXPECT_LE(w, available) << result.toUTF8();
      EXPECT_EQ(w, width(result));
      // What is kept is the start of the text.
      const FXWString kept(result.tempSubString(0, result.length() - 3));
      EXPECT_TRUE(text.startsWith(kept)) << result.toUTF8();
      // Text kept without a blank is not checked, because the cut may then lie inside the first
      // word.
      if (options == vfx::CUTSTRING_WORDS && kept.indexOf(u' ') >= 0) {
        // Cut after a whole word: the next character of the text is a blank.
        EXPECT_EQ(text.charAt(kept.length()), u' ') << result.toUTF8();
      }
    }
  }
}

TEST_F(CutString, NoRoomEvenForTheEllipsis) {
  for (FXint available : {0, -5, width(FXWString(u"...")) - 1}) {
    FXint w = available;
    bool cut = false;
    EXPECT_TRUE(vfx::CutStringToWidth(FXWString(u"Power off"), font, w, vfx::CUTSTRING_CHARS, &cut).isEmpty());
    EXPECT_TRUE(cut);
    EXPECT_EQ(w, 0);
  }
  FXint w = 0;
  EXPECT_TRUE(vfx::CutStringToWidth(FXWString(), font, w).isEmpty());
}

TEST_F(CutString, AFontNotYetOnTheDisplayIsCreatedToMeasure) {
  // FOX itself would end the program when measuring it.
  FX::FXFont fresh(&app(), "helvetica", 12);
  ASSERT_EQ(fresh.id(), FX::FXID(0));
  const FXWString text(u"Kernel command line");
  FXint w = 10000;
  EXPECT_EQ(vfx::CutStringToWidth(text, &fresh, w), text);
  EXPECT_NE(fresh.id(), FX::FXID(0));
  EXPECT_EQ(w, vfx::fxtextwidth(&fresh, text));
  EXPECT_GT(w, 0);
  // With a null font nothing can be measured: the text comes back whole, the flag is cleared and w
  // drops from 50 to 0.
  w = 50;
  bool cut = true;
  EXPECT_EQ(vfx::CutStringToWidth(text, nullptr, w, vfx::CUTSTRING_CHARS, &cut), text);
  EXPECT_FALSE(cut);
  EXPECT_EQ(w, 0);
}

TEST_F(CutString, EachLineIsCutOnItsOwn) {
  const FXWString shortLine(u"OK");
  const FXWString longLine(u"A much longer second line of help text");
  // The width of "OK" pays for the ellipsis, so the long line can keep at least "A much" while
  // both short lines stay whole.
  FXint available = width(shortLine) + width(FXWString(u"A much")) ;
  const FXWString text = FXWString(shortLine + u"\n" + longLine + u"\n" + shortLine);
  FXint w = available;
  bool cut = false;
  const FXWString result = vfx::CutStringToWidth(text, font, w, vfx::CUTSTRING_CHARS, &cut);
  EXPECT_TRUE(cut);
  EXPECT_TRUE(result.startsWith(FXWString(u"OK\nA much")));
  EXPECT_TRUE(result.endsWith(FXWString(u"...\nOK")));
  EXPECT_LE(w, available);
}

TEST_F(CutString, CharactersAreNeverSplit) {
  // Surrogate pairs and combining accents stay whole at every width.
  const FXWString text(u"\U0001F600\U0001F600e\u0301e\u0301e\u0301\U00010348\U00010348");
  for (FXint available = 0; available <= width(text); ++available) {
    FXint w = available;
    const FXWString result = vfx::CutStringToWidth(text, font, w);
    const FXWString kept = result.endsWith(FXWString(u"...")) ? FXWString(result.tempSubString(0, result.length() - 3))
                                                              : result;
    ASSERT_TRUE(text.startsWith(kept));
    if (!kept.isEmpty()) {
      const char16_t last = kept.charAt(kept.length() - 1);
      // A lead surrogate at the end would mean that its trail half was cut away.
      EXPECT_FALSE(U16_IS_LEAD(last)) << available;
      if (kept.length() < text.length()) {
        // If the first dropped unit were U+0301, the accent would have been parted from its "e".
        EXPECT_NE(text.charAt(kept.length()), 0x0301) << available;
      }
    }
  }
}

}  // namespace
