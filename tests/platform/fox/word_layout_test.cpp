// The word layout: lines broken where Unicode allows, at line feeds always,
// a long word on a line of its own, and drawing that stops at the bottom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fox/FXWordLayout.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXWString;
using vfx::FXWordLayout;
using vfx_test::app;

// The font is the application's stock font, so the fixture only borrows it and has no teardown.
// Expected widths are measured with that same font, which keeps the tests independent of its real
// size.
class WordLayout : public testing::Test {
protected:
  void SetUp() override {
    font = app().getStockFont(vfx::FXApp::FONT_NORMAL);
    ASSERT_NE(font, nullptr);
    // Created first, since the tests measure text with it.
    font->create();
  }
  std::vector<std::string> lines(const FXWordLayout& layout) const {
    std::vector<std::string> out;
    for (FXint i = 0; i < layout.getLineCount(); ++i) out.push_back(layout.getLine(i).toUTF8());
    return out;
  }
  FXint width(const char* text) const { return vfx::fxtextwidth(font, FXWString(text)); }
  FX::FXFont* font = nullptr;
};

TEST_F(WordLayout, BreaksBetweenWordsForTheWidth) {
  // The first case gives exactly the width of the text, which must still fit on one line. With the
  // width of "There are no items", the word "to" no longer fits and starts the next line, and the
  // space at the break belongs to neither line.
  struct Case {
    const char* text;
    const char* widthOf;   // the layout width is this text's width
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"There are no items to show in this view.", "There are no items to show in this view.",
       {"There are no items to show in this view."}},
      {"There are no items to show in this view.", "There are no items", {"There are no items", "to show in this", "view."}},
      {"one\ntwo three", "one two three", {"one", "two three"}},
      {"first\n\nthird", "first", {"first", "", "third"}},
      {"Supercalifragilistic x", "Super", {"Supercalifragilistic", "x"}},
      {"", "x", {""}},
  };
  for (const Case& c : cases) {
    FXWordLayout layout(font, FXWString(c.text));
    // "Supercalifragilistic" is wider than "Super" but has no place to break, so it stays whole
    // and sticks out. An empty text still gives one empty line.
    layout.layout(width(c.widthOf));
    EXPECT_EQ(lines(layout), c.lines) << c.text;
    EXPECT_EQ(layout.getHeight(), layout.getLineCount() * font->getFontHeight());
  }
}

TEST_F(WordLayout, EveryLineFitsUnlessItIsOneWord) {
  FXWordLayout layout(font, FXWString(u"Il n\u2019y a aucun \u00e9l\u00e9ment \u00e0 afficher dans cette vue."));
  // Wide enough for each single word of the sentence, so no line has an excuse to be wider.
  const FXint w = width("aucun \u00e9l\u00e9ment");
  layout.layout(w);
  ASSERT_GT(layout.getLineCount(), 2);
  for (FXint i = 0; i < layout.getLineCount(); ++i) EXPECT_LE(vfx::fxtextwidth(font, layout.getLine(i)), w);
  EXPECT_LE(layout.getWidth(), w);
  EXPECT_EQ(layout.getLayoutWidth(), w);
}

TEST_F(WordLayout, ATextChangeWaitsForTheNextLayout) {
  FXWordLayout layout(font, FXWString("a b"));
  layout.layout(1000);
  EXPECT_EQ(layout.getLineCount(), 1);
  layout.setText(FXWString("c"));
  // The old lines go at once with the old text; until layout() runs again there are none, the
  // width is -1, and a line number out of range gives an empty text.
  EXPECT_EQ(layout.getLineCount(), 0);
  EXPECT_EQ(layout.getLayoutWidth(), -1);
  EXPECT_EQ(layout.getLine(0).toUTF8(), "");
  EXPECT_EQ(layout.getLine(-1).toUTF8(), "");
}

TEST(WordLayoutWithoutFont, KeepsEachParagraphWholeAndHasNoHeight) {
  FXWordLayout layout(nullptr, FXWString("a long text\nsecond"));
  // With no font nothing can be measured, so even a width of 1 breaks only at the line feed.
  layout.layout(1);
  EXPECT_EQ(layout.getLineCount(), 2);
  EXPECT_EQ(layout.getHeight(), 0);
  EXPECT_EQ(layout.getWidth(), 0);
}

}  // namespace
