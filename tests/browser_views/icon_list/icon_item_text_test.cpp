/*
 * Checks how the text of a cell is broken into lines, cut with an ellipsis, measured and drawn.
 * Most tests use made-up metrics with fixed glyph widths, so the expected breaks can be worked out
 * by hand; those on repeated layouts and progress cells measure with the app's font. A layout
 * stores its lines as offsets into the text together with the number of the truncated line, and a
 * helper turns the offsets back into strings. Drawing works from a stored layout, so that test
 * lays the text out first and then reads the calls a recording device context has kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser_views/icon_list/FXKIconItemText.h"
#include "browser_views/icon_list/ViewStyle.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/recording_dc.h"

namespace {

using vfx::FXWString;

// Letters 10 pixels wide, "W" 20, "i" 4, a space 5, combining marks 0;
// lines 12 high. "..." is 30 wide.
class FakeMetrics : public FXKCellMetrics {
public:
  // Mutable because textWidth is const. The two counters let a test limit how much measuring a
  // layout does.
  mutable long calls = 0;
  mutable long unitsMeasured = 0;
  FXint textWidth(const char16_t* units, FXint count) const override {
    ++calls;
    unitsMeasured += count;
    FXint w = 0;
    for (FXint i = 0; i < count; ++i) {
      const char16_t c = units[i];
      // Widths go by UTF-16 unit, so a surrogate pair counts 10 for each half, 20 in all, while a
      // base letter with a combining mark stays at 10.
      w += c == u'W' ? 20 : c == u'i' ? 4 : c == u' ' ? 5 : (c >= 0x300 && c < 0x370) ? 0 : 10;
    }
    return w;
  }
  FXint lineHeight() const override { return 12; }
  FXint ascent() const override { return 10; }
};

// Line offsets count UTF-16 units and `end` lies one past the last unit, hence the conversion
// before cutting and the length of end - start.
std::vector<std::u16string> linesOf(const FXKIconItemTextSimple& text) {
  std::vector<std::u16string> out;
  const std::u16string all = text.getText().toU16String();
  for (const auto& line : text.getLines()) out.push_back(all.substr(line.start, line.end - line.start));
  return out;
}

struct LayoutCase {
  const char* name;
  const char16_t* text;
  FXint width;
  FXint maxLines;
  bool single;
  std::vector<std::u16string> firstLines;  // the lines that are shown
  FXint truncatedLine;                     // -1: not truncated
  FXint widest;                            // -1: not checked
};

class SimpleTextLayout : public testing::Test {
protected:
  void SetUp() override { velmora_test::app(); }
};

TEST_F(SimpleTextLayout, LinesBreakAndEndInAnEllipsis) {
  // In "single cut" the ellipsis takes 30 of the 100, leaving 70: "alpha b" is 65, one more letter
  // would make 75, and the widest line is 65 + 30 = 95. Text that would fill the room exactly is
  // also cut: "Wonde" is 60 wide, so at width 60 the line ends after "Wond".
  const LayoutCase cases[] = {
      {"fits", u"alpha beta", 200, 2, false, {u"alpha beta"}, -1, 95},
      {"two lines", u"alpha beta gamma", 100, 2, false, {u"alpha beta", u"gamma"}, -1, 95},
      {"third line left over", u"alpha beta gamma delta", 100, 2, false, {u"alpha beta", u"gamma"}, 1, 95},
      {"word split", u"Wonderfulness", 60, 2, false, {u"Wond", u"er"}, 1, 50},
      {"single cut", u"alpha beta gamma", 100, 1, true, {u"alpha b"}, 0, 95},
      {"single fits", u"alpha", 100, 1, true, {u"alpha"}, -1, 50},
      {"line feed", u"one\ntwo", 200, 2, false, {u"one", u"two"}, -1, 30},
      {"line feed in a single line", u"one\ntwo", 200, 1, true, {u"one"}, 0, 60},
      {"narrower than a glyph", u"abc", 3, 2, false, {u"a", u"b"}, 1, -1},
      {"width 0, single", u"abc", 0, 1, true, {u"a"}, 0, -1},
      {"negative width", u"abc", -5, 2, false, {u"a", u"b"}, 1, -1},
      {"no lines asked", u"alpha", 100, 0, false, {u"alpha"}, -1, 50},
      {"marks stay with their base", u"e\u0301e\u0301e\u0301", 15, 2, false, {u"e\u0301", u"e\u0301"}, 1, -1},
      {"surrogate pair", u"\U0001F600\U0001F600", 15, 1, true, {u"\U0001F600"}, 0, -1},
      {"empty", u"", 100, 2, false, {}, -1, 0},
  };
  const FakeMetrics metrics;
  for (const LayoutCase& c : cases) {
    FXKIconItemTextSimple text;
    text.setText(FXWString(c.text));
    const FXint widest = text.layout(metrics, c.width, c.maxLines, c.single);
    std::vector<std::u16string> lines = linesOf(text);
    // At least one line is shown even when 0 are asked for. Lines past the shown ones stay in the
    // layout, so they are dropped here before the comparison.
    const std::size_t shown = std::max<FXint>(1, c.maxLines);
    if (lines.size() > shown) lines.resize(shown);
    EXPECT_EQ(lines, c.firstLines) << c.name;
    EXPECT_EQ(text.getTruncatedLine(), c.truncatedLine) << c.name;
    // The flag and the line number must agree: the flag is set exactly when a truncated line is
    // given.
    EXPECT_EQ((text.getFlags() & FXKIconItemTextSimple::TRUNCATED) != 0, c.truncatedLine >= 0) << c.name;
    if (c.widest >= 0) EXPECT_EQ(widest, c.widest) << c.name;
  }
}

// After the shown lines the walk goes on, so an expanded item can show the
// whole text; every line holds at least one character, so the walk ends.
TEST_F(SimpleTextLayout, TheRestFollowsTheShownLines) {
  const FakeMetrics metrics;
  FXKIconItemTextSimple text;
  text.setText(FXWString(u"alpha beta gamma delta"));
  text.layout(metrics, 100, 2, false);
  EXPECT_EQ(linesOf(text), (std::vector<std::u16string>{u"alpha beta", u"gamma", u"delta"}));

  text.setText(FXWString(u"abcdef"));
  text.layout(metrics, 1, 2, false);
  // No letter fits into a width of 1, yet each line takes one, so six letters make six lines.
  EXPECT_EQ(text.getLineCount(), 6);
}

TEST_F(SimpleTextLayout, HugeTextsAreMeasuredByHalving) {
  const FakeMetrics metrics;
  FXKIconItemTextSimple text;
  text.setText(FXWString(std::u16string(100000, u'a')));
  text.layout(metrics, 100, 1, true);
  ASSERT_EQ(text.getLineCount(), 1);
  // The ellipsis leaves 70 of the 100 pixels. Six letters take 60, and a seventh would fill the 70
  // exactly, so the line ends at 6.
  EXPECT_EQ(text.getLines()[0].end, 6);
  // Halving 100000 units down to one takes about 17 steps, so 100 calls leave room for several
  // searches but not for a walk letter by letter.
  EXPECT_LT(metrics.calls, 100);
  EXPECT_LT(metrics.unitsMeasured, 100000L * 25);
}

TEST_F(SimpleTextLayout, TheLineBreakerKeepsSpacesOutOfTheWidth) {
  const FakeMetrics metrics;
  // `end` is where the next line starts, so it counts the space or line feed at the break. At
  // width 94 "alpha beta" with its 95 no longer fits and the break falls back to 6. A first word
  // that is too wide is returned whole; cutting it inside is left to the layout.
  struct Case {
    const char16_t* text;
    FXint start, width, end;
  } cases[] = {
      {u"alpha beta gamma", 0, 100, 11},  // "alpha beta " is 100 with its space, 95 without
      {u"alpha beta gamma", 0, 94, 6},
      {u"alpha beta gamma", 0, 10, 6},    // never a break at the start
      {u"alpha beta gamma", 11, 100, 16},
      {u"ab\ncd", 0, 100, 3},             // after the line feed
      {u"alpha\nb", 0, 20, 6},            // the text before the feed is one segment
      {u"", 0, 100, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FXKIconItemTextSimple::breakLine(FXWString(c.text), c.start, c.width, metrics), c.end)
        << std::string(FXWString(c.text).toUTF8()) << " " << c.width;
}

TEST_F(SimpleTextLayout, TheSameLayoutAgainIsNotRedone) {
  auto& app = velmora_test::app();
  FX::FXFont* font = app.getNormalFont();
  // The font needs its server-side resource before it can be measured, and id() is 0 until
  // create() has made it.
  if (!font->id()) font->create();
  FXKIconItemTextSimple text;
  text.setText(FXWString(u"alpha beta"));
  text.layout(font, 100, 2, false);
  text.layout(font, 100, 2, false);
  // Same text, font, width and line limits: the second call reuses the first result and the count
  // stays at 1.
  EXPECT_EQ(text.getLayoutCount(), 1u);
  text.layout(font, 90, 2, false);
  EXPECT_EQ(text.getLayoutCount(), 2u);
  text.setText(FXWString(u"alpha"));
  text.layout(font, 90, 2, false);
  // The width is the same as before, so it is the new text that makes the stored layout invalid.
  EXPECT_EQ(text.getLayoutCount(), 3u);
}

// The ellipsis follows the cut text at once; without `plain` the rest of
// the rectangle gets the background.
TEST_F(SimpleTextLayout, DrawingPutsTheEllipsisRightAfterTheText) {
  const FakeMetrics metrics;
  FXKIconItemTextSimple text;
  text.setText(FXWString(u"alpha beta gamma"));
  text.layout(metrics, 100, 1, true);
  vfx_test::RecordingDC dc;
  text.draw(dc, metrics, vfx::FXRect32(10, 20, 100, 12), false, false, true, VIEW_DETAILS);
  std::vector<vfx_test::RecordingDC::Call> texts;
  bool underline = false;
  for (const auto& call : dc.calls) {
    if (call.op == "drawText") texts.push_back(call);
    // The underline lies one pixel below the baseline, at 20 + 10 + 1 = 31, and runs under text
    // and ellipsis together: 65 + 30 = 95.
    if (call.op == "fillRectangle" && call.h == 1 && call.y == 20 + 10 + 1 && call.w == 95) underline = true;
  }
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "alpha b");
  EXPECT_EQ(texts[0].x, 10);
  // Text is drawn from its baseline: the top of the rectangle, 20, plus the ascent of 10.
  EXPECT_EQ(texts[0].y, 30);
  EXPECT_EQ(texts[1].text, "...");
  // The left edge at 10 plus the 65 pixels of "alpha b" gives 75, with no gap before the dots.
  EXPECT_EQ(texts[1].x, 75);
  EXPECT_TRUE(underline);
}

TEST_F(SimpleTextLayout, ProgressCellsKeepRoomForTheirMark) {
  auto& app = velmora_test::app();
  FX::FXFont* font = app.getNormalFont();
  if (!font->id()) font->create();
  FXKIconItemProgress progress;
  FXKIconItemTextSimple simple;
  progress.setText(FXWString(u"copying"));
  simple.setText(FXWString(u"copying"));
  // Both cells hold the same text, so the difference of 20 is the room for the mark alone. The
  // check below rules out a font that measures nothing.
  EXPECT_EQ(progress.getWidth(font), simple.getWidth(font) + 20);
  EXPECT_GT(simple.getWidth(font), 0);
  EXPECT_FALSE(progress.isRichText());
}

}  // namespace
