// The layout pass and the size questions over the fake fonts (7 pixels a
// unit, 8 in bold, lines 15 high).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/medium_pictures.h"
#include "tests/text_format/kit/parsed_layout.h"
#include "text_format/document/objects/FXKTextLayoutPrimitive.h"

using text_test::ParsedLayoutTest;

namespace {

class LayoutPass : public ParsedLayoutTest {
protected:
  void laidOut(const char16_t* markup, int width) {
    parse(markup);
    layout.layout(width, 0, true);
  }
  std::vector<int> bottoms() const {
    std::vector<int> out;
    for (const TextLine& line : layout.getLines()) out.push_back(line.bottom);
    return out;
  }
  /// The boxes of the tree in document order.
  std::vector<const TextBox*> boxes() const {
    std::vector<const TextBox*> out;
    walk(layout.getRootBox(), out);
    return out;
  }
  static void walk(const TextBox& box, std::vector<const TextBox*>& out) {
    out.push_back(&box);
    for (const TextBox& child : box.children) walk(child, out);
  }
};

TEST_F(LayoutPass, UnitsOfABox) {
  struct Case {
    FXuint flags;
    int horizontal, vertical;
  };
  const Case cases[] = {{0, 7, 5}, {BOX_PIXELS, 1, 1}, {BOX_HTML, 1, 1}, {BOX_PIXELS | BOX_POINTS, 7, 5}};
  for (const Case& c : cases) {
    TextBox box;
    box.flags = c.flags;
    EXPECT_EQ(layout.getCharWidth(&box), c.horizontal) << c.flags;
    EXPECT_EQ(layout.getLineUnit(&box), c.vertical) << c.flags;
  }
  EXPECT_EQ(layout.getCharWidth(nullptr), 7);
}

TEST_F(LayoutPass, ParagraphsFlowAtTheirWidth) {
  laidOut(u"<p>a</p><p>b</p>", 100);
  // Each paragraph's line, then its pad of 10 pixels.
  EXPECT_EQ(bottoms(), (std::vector<int>{15, 25, 40, 50}));
  EXPECT_EQ(layout.getExtentHeight(), 50);
}

TEST_F(LayoutPass, ACentredParagraphCentresItsLine) {
  laidOut(u"<p align=center>ab</p>", 100);
  ASSERT_FALSE(layout.getRuns().empty());
  EXPECT_EQ(layout.getRuns().front().x, 43);
  // Unbounded the paragraph takes its content's width.
  layout.layout(FXKTextLayout::kUnboundedWidth, 0, false);
  EXPECT_EQ(layout.getExtentWidth(), 14);
  EXPECT_EQ(layout.getDefaultWidth(), 14);
}

TEST_F(LayoutPass, AHiddenTableIsZeroedAndItsAncestorsForgetTheirWidths) {
  laidOut(u"<table><tr><td>outer<table visible=0><tr><td>inner</td></tr></table></td></tr></table>after", 300);
  const TextBox* hidden = nullptr;
  for (const TextBox* box : boxes())
    if (box->flags & BOX_HIDDEN) hidden = box;
  ASSERT_NE(hidden, nullptr);
  EXPECT_EQ(hidden->x, 0);
  EXPECT_EQ(hidden->y, 0);
  EXPECT_EQ(hidden->w, 0);
  EXPECT_EQ(hidden->h, 0);
  for (const TextBox* above = hidden->parent; above; above = above->parent) {
    EXPECT_EQ(above->minimumWidth, 0);
    EXPECT_EQ(above->preferredWidth, 0);
  }
}

TEST_F(LayoutPass, ALayerMovesNothingAfterIt) {
  laidOut(u"<layer>one<br/>two<br/>three</layer>after", 300);
  ASSERT_EQ(layout.getLines().size(), 4u);
  // "after" stands on the first line, under the layer's first line.
  EXPECT_EQ(layout.getLines().back().bottom, 15);
  const TextBox& layer = layout.getRootBox().children.front();
  EXPECT_EQ(layer.h, 45);
}

TEST_F(LayoutPass, DivsWrapTheirChildren) {
  laidOut(u"<div><p>aaaa</p><p>bbbb</p><p>cccc</p></div>", 70);
  const TextBox& div = layout.getRootBox().children.front();
  ASSERT_EQ(div.children.size(), 3u);
  std::vector<std::pair<int, int>> corners;
  for (const TextBox& child : div.children) corners.emplace_back(child.x, child.y);
  // Two fit beside each other (28 each); the third starts a new row.
  EXPECT_EQ(corners[0], std::make_pair(0, 0));
  EXPECT_EQ(corners[1].first, 28);
  EXPECT_EQ(corners[2].first, 0);
  EXPECT_GT(corners[2].second, 0);
}

TEST_F(LayoutPass, SizeQuestions) {
  parse(u"Hello world");
  EXPECT_EQ(layout.getDefaultWidth(), 77);
  EXPECT_EQ(layout.getMinimalWidth(), 35);
  EXPECT_EQ(layout.getHeightForWidth(60), 30);
  EXPECT_EQ(layout.getHeightForWidth(100), 15);
  // A new text asks again.
  parse(u"Hi");
  EXPECT_EQ(layout.getDefaultWidth(), 14);
  parse(u"");
  EXPECT_EQ(layout.getDefaultWidth(), 0);
}

TEST_F(LayoutPass, TheNaturalWidthIsLaidOutOnceForAText) {
  parse(u"<table><tr><td>ab</td></tr></table>");
  EXPECT_EQ(layout.getDefaultWidth(), 14);
  // A trial now would widen the cell to the widths planted in it; the
  // second answer needs none.
  TextBox& cell = layout.getRootBox().children.front().children.front().children.front();
  cell.minimumWidth = cell.preferredWidth = 300;
  EXPECT_EQ(layout.getDefaultWidth(), 14);
  int width = 0, height = 0;
  layout.measure(FXKTextLayout::kUnboundedWidth, width, height);
  EXPECT_EQ(width, 300);
  // A new text is laid out again.
  parse(u"<table><tr><td>abc</td></tr></table>");
  EXPECT_EQ(layout.getDefaultWidth(), 21);
}

TEST_F(LayoutPass, ABoxAfterAStretchIsMeasuredAsItself) {
  // The hidden table makes the cell measure again in every layout; the
  // fixed-width div after the stretch "a" keeps its 100 each time.
  parse(u"<table cellspacing=0><tr><td>a<div width=100px>b</div><table visible=0><tr><td>h</td></tr></table>"
        u"</td></tr></table>");
  for (int pass = 0; pass < 3; ++pass) {
    layout.layout(300, 0, false);
    EXPECT_EQ(layout.getRootBox().children.front().w, 100) << pass;
  }
}

TEST_F(LayoutPass, ATrialLeavesTheRealRecordsAsTheyWere) {
  laidOut(u"Hello world <b>bold</b> and <table><tr><td>cell</td></tr></table>", 60);
  const std::vector<TextLine> lines = layout.getLines();
  std::vector<int> xs;
  for (const TextRun& run : layout.getRuns()) xs.push_back(run.x);
  const TextBox root = layout.getRootBox();
  const int width = layout.getExtentWidth(), height = layout.getExtentHeight();
  layout.getDefaultWidth();
  layout.getMinimalWidth();
  layout.getHeightForWidth(500);
  ASSERT_EQ(layout.getLines().size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(layout.getLines()[i].bottom, lines[i].bottom);
  for (std::size_t i = 0; i < xs.size(); ++i) EXPECT_EQ(layout.getRuns()[i].x, xs[i]);
  EXPECT_EQ(layout.getRootBox().w, root.w);
  EXPECT_EQ(layout.getRootBox().h, root.h);
  EXPECT_EQ(layout.getExtentWidth(), width);
  EXPECT_EQ(layout.getExtentHeight(), height);
}

TEST_F(LayoutPass, NowrapMinima) {
  // The minimal content width of a cell gives its column.
  parse(u"<table><tr><td><nobr>aa bb cc</nobr></td></tr></table>");
  EXPECT_EQ(layout.getMinimalWidth(), 21 + 21 + 14);
  parse(u"<table><tr><td>aa <nobr>bb cc</nobr></td></tr></table>");
  EXPECT_EQ(layout.getMinimalWidth(), 14 + 21 + 14);
  // Outside a table the narrowest layout is what the lines need.
  parse(u"aa <nobr>bb cc</nobr>");
  EXPECT_EQ(layout.getMinimalWidth(), 35);
}

TEST_F(LayoutPass, FixedWidthsAgainstContent) {
  // A cell of 100 pixels: wider content keeps its width, narrower is widened.
  parse(u"<table><tr><td width=100px>aaaaaaaaaaaaaaaaaaaaa</td></tr></table>");
  EXPECT_EQ(layout.getMinimalWidth(), 147);
  parse(u"<table><tr><td width=100px>aaaaaaaa</td></tr></table>");
  EXPECT_EQ(layout.getMinimalWidth(), 100);
}

TEST_F(LayoutPass, EmptyAndDegenerateWidths) {
  for (int width : {0, 1, -5, 600, FXKTextLayout::kUnboundedWidth}) {
    laidOut(u"<p align=center>a b</p><table width=50%><tr><td>x</td></tr></table><div vertical=true><p>v</p></div>",
            width);
    EXPECT_LT(layout.getExtentWidth(), FXKTextLayout::kUnboundedWidth) << width;
    EXPECT_LT(layout.getRootBox().w, FXKTextLayout::kUnboundedWidth) << width;
    EXPECT_GE(layout.getExtentWidth(), 0) << width;
  }
  laidOut(u"", 100);
  EXPECT_TRUE(layout.getLines().empty());
}

}  // namespace

namespace {

class ObjectPlacement : public ParsedLayoutTest {};

TEST_F(ObjectPlacement, AnObjectNoLineHoldsDoesNotStopTheOthers) {
  parse(u"<table visible=0><tr><td><p>h</p></td></tr></table><p>a</p>");
  layout.layout(200, 0, true);
  ASSERT_GE(layout.getObjects().size(), 2u);
  const FXKTextLayout::primitive* last = layout.getObjects().rbegin()->second;
  // The pad after "a" stands below its line.
  EXPECT_EQ(last->getY(), 15);
  EXPECT_EQ(last->getHeight(), 10);
}

TEST_F(ObjectPlacement, PadsOfParagraphsOnTheirLines) {
  parse(u"<p>a</p><p>b</p>");
  layout.layout(100, 0, true);
  std::vector<int> ys;
  for (const auto& entry : layout.getObjects()) ys.push_back(entry.second->getY());
  EXPECT_EQ(ys, (std::vector<int>{15, 40}));
}

}  // namespace

namespace {

class BlockLayout : public ParsedLayoutTest {
protected:
  std::vector<std::pair<int, int>> corners(const TextBox& box) const {
    std::vector<std::pair<int, int>> out;
    for (const TextBox& child : box.children) out.emplace_back(child.x, child.y);
    return out;
  }
};

TEST_F(BlockLayout, AUniformDivStepsByItsWidestMinimum) {
  parse(u"<div uniform-width=true><p>a</p><p>bbbb</p><p>c</p></div>");
  layout.layout(300, 0, true);
  const TextBox& div = layout.getRootBox().children.front();
  const auto placed = corners(div);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[1].first - placed[0].first, 28);
  EXPECT_EQ(placed[2].first - placed[1].first, 28);
}

TEST_F(BlockLayout, ADivAlignsItsChildrenSideBySide) {
  struct Case {
    const char16_t* valign;
    std::vector<int> bottoms;
  };
  // In a 70-pixel cell: "aaaaa" (one line) and "b c" (two) side by side,
  // "ddddd e f" (three) in a row of its own below them.
  const Case cases[] = {
      {u"", {15, 15, 30, 45, 60, 75}},
      {u" valign=center", {22, 15, 30, 45, 60, 75}},
      {u" valign=bottom", {30, 15, 30, 45, 60, 75}},
  };
  for (const Case& c : cases) {
    const std::u16string markup = std::u16string(u"<table cellspacing=0><tr><td width=70px><div") + c.valign +
                                  u"><p>aaaaa</p><p>b<br/>c</p><p>ddddd<br/>e<br/>f</p></div></td></tr></table>";
    parse(markup.c_str());
    layout.layout(300, 0, true);
    std::vector<int> bottoms;
    for (const TextLine& line : layout.getLines()) bottoms.push_back(line.bottom);
    EXPECT_EQ(bottoms, c.bottoms) << text_test::spelled(c.valign);
    // The rectangles stay where the div put them.
    const TextBox& div = layout.getRootBox().children.front().children.front().children.front().children.front();
    std::vector<int> tops;
    for (const TextBox& child : div.children) tops.push_back(child.y);
    EXPECT_EQ(tops, (std::vector<int>{0, 0, 30})) << text_test::spelled(c.valign);
  }
}

TEST_F(BlockLayout, AVerticalDivContinuesInASecondColumn) {
  // A 40-pixel table cell holding a vertical div of three 15-pixel
  // paragraphs (each 25 with its pad): the third goes to a second column.
  parse(u"<table cellspacing=0><tr><td height=40px><div vertical=true><p>aa</p><p>bb</p><p>cc</p></div></td>"
        u"</tr></table>");
  layout.layout(300, 0, true);
  const TextBox& cell = layout.getRootBox().children.front().children.front().children.front();
  const TextBox& div = cell.children.front();
  const auto placed = corners(div);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].first, placed[1].first);
  EXPECT_GT(placed[2].first, placed[0].first);
  EXPECT_EQ(placed[2].second, div.y);
  // The div and the boxes above it widen to the second column.
  EXPECT_GE(div.x + div.w, placed[2].first + 14);
  EXPECT_GE(layout.getRootBox().w, div.x + div.w);
}

}  // namespace

namespace {

class PicturePlacement : public ParsedLayoutTest {
protected:
  PicturePlacement() { medium.write("ok.png", text_test::pngBytes(10, 6, FXColor(0xFF0000FF))); }
  text_test::MediumFolder medium;
};

TEST_F(PicturePlacement, ABackgroundPictureSitsInTheBottomRightCorner) {
  struct Case {
    const char16_t* markup;
    int x, y, w, h;
  };
  // The paragraph is 100 wide and 45 high (three lines).
  const Case cases[] = {
      {u"<p bgimage=ok.png>a<br/>b<br/>c</p>", 90, 39, 10, 6},
      {u"<p bgimage=ok.png bgimage-align=left bgimage-valign=top>a<br/>b<br/>c</p>", 0, 0, 10, 6},
      {u"<p bgimage=ok.png bgimage-style=tile>a<br/>b<br/>c</p>", 0, 0, 100, 45},
  };
  for (const Case& c : cases) {
    parse(c.markup);
    layout.layout(100, 0, true);
    const TextBox& p = layout.getRootBox().children.front();
    ASSERT_NE(p.backgroundImage, nullptr);
    const BackgroundImage& image = *p.backgroundImage;
    EXPECT_EQ((std::vector<int>{image.x, image.y, image.w, image.h}), (std::vector<int>{c.x, c.y, c.w, c.h}))
        << text_test::spelled(c.markup);
  }
}

}  // namespace
