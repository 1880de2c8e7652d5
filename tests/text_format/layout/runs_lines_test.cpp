// Runs and line breaking over the fake fonts: every unit 7 pixels wide (8
// in bold), lines 15 high with an ascent of 12.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/parsed_layout.h"

using text_test::ParsedLayoutTest;

namespace {

// Lays out short markup strings and compares the resulting runs and lines with pixel positions
// worked out by hand. A test normally parses and lays out in one step through the fixture, then
// reads back run records, run positions and line bottoms. These are returned as copies, so values
// read earlier stay as they were when the same text is laid out again at another width. Two tests
// skip that step, because they ask for the height or the fonts without a prior layout.
struct RunView {
  int start, end, flags, advance, visible, x;
};

class RunsLines : public ParsedLayoutTest {
protected:
  void laidOut(const char16_t* markup, int width) {
    parse(markup);
    layout.layout(width, 0, true);
  }
  // A wrong index makes at() throw, so the test fails instead of reading past the runs.
  RunView run(int i) const {
    const TextRun& r = layout.getRuns().at(static_cast<std::size_t>(i));
    return RunView{r.start, r.end, r.flags, r.advance, r.visibleWidth, r.x};
  }
  std::vector<int> bottoms() const {
    std::vector<int> out;
    for (const TextLine& line : layout.getLines()) out.push_back(line.bottom);
    return out;
  }
  std::vector<int> xs() const {
    std::vector<int> out;
    for (const TextRun& r : layout.getRuns()) out.push_back(r.x);
    return out;
  }
};

TEST_F(RunsLines, HelloWorldRunsAndLines) {
  laidOut(u"Hello world", 100);
  ASSERT_EQ(layout.getRuns().size(), 2u);
  const RunView hello = run(0), world = run(1);
  EXPECT_EQ(hello.start, 0);
  EXPECT_EQ(hello.end, 6);
  EXPECT_EQ(hello.flags, RUN_BLANK);
  // "Hello " is 6 x 7 = 42 with its trailing blank, which the visible width leaves out: 35.
  EXPECT_EQ(hello.advance, 42);
  EXPECT_EQ(hello.visible, 35);
  EXPECT_EQ(world.start, 6);
  EXPECT_EQ(world.end, 11);
  EXPECT_EQ(world.advance, 35);
  EXPECT_EQ(world.visible, 35);
  EXPECT_EQ(bottoms(), (std::vector<int>{15}));
  EXPECT_EQ(layout.getExtentWidth(), 77);
  EXPECT_EQ(layout.getExtentHeight(), 15);
  EXPECT_EQ(layout.getRootBox().w, 79);

  // "world" would end at 42 + 35 = 77, past 60, so it moves to a second line. The extent is then
  // the widest visible line, 35, not the advance of 42.
  layout.layout(60, 0, false);
  EXPECT_EQ(bottoms(), (std::vector<int>{15, 30}));
  EXPECT_EQ(xs(), (std::vector<int>{0, 0}));
  EXPECT_EQ(layout.getExtentWidth(), 35);
  EXPECT_EQ(layout.getExtentHeight(), 30);
  EXPECT_EQ(layout.getRootBox().w, 37);
  EXPECT_EQ(layout.getHeight(), 30);
}

TEST_F(RunsLines, TabsLineFeedsAndBoundaries) {
  laidOut(u"<tabpoint value=8>a\tb", 200);
  ASSERT_EQ(layout.getRuns().size(), 2u);
  EXPECT_EQ(run(1).flags & RUN_AFTER_TAB, RUN_AFTER_TAB);
  // The tab stop is 8 units of 7, so "b" starts at 56 although "a" ends at 7.
  EXPECT_EQ(run(1).x, 56);

  laidOut(u"a\n\nb", 200);
  ASSERT_EQ(layout.getRuns().size(), 3u);
  EXPECT_EQ(run(0).flags & RUN_LINE_FEED, RUN_LINE_FEED);
  // The second line feed gets a run without characters, which still takes a full line of 15.
  EXPECT_EQ(run(1).start, run(1).end);
  EXPECT_EQ(run(1).flags & RUN_LINE_FEED, RUN_LINE_FEED);
  EXPECT_EQ(bottoms(), (std::vector<int>{15, 30, 45}));

  laidOut(u"x\u2028", 200);
  ASSERT_EQ(layout.getRuns().size(), 1u);
  EXPECT_EQ(run(0).start, 0);
  EXPECT_EQ(run(0).end, 1);
}

TEST_F(RunsLines, AlignmentOfALine) {
  struct Case {
    const char16_t* markup;
    int width;
    std::vector<int> xs;
  };
  // The gap of 5 is split as 2 and 3, putting "b" at 14 + 2 = 16 and "c" at 28 + 5 = 33. A gap of
  // 6 is left unspread. Centring halves 40 - 35 down to 2.
  const Case cases[] = {
      // "a b c " is 35 wide visible: gap 5 at 40, 6 at 41; two blanks.
      {u"<justify>a b c dddddd", 40, {0, 16, 33, 0}},
      {u"<justify>a b c dddddd", 41, {0, 14, 28, 0}},
      {u"<center>abcde", 40, {2}},
      {u"<right>abcde", 40, {5}},
  };
  for (const Case& c : cases) {
    laidOut(c.markup, c.width);
    EXPECT_EQ(xs(), c.xs) << text_test::spelled(c.markup);
  }
}

TEST_F(RunsLines, NowrapMovesDownWhole) {
  laidOut(u"aa <nobr>bb cc</nobr>", 45);
  // "aa " 21, then the nowrap stretch "bb cc" (to 49) does not fit beside it.
  ASSERT_EQ(layout.getRuns().size(), 3u);
  // "bb " alone would end at 42 and fit in 45; it goes down because "cc" may not be parted from
  // it.
  EXPECT_EQ(bottoms(), (std::vector<int>{15, 30}));
  EXPECT_EQ(xs(), (std::vector<int>{0, 0, 21}));
}

TEST_F(RunsLines, Indents) {
  laidOut(u"<indent value=10px>ab", 100);
  EXPECT_EQ(run(0).x, 10);
  // Without "px" the value counts units: 2 x 7 = 14.
  laidOut(u"<indent value=2>ab", 100);
  EXPECT_EQ(run(0).x, 14);
}

TEST_F(RunsLines, HeightBeforeAnyLayout) {
  parse(u"a\nb\nc");
  // No layout call comes first, so the height of three lines has to be found on request.
  EXPECT_EQ(layout.getHeight(), 45);
}

TEST_F(RunsLines, BoldChangeInsideAWordMeasuresTwoFonts) {
  laidOut(u"a<b>b</b>", 100);
  ASSERT_EQ(layout.getRuns().size(), 1u);
  EXPECT_EQ(run(0).advance, 7 + 8);
  EXPECT_EQ(layout.measureText(0, 2), 15);
}

// The layout asks the application for fonts 1 to 3 only when a run needs
// one: each style still gets its own stock font.
TEST_F(RunsLines, EachStyleGetsItsStockFont) {
  // Where bold is combined with light or italic, the other style decides the font.
  const struct {
    FXuint flags;
    int font;
  } cases[] = {{0, 0}, {TEXT_BOLD, 1}, {TEXT_LIGHT, 2}, {TEXT_ITALIC, 3}, {TEXT_BOLD | TEXT_LIGHT, 2},
               {TEXT_BOLD | TEXT_ITALIC, 3}};
  text_test::TextTestApp& app = text_test::headless();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    TextState state;
    state.flags = c.flags;
    EXPECT_EQ(layout.getFont(state), app.fonts[c.font].get());
    EXPECT_EQ(layout.getLayoutFont(c.font), app.fonts[c.font].get());
  }
}

TEST_F(RunsLines, PositionPoints) {
  laidOut(u"Hello world", 60);
  int x = -1, y = -1;
  // Position 7 is inside "world", but the answer is a corner of its whole run: 0 gives the left
  // top, 3 the right bottom.
  ASSERT_TRUE(layout.positionPoint(7, x, y, 0));
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 15);
  ASSERT_TRUE(layout.positionPoint(7, x, y, 3));
  EXPECT_EQ(x, 35);
  EXPECT_EQ(y, 30);
  // The very end of the text and past it answer the last run.
  ASSERT_TRUE(layout.positionPoint(11, x, y, 2));
  EXPECT_EQ(y, 30);
  ASSERT_TRUE(layout.positionPoint(1000, x, y, 2));
  EXPECT_EQ(y, 30);
  laidOut(u"", 60);
  EXPECT_FALSE(layout.positionPoint(0, x, y, 0));
}

TEST_F(RunsLines, UnboundedWidthKeepsLongLinesAndPlacesLeft) {
  std::u16string text;
  for (int i = 0; i < 1200; ++i) text += u"word ";
  text = u"<center>" + text;
  laidOut(text.c_str(), FXKTextLayout::kUnboundedWidth);
  EXPECT_EQ(layout.getLines().size(), 1u);
  EXPECT_EQ(layout.getRuns().front().x, 0);
  // Each "word " advances 35, so the last of 1200 starts at 1199 x 35; its visible part adds 28.
  EXPECT_EQ(layout.getRuns().back().x, 1199 * 35);
  EXPECT_EQ(layout.getExtentWidth(), 1199 * 35 + 28);
  EXPECT_LT(layout.getExtentWidth(), FXKTextLayout::kUnboundedWidth);
}

}  // namespace
