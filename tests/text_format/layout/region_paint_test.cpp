// Painting by regions over the recording DC: every pixel of the area is
// painted once, by the box that owns it; layers, boxes that keep their place
// and cells that span rows are painted after what lies beneath them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "tests/text_format/kit/parsed_layout.h"
#include "tests/text_format/kit/recording_dc.h"
#include "text_format/paint/RegionPainter.h"

using text_test::DrawCall;
using vfx::FXRect32;
using vfx::FXRegion32;

namespace {

// Paints laid-out documents into a recording DC and checks, from the recorded calls, which pixels
// were filled, in what order text was drawn and under which clip. The usual path is to lay out
// markup, paint a fixed area after emptying the call list, then turn the fills into regions that
// can be added, subtracted and compared. Expected regions come from the rectangles of the boxes
// themselves, so they must be read after the layout they belong to. Later tests add scrolling,
// relayout, a long document and partial clips.
FXRect32 rectOf(const TextBox& box) { return RegionPainter::rectOf(box); }

class RegionPaint : public text_test::ParsedLayoutTest {
protected:
  RegionPaint() : dc(&text_test::headless()) {}

  void laidOut(const std::u16string& markup, int width) {
    parse(markup.c_str());
    layout.layout(width, 0, true);
  }
  // Empties the recorded calls first, so that the helpers below see one paint and the checks for
  // double fills do not count an earlier one.
  void paintAll(bool transparent = false) {
    dc.calls.clear();
    layout.paint(dc, TextRect{kArea.x, kArea.y, kArea.w, kArea.h}, transparent, 0);
  }
  // An index past the end gives the last child, so the root must have at least one. The const_cast
  // is there because the layout hands out its root as const while the painter takes a box it may
  // change.
  TextBox& child(std::size_t index) {
    auto& children = const_cast<TextBox&>(layout.getRootBox()).children;
    auto it = children.begin();
    std::advance(it, static_cast<long>(std::min(index, children.size() - 1)));
    return *it;
  }
  /// The background fills (not the inverting ones), each with what it
  /// covered on the device.
  std::vector<DrawCall> fills() const {
    std::vector<DrawCall> out;
    for (const DrawCall& call : dc.only("fillRectangle"))
      if (call.function == FX::BLT_SRC && !call.painted().empty()) out.push_back(call);
    return out;
  }
  /// What the fills in `colour` covered.
  FXRegion32 filledIn(FXColor colour) const {
    FXRegion32 out;
    for (const DrawCall& fill : fills())
      if (fill.fg == colour) out += fill.painted();
    return out;
  }
  /// Every pixel of the area filled, none twice.
  void expectFilledOnce(const std::string& what) const {
    // The sum of the areas equals the area of the union just when no two fills overlap: two fills
    // of 10 pixels sharing 4 sum to 20 but cover 16. Comparing the union with the area then finds
    // gaps, and fills that reach outside it.
    FXRegion32 covered;
    std::int64_t sum = 0;
    for (const DrawCall& fill : fills()) {
      covered += fill.painted();
      sum += fill.painted().area();
    }
    EXPECT_EQ(sum, covered.area()) << what << ": a pixel filled twice";
    EXPECT_EQ(covered, FXRegion32(kArea)) << what << ": a pixel left out";
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const DrawCall& call : dc.only("drawText")) out.push_back(call.text);
    return out;
  }
  // Gives the first call that drew exactly this word, so a word drawn several times is judged by
  // its first drawing.
  DrawCall textCall(const std::string& word) const {
    for (const DrawCall& call : dc.only("drawText"))
      if (call.text == word) return call;
    // A fatal assertion cannot be used in a function that returns a value. The failure is
    // recorded, and the caller goes on with an empty call.
    ADD_FAILURE() << word << " not drawn";
    return DrawCall();
  }

  // Wider than the 300 pixels most documents here are laid out at, so the strip beside the
  // document has to be filled as well.
  static constexpr FXRect32 kArea{0, 0, 400, 300};
  text_test::RecordingDC dc;
};

TEST_F(RegionPaint, EveryPixelOfTheAreaIsFilledOnce) {
  const char16_t* documents[] = {
      u"plain text",
      u"<table bgcolor=#ff0000 cellspacing=4px><tr><td bgcolor=#00ff00>a</td><td>b</td></tr></table>after",
      u"<p>one</p><p bgcolor=#0000ff>two</p>",
      u"<table cellspacing=3px><tr><td rowspan=2 bgcolor=#ff0000>tall</td><td>a</td></tr><tr><td>b</td></tr>"
      u"<tr><td colspan=2>c</td></tr></table>",
      u"<table><tr><td colspan=2 bgcolor=#00ff00>wide</td></tr><tr><td>a</td><td>b</td></tr></table>",
      u"<table><tr><td bgcolor=#ffffff bgcolor-gradient-2=#000000 width=100px>g</td><td>h</td></tr></table>",
      u"<table bgcolor=#ffffff bgcolor-gradient-2=#000000 gradient=vertical><tr><td>in</td></tr></table>",
      u"<layer bgcolor=#ff0000>over</layer>under",
      u"<div><p>x</p><p>y</p></div><table constant_y=true bgcolor=#ff00ff><tr><td>fixed</td></tr></table>",
      u"<table><tr><td visible=0>hidden</td><td>shown</td></tr></table>",
  };
  for (const char16_t* markup : documents) {
    laidOut(markup, 300);
    paintAll();
    expectFilledOnce(text_test::spelled(markup));
  }
}

TEST_F(RegionPaint, TwoOverlappingLayers) {
  laidOut(u"<layer>first</layer><layer>second<br/>more</layer>under", 300);
  const FXRect32 first = rectOf(child(0)), second = rectOf(child(1));
  // Without an overlap, and without a part of the second layer below the first, the clips compared
  // further down would not show who owns the shared pixels.
  ASSERT_TRUE(first.overlaps(second));
  ASSERT_GT(second.bottom(), first.bottom());
  paintAll();
  // The text beneath, then the layers in child order; the second one's
  // first line lies where the first layer painted.
  EXPECT_EQ(texts(), (std::vector<std::string>{"under", "first", "more"}));
  EXPECT_EQ(textCall("first").clip, FXRegion32(first));
  // The layer painted earlier keeps the shared pixels; the later one gets what is left of its
  // rectangle.
  EXPECT_EQ(textCall("more").clip, FXRegion32(second) - FXRegion32(first))
      << "what the first layer painted is not painted again";
  EXPECT_EQ(textCall("under").clip, FXRegion32(kArea) * FXRegion32(rectOf(layout.getRootBox())))
      << "layers take nothing from what lies beneath them";
  // Layers paint nothing behind their text: the document's fill stays.
  expectFilledOnce("layers");
}

TEST_F(RegionPaint, HiddenBoxesAndPlaceholdersGivenToThePainterPaintNothing) {
  laidOut(u"<table><tr><td colspan=2>wide</td></tr><tr><td visible=0>hidden</td><td>b</td></tr></table>", 300);
  std::vector<TextBox*> skipped;
  for (TextBox& row : child(0).children)
    for (TextBox& cell : row.children)
      if (cell.flags & (BOX_SPAN_PLACEHOLDER | BOX_HIDDEN)) skipped.push_back(&cell);
  // One is the placeholder for the second column of "wide", the other the hidden cell.
  ASSERT_EQ(skipped.size(), 2u);
  for (TextBox* box : skipped) {
    dc.calls.clear();
    // Calls the painter directly, with the whole area as the region to paint, so an empty call
    // list cannot come from an empty region.
    RegionPainter(layout, kArea).paintBox(*box, FXRegion32(kArea), dc, kArea, FXKTextLayout::PaintLayered);
    EXPECT_TRUE(dc.calls.empty()) << std::hex << box->flags;
  }
}

TEST_F(RegionPaint, ACellSpanningRowsIsPaintedWholeAfterItsRow) {
  laidOut(u"<table cellspacing=4px bgcolor=#0000ff><tr><td rowspan=2 bgcolor=#ff0000>tall</td><td>a</td></tr>"
          u"<tr><td>b</td></tr></table>",
          300);
  const TextBox& cell = child(0).children.front().children.front();
  ASSERT_TRUE(cell.flags & BOX_ROWSPAN);
  const TextBox& secondRow = *std::next(child(0).children.begin());
  // If the cell ended with its own row, the colour check below would pass without testing the
  // span.
  ASSERT_GT(cell.y + cell.h, secondRow.y) << "the cell reaches into the second row";
  paintAll();
  // The spanning cell comes after the rest of its own row but before the next row, which therefore
  // cannot paint over it.
  EXPECT_EQ(texts(), (std::vector<std::string>{"a", "tall", "b"}));
  // FXColor keeps red in the lowest byte and alpha in the highest, so #ff0000 in the markup is
  // 0xff0000ff here.
  EXPECT_EQ(filledIn(0xff0000ffu), FXRegion32(rectOf(cell)))
      << "the cell's colour down to its bottom, the spacing between the rows included";
  expectFilledOnce("rowspan");
}

TEST_F(RegionPaint, AFixedBoxKeepsItsPlaceOverWhatScrollsBeneathIt) {
  std::u16string markup = u"<table constant_y=true bgcolor=#ff00ff width=100%><tr><td>fixed</td></tr></table>";
  // Forty lines of 15 make 600 pixels, so there is text beneath the box at each of the offsets
  // tried.
  for (int i = 0; i < 40; ++i) markup += u"line<br/>";
  laidOut(markup, 300);
  const FXRect32 fixed = rectOf(child(0));
  ASSERT_FALSE(fixed.empty());
  // 60 is four whole lines and 61 is not a multiple of 15, so the box's edge also falls inside a
  // line.
  for (const int scroll : {0, 60, 61}) {
    layout.setScrollOffset(0, scroll);
    paintAll();
    // The painted area stays the same and the lines keep their document places; the offset just
    // moves the fixed box down over other lines.
    const FXRect32 shown = fixed.moved(0, scroll);
    EXPECT_EQ(filledIn(0xffff00ffu), FXRegion32(shown)) << scroll;
    EXPECT_EQ(textCall("fixed").oy, scroll) << "drawn moved by the scroll offset";
    for (const DrawCall& call : dc.only("drawText"))
      if (call.text == "line") EXPECT_TRUE((call.clip * FXRegion32(shown)).empty()) << "nothing shows through it";
    expectFilledOnce("scrolled by " + std::to_string(scroll));
  }
}

TEST_F(RegionPaint, TheDirtyRegionFollowsTheFixedPartsOfATableThroughARelayout) {
  laidOut(u"<table width=100%><tr constant_y=true><td>head</td></tr>"
          u"<tr><td>body text that wraps at narrow widths</td></tr>"
          u"<tr><td constant_x=true>side</td><td>more text beside the fixed cell</td></tr></table>",
          300);
  // Narrower and then wider again: the head row changes its width with each layout, so a region
  // kept from an earlier pass would not match.
  for (const int width : {300, 120, 260}) {
    layout.layout(width, 0, false);
    const TextBox& table = child(0);
    auto row = table.children.begin();
    const TextBox& head = *row;
    // The first cell of the third row. Its row is not fixed, so the cell has to be reported on its
    // own.
    const TextBox& side = std::next(row, 2)->children.front();
    ASSERT_TRUE(head.flags & BOX_CONSTANT_Y);
    ASSERT_TRUE(side.flags & BOX_CONSTANT_X);
    FX::FXRegion dirty;
    layout.getDirtyRegion(dirty);
    // Exactly the two fixed boxes: reporting the whole table, or missing the cell inside the
    // ordinary row, fails the comparison.
    const FX::FXRegion expected =
        FX::FXRegion(head.x, head.y, head.w, head.h) + FX::FXRegion(side.x, side.y, side.w, side.h);
    EXPECT_TRUE(dirty == expected) << "at width " << width;
    EXPECT_LE(std::abs(head.w - width), 2) << "the fixed row follows the width";
  }
}

TEST_F(RegionPaint, TenThousandBoxesDrawOnlyWhatReachesTheArea) {
  std::u16string markup;
  for (int i = 0; i < 10000; ++i) markup += u"<p bgcolor=#e0e0ff>paragraph</p>";
  laidOut(markup, 300);
  ASSERT_EQ(layout.getRootBox().children.size(), 10000u);
  const TextBox& last = child(9999);
  // The last 400 pixels of the document, so nearly all the paragraphs lie above the area and must
  // be passed over.
  const TextRect area{0, last.y + last.h - 400, 300, 400};
  dc.setOrigin(0, -area.y);  // the device shows the area
  dc.calls.clear();
  layout.paint(dc, area, false, 0);
  // Each paragraph reaching the area draws its line and one fill; the
  // spacing between them is the root's.
  const std::size_t reaching = static_cast<std::size_t>(400 / std::max(1, child(1).y - child(0).y) + 2);
  // With paragraphs 25 pixels apart, 400 / 25 + 2 gives 18: sixteen that fit and two cut by the
  // edges. Between 15 and 18 lines may be drawn, and at most 108 calls made in all.
  EXPECT_LE(dc.only("drawText").size(), reaching);
  EXPECT_GE(dc.only("drawText").size(), reaching - 3);
  EXPECT_LE(dc.calls.size(), 6 * reaching);
}

TEST_F(RegionPaint, APartialRepaintPutsTheEllipsisWhereAWholeOneDid) {
  laidOut(u"a<br/>b<br/>c<br/>d<br/>e", 100);
  // The area stays 50 high while the clip changes. The third line spans 30 to 45 and the fourth
  // would end at 60, so the ellipsis belongs on the third, even with the second clip, which ends
  // at 25 above that line.
  for (const FXRect32& clip : {FXRect32(0, 0, 100, 50), FXRect32(0, 0, 100, 25), FXRect32(0, 30, 100, 20)}) {
    dc.setClipRegion(FXRegion32(clip));
    dc.calls.clear();
    layout.paint(dc, TextRect{0, 0, 100, 50}, true, FXKTextLayout::PaintEllipsis);
    EXPECT_EQ(textCall("...").y, 44) << "on the third line with the clip at " << clip.y << ", " << clip.h;
  }
  dc.clearClipRectangle();
}

}  // namespace
