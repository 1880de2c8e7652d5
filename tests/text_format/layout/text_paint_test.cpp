// Painting over the recording DC: what is drawn where, in which colours and
// with which raster function.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/parsed_layout.h"
#include "tests/text_format/kit/recording_dc.h"

using text_test::DrawCall;
using text_test::ParsedLayoutTest;
using text_test::RecordingDC;

namespace {

// Paints laid-out markup into a device context that records its drawing calls, then checks the
// position, colour and raster function of those records. Markup has to be laid out before it is
// painted, and selection, hover and focus are set on the layout between the two steps. The record
// is emptied before each paint through the fixture, so a query sees the latest paint alone. The
// scrolling test at the end builds its own layout and uses a new recorder for each query.
class TextPaint : public ParsedLayoutTest {
protected:
  TextPaint() : dc(&text_test::headless()) {}

  void laidOut(const std::u16string& markup, int width) {
    parse(markup.c_str());
    layout.layout(width, 0, true);
  }
  // The default area is larger than the small documents used here; tests about clipping or the
  // ellipsis pass their own.
  void paintAll(bool transparent = true, FXuint mode = 0, TextRect area = TextRect{0, 0, 1000, 1000}) {
    dc.calls.clear();
    layout.paint(dc, area, transparent, mode);
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& call : dc.only("drawText")) out.push_back(call.text);
    return out;
  }

  RecordingDC dc;
};

TEST_F(TextPaint, PlainTextOnItsBaseline) {
  laidOut(u"ab", 100);
  paintAll();
  const std::vector<DrawCall> drawn = dc.only("drawText");
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].x, 0);
  // Text is placed by its baseline, so y is the line's top of 0 plus the ascent of 12.
  EXPECT_EQ(drawn[0].y, 12);
  EXPECT_EQ(drawn[0].text, "ab");
  EXPECT_EQ(drawn[0].fg, text_test::kWindowTextColour);
  // Transparent: nothing behind the text.
  EXPECT_TRUE(dc.only("fillRectangle").empty());
}

TEST_F(TextPaint, FontChangesSplitARun) {
  laidOut(u"a<b>b</b>", 100);
  paintAll();
  const std::vector<DrawCall> drawn = dc.only("drawText");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].text, "a");
  EXPECT_EQ(drawn[1].text, "b");
  // Layout keeps this word as one run, so it is painting that splits it where the font changes;
  // "b" follows the 7 pixels of "a".
  EXPECT_EQ(drawn[1].x, 7);
}

TEST_F(TextPaint, UnderlineUnderTheBaseline) {
  laidOut(u"<u>ab</u>", 100);
  paintAll();
  const std::vector<DrawCall> lines = dc.only("drawLine");
  ASSERT_EQ(lines.size(), 1u);
  // One pixel below the baseline of 12, and as wide as the two units, 14.
  EXPECT_EQ(lines[0].y, 13);
  EXPECT_EQ(lines[0].x, 0);
  EXPECT_EQ(lines[0].w, 14);
}

TEST_F(TextPaint, LinkDecoration) {
  struct Case {
    const char16_t* markup;
    bool underlined;
  };
  const Case cases[] = {
      {u"<a href=x>ab</a>", true},
      {u"<a href=x style=flat>ab</a>", false},
      {u"<a href=x format=flatex>ab</a>", false},
  };
  for (const Case& c : cases) {
    laidOut(c.markup, 100);
    paintAll();
    EXPECT_EQ(!dc.only("drawLine").empty(), c.underlined) << text_test::spelled(c.markup);
  }
  // A flatex link is underlined while the pointer is over its style run.
  laidOut(u"<a href=x format=flatex>ab</a>", 100);
  // The same markup drew no line in the loop above, so the hover alone accounts for the one
  // expected here.
  layout.setHoveredId(0);
  paintAll();
  EXPECT_EQ(dc.only("drawLine").size(), 1u);
}

TEST_F(TextPaint, TheFocusedLinkIsRedWithDottedPoints) {
  laidOut(u"<a href=x>ab</a>", 100);
  ASSERT_GE(layout.getLinks().size(), 2u);
  // The focus entry points into the layout's own list, so it is taken after parsing. The cast is
  // needed because that list is handed out as const.
  layout.setFocusEntry(const_cast<LinkEntry*>(&layout.getLinks()[1]));
  paintAll();
  const std::vector<DrawCall> drawn = dc.only("drawText");
  ASSERT_EQ(drawn.size(), 1u);
  // Red sits in the lowest byte of a colour, so this is opaque red.
  EXPECT_EQ(drawn[0].fg, 0xff0000ffu);
  const std::vector<DrawCall> points = dc.only("drawPoint");
  // Every second pixel along the 14-pixel text, from 1 to 13, makes seven points, just below the
  // line's 15 pixels.
  ASSERT_EQ(points.size(), 7u);
  for (std::size_t i = 0; i < points.size(); ++i) {
    EXPECT_EQ(points[i].x, static_cast<int>(1 + 2 * i));
    EXPECT_EQ(points[i].y, 15);
    EXPECT_EQ(points[i].function, FX::BLT_NOT_DST);
  }
  // Painting has to put the raster function back, or whatever is drawn next would be inverted too.
  EXPECT_EQ(dc.getFunction(), FX::BLT_SRC);
}

TEST_F(TextPaint, EllipsisOnTheLastLineThatFits) {
  laidOut(u"a<br/>b<br/>c<br/>d<br/>e", 100);
  ASSERT_EQ(layout.getLines().size(), 5u);
  // The third line ends at 45 and fits in 50, the fourth would end at 60. The dots replace the
  // third line's text and are drawn at 44, 2 below its baseline of 30 + 12.
  paintAll(true, FXKTextLayout::PaintEllipsis, TextRect{0, 0, 100, 50});
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "..."}));
  EXPECT_EQ(dc.only("drawText").back().y, 44);
}

TEST_F(TextPaint, SelectionInvertsItsPartOfEachLine) {
  laidOut(u"Hello world", 100);
  layout.setSelection(2, 8);
  paintAll();
  std::vector<DrawCall> fills = dc.only("fillRectangle");
  // The selection covers parts of two runs but gives a single fill per line: from 2 x 7 = 14 to 8
  // x 7 = 56. It inverts the pixels already there, so it depends on the text being drawn first.
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_EQ(fills[0].x, 14);
  EXPECT_EQ(fills[0].w, 42);
  EXPECT_EQ(fills[0].h, 15);
  EXPECT_EQ(fills[0].function, FX::BLT_NOT_DST);
  // To the end of a line: up to its visible end, without the blank.
  layout.layout(60, 0, false);
  layout.setSelection(2, 11);
  paintAll();
  fills = dc.only("fillRectangle");
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(fills[0].x, 14);
  // From 14 to the visible end at 35; the selected blank would have made it 28.
  EXPECT_EQ(fills[0].w, 21);
  EXPECT_EQ(fills[1].y, 15);
  EXPECT_EQ(fills[1].w, 35);
}

TEST_F(TextPaint, HiddenBoxesAndPlaceholdersPaintNothing) {
  laidOut(u"<table><tr><td visible=0>hidden</td><td colspan=2>shown</td></tr></table>", 300);
  paintAll();
  // The placeholder refers back to the spanning cell, so painting it as well would draw "shown"
  // twice.
  EXPECT_EQ(texts(), (std::vector<std::string>{"shown"}));
}

TEST_F(TextPaint, BackgroundsFillOnce) {
  laidOut(u"<table bgcolor=#ff0000><tr><td bgcolor=#00ff00>a</td></tr></table>", 300);
  paintAll(false);
  std::vector<DrawCall> fills = dc.only("fillRectangle");
  ASSERT_FALSE(fills.empty());
  // The device (800 x 600) is covered once: the document's background
  // beside the table, the table's colour around the cell, the cell's own.
  vfx::FXRegion32 covered;
  std::int64_t sum = 0;
  bool documentColour = false, cellColour = false;
  for (const DrawCall& fill : fills) {
    covered += fill.painted();
    sum += fill.painted().area();
    documentColour |= fill.fg == text_test::kWindowColour;
    cellColour |= fill.fg == 0xff00ff00u;
  }
  // The areas add up to the area of their union only if no two fills overlap; the next check shows
  // that the union leaves no gap.
  EXPECT_EQ(sum, covered.area());
  EXPECT_EQ(covered, vfx::FXRegion32(0, 0, 800, 600));
  EXPECT_TRUE(documentColour);
  EXPECT_TRUE(cellColour);
}

TEST_F(TextPaint, OnlyTheLinesInTheAreaAreDrawn) {
  std::u16string text;
  for (int i = 0; i < 10000; ++i) text += u"line<br/>";
  laidOut(text, 600);
  ASSERT_EQ(layout.getLines().size(), 10000u);
  dc.setOrigin(0, -75000);  // the device shows the area
  paintAll(true, 0, TextRect{0, 75000, 600, 400});
  const std::vector<DrawCall> drawn = dc.only("drawText");
  // 400 pixels hold 27 lines of 15 reaching into them.
  EXPECT_LE(drawn.size(), 28u);
  EXPECT_GE(drawn.size(), 26u);
  for (const DrawCall& call : drawn) {
    // The baselines may lie up to one line outside the area, which allows for lines cut by its
    // edges.
    EXPECT_GE(call.y, 75000 - 15);
    EXPECT_LE(call.y, 75400 + 15);
  }
}

}  // namespace

namespace {

class LayerPaint : public TextPaint {};

TEST_F(LayerPaint, ALayerIsPaintedOverTheTextBeneathIt) {
  laidOut(u"<layer bgcolor=#ff0000>over</layer>under", 300);
  paintAll(false);
  // The layer's own background colour is not filled, even though this paint is not transparent.
  for (const DrawCall& fill : dc.only("fillRectangle")) EXPECT_NE(fill.fg, 0xff0000ffu);
  // The layer comes first in the markup but is drawn last. Both words share a baseline, so the
  // layer takes no room in the text flow.
  EXPECT_EQ(texts(), (std::vector<std::string>{"under", "over"}));
  const std::vector<DrawCall> drawn = dc.only("drawText");
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].y, drawn[1].y);
}

}  // namespace

namespace {

TEST(ConstantBoxes, StayWhereTheyAreShownWhileTheDocumentScrolls) {
  FXKTextLayout layout(text_test::ownerWindow(), 0);
  // Long enough to scroll by 100 pixels.
  std::u16string markup = u"<p>top</p><table constant_y=true><tr><td>fixed</td></tr></table><p>below</p>";
  for (int i = 0; i < 30; ++i) markup += u"more<br/>";
  layout.setText(markup.c_str());
  layout.layout(200, 0, true);
  FX::FXRegion dirty;
  layout.getDirtyRegion(dirty);
  EXPECT_FALSE(dirty.empty()) << "the fixed box is repainted, not moved, when the view scrolls";
  // Adds the recorded origin to y, so a box drawn through a shifted origin is compared in document
  // coordinates. A word that was not drawn gives -1.
  const auto baselineOf = [&](const char* word) {
    text_test::RecordingDC dc(&text_test::headless());
    layout.paint(dc, TextRect{0, 0, 200, 400}, false, 0);
    for (const text_test::DrawCall& call : dc.only("drawText"))
      if (call.text.find(word) != std::string::npos) return call.y + call.oy;
    return -1;
  };
  const int fixed = baselineOf("fixed"), below = baselineOf("below");
  ASSERT_GE(fixed, 0);
  layout.setScrollOffset(0, 100);
  // Scrolled by 100, the box has to be drawn 100 lower in the document to stay at the same place
  // in the view; no new layout is made in between.
  EXPECT_EQ(baselineOf("fixed"), fixed + 100) << "drawn 100 pixels further down the document";
  EXPECT_EQ(baselineOf("below"), below) << "the rest keeps its document place";
}

}  // namespace
