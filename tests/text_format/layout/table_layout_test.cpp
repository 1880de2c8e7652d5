// Table layout: span placeholders, column widths, percentages and the
// placeholder bound, over the fake fonts (7 pixels a unit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/text_format/kit/parsed_layout.h"

using text_test::ParsedLayoutTest;

namespace {

class TableLayout : public ParsedLayoutTest {
protected:
  void laidOut(const std::u16string& markup, int width) {
    parse(markup.c_str());
    layout.layout(width, 0, true);
  }
  const TextBox& table() const { return layout.getRootBox().children.front(); }
  const TextBox& row(int i) const { return *std::next(table().children.begin(), i); }
  /// The kinds of a row's children: 'c' a cell, 'p' a placeholder.
  std::string kinds(int i) const {
    std::string out;
    for (const TextBox& cell : row(i).children) out += (cell.flags & BOX_SPAN_PLACEHOLDER) ? 'p' : 'c';
    return out;
  }
  std::vector<int> widths(int i) const {
    std::vector<int> out;
    for (const TextBox& cell : row(i).children) out.push_back(cell.w);
    return out;
  }
};

TEST_F(TableLayout, SpansBecomePlaceholders) {
  struct Case {
    const char16_t* markup;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {u"<table><tr><td colspan=3>a</td></tr><tr><td>b</td><td>c</td><td>d</td></tr></table>", {"cpp", "ccc"}},
      {u"<table><tr><td>a</td><td rowspan=2>b</td></tr><tr><td>c</td><td>e</td></tr></table>", {"cc", "cpc"}},
      // A row with fewer cells than the span's column gets none.
      {u"<table><tr><td>a</td><td rowspan=2>b</td></tr><tr><td>c</td></tr></table>", {"cc", "c"}},
      // A column placeholder keeps the row span.
      {u"<table><tr><td colspan=2 rowspan=2>a</td></tr><tr><td>c</td></tr></table>", {"cp", "ppc"}},
  };
  for (const Case& c : cases) {
    laidOut(c.markup, 300);
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(kinds(static_cast<int>(i)), c.rows[i]) << text_test::spelled(c.markup);
  }
  const TextBox& placeholder = *std::next(row(1).children.begin());
  EXPECT_EQ(placeholder.parent, &row(0).children.front());
  EXPECT_EQ(placeholder.id, row(0).children.front().id);
}

TEST_F(TableLayout, ASpanningCellSpreadsItsNeedByTheWeightRow) {
  struct Case {
    const char16_t* markup;
    int width;
    int row;
    std::vector<int> widths;
  };
  const Case cases[] = {
      // No weights: 31 over three columns of 7 needs 10, the rest of the
      // equal shares to the first.
      {u"<table cellspacing=0><tr><td colspan=3><b>aaa</b>a</td></tr><tr><td>a</td><td>b</td><td>c</td></tr></table>",
       300, 1, {11, 10, 10}},
      // Weights 10 and 30 share a need of 84 - 40 as 11 and 33.
      {u"<table cellspacing=0><tr><td colspan=2>aaaaaaaaaaaa</td></tr>"
       u"<tr><td width=10px>a</td><td width=30px>b</td></tr></table>",
       300, 1, {21, 63}},
      // Weights 10 and 20 share 47 as 15 and 31; the pixel the division
      // leaves goes to the first.
      {u"<table cellspacing=0><tr><td colspan=2>aaaaaaaaaaa</td></tr>"
       u"<tr><td width=10px>a</td><td width=20px>b</td></tr></table>",
       300, 1, {26, 51}},
      // The weight row weighs none of the spanned columns: equal shares.
      {u"<table cellspacing=0><tr><td colspan=2><b>aaa</b>aaa</td><td>c</td></tr>"
       u"<tr><td>a</td><td>b</td><td width=50px>c</td></tr></table>",
       300, 1, {23, 22, 50}},
      // The spanning cell's own row claims most: its width weighs the first
      // column, which takes the whole need of 10.
      {u"<table cellspacing=0><tr><td colspan=3 width=40px>a</td></tr>"
       u"<tr><td width=10px>a</td><td width=10px>b</td><td width=10px>c</td></tr></table>",
       300, 1, {20, 10, 10}},
      // Percentages weigh before other widths; unbounded they give no share
      // of their own, so the spread stays: 70 as 18 and 52.
      {u"<table cellspacing=0><tr><td colspan=2>aaaaaaaaaaaa</td></tr>"
       u"<tr><td width=25%>a</td><td width=75%>b</td></tr></table>",
       FXKTextLayout::kUnboundedWidth, 1, {25, 59}},
  };
  for (const Case& c : cases) {
    laidOut(c.markup, c.width);
    EXPECT_EQ(widths(c.row), c.widths) << text_test::spelled(c.markup);
  }
}

TEST_F(TableLayout, PercentageWidths) {
  // A 50 % table without cell widths shares equally.
  laidOut(u"<table width=50% cellspacing=0><tr><td>a</td><td>b</td></tr></table>", 200);
  EXPECT_EQ(widths(0), (std::vector<int>{50, 50}));
  EXPECT_EQ(table().w, 100);
  // 30 % is too little for six units: that column keeps its minimum.
  laidOut(u"<table cellspacing=0><tr><td width=70%>a</td><td width=30%>bbbbbb</td></tr></table>", 100);
  EXPECT_EQ(widths(0), (std::vector<int>{58, 42}));
  // 30 % of a full-width table scales by 100 / 30 = 3.33: the cell takes the
  // whole 193 its neighbour leaves.
  laidOut(u"<table width=100% cellspacing=0><tr><td width=30%>a</td><td>b</td></tr></table>", 200);
  EXPECT_EQ(widths(0), (std::vector<int>{193, 7}));
}

TEST_F(TableLayout, ShrinkingAndFullWidth) {
  laidOut(u"<table><tr><td>ab</td></tr></table>", 200);
  EXPECT_EQ(table().w, 14);
  laidOut(u"<table width=100%><tr><td>ab</td></tr></table>", 200);
  EXPECT_EQ(table().w, 200);
}

TEST_F(TableLayout, SpacingAndPaddingAddUp) {
  // Cells of 28 and 42, spacing 2 and padding 1: 28 + 42 + 2 x (2 + 2) - 2.
  parse(u"<table cellspacing=2px cellpadding=1px><tr><td>aaaa</td><td>aaaaaa</td></tr></table>");
  EXPECT_EQ(layout.getMinimalWidth(), 76);
}

TEST_F(TableLayout, ThePlaceholderBoundCutsSpans) {
  std::u16string markup = u"<table><tr>";
  for (int i = 0; i < 300; ++i) markup += u"<td colspan=255 rowspan=255>x</td>";
  markup += u"</tr>";
  for (int i = 0; i < 20; ++i) markup += u"<tr><td>y</td></tr>";
  markup += u"</table>";
  laidOut(markup, 600);
  EXPECT_EQ(layout.getPlaceholderCount(), FXKTextLayout::kMaxPlaceholders);
  EXPECT_LT(layout.getExtentWidth(), FXKTextLayout::kUnboundedWidth);
}

TEST_F(TableLayout, TextDirectlyInARowFlowsBelowItsCells) {
  // The inner table stands 14 pixels in, beside the cell "xx".
  laidOut(u"<table cellspacing=0><tr><td>xx</td><td><table cellspacing=0><tr><td>a</td>loose</tr></table></td></tr>"
          u"</table>",
          300);
  const TextBox& inner = std::next(row(0).children.begin())->children.front();
  const TextBox& innerRow = inner.children.front();
  ASSERT_EQ(layout.getRuns().size(), 3u);
  const TextRun& loose = layout.getRuns().back();
  EXPECT_EQ(loose.x, innerRow.x);
  EXPECT_EQ(innerRow.x, 14);
  std::vector<int> bottoms;
  for (const TextLine& line : layout.getLines()) bottoms.push_back(line.bottom);
  EXPECT_EQ(bottoms, (std::vector<int>{15, 15, 30}));
  EXPECT_EQ(innerRow.h, 30);
}

TEST_F(TableLayout, RowsGrowForARowSpan) {
  laidOut(u"<table cellspacing=0><tr><td>a</td><td rowspan=2>b<br/>b<br/>b<br/>b</td></tr><tr><td>c</td><td>e</td></tr></table>",
          300);
  const TextBox& spanning = *std::next(row(0).children.begin());
  // Four lines of 15 over two rows.
  EXPECT_EQ(spanning.h, row(0).h + row(1).h);
  EXPECT_GE(row(0).h + row(1).h, 60);
  EXPECT_EQ(row(1).y, row(0).y + row(0).h);
}

}  // namespace

namespace {

class LineReuse : public ParsedLayoutTest {
protected:
  struct Snapshot {
    std::vector<int> bottoms, xs, rects;
    bool operator==(const Snapshot& o) const { return bottoms == o.bottoms && xs == o.xs && rects == o.rects; }
  };
  static Snapshot snapshot(const FXKTextLayout& of) {
    Snapshot s;
    for (const TextLine& line : of.getLines()) s.bottoms.push_back(line.bottom);
    for (const TextRun& run : of.getRuns()) s.xs.push_back(run.x);
    boxRects(of.getRootBox(), s.rects);
    return s;
  }
  static void boxRects(const TextBox& box, std::vector<int>& out) {
    out.insert(out.end(), {box.x, box.y, box.w, box.h});
    for (const TextBox& child : box.children) boxRects(child, out);
  }
  Snapshot snapshot() const { return snapshot(layout); }
  /// The records of `markup` laid out once, at `width` and `height`.
  static Snapshot fresh(const char16_t* markup, int width, int height) {
    FXKTextLayout other(text_test::ownerWindow(), 0);
    other.setText(markup);
    other.layout(width, height, true);
    return snapshot(other);
  }
  TextBox& firstCell() { return layout.getRootBox().children.front().children.front().children.front(); }
};

TEST_F(LineReuse, RelayingAtTheSameWidthGivesTheSameLines) {
  parse(u"Hello world <p align=center>one two three four</p><p>five six</p>"
        u"<table><tr><td align=center width=300px><table><tr><td>ab</td></tr></table></td></tr></table>");
  layout.layout(100, 0, true);
  const Snapshot first = snapshot();
  layout.layout(100, 0, false);
  EXPECT_TRUE(snapshot() == first);
  layout.layout(400, 0, false);
  const Snapshot wide = snapshot();
  layout.layout(100, 0, false);
  EXPECT_TRUE(snapshot() == first);
  layout.layout(400, 0, false);
  EXPECT_TRUE(snapshot() == wide);
  layout.getDefaultWidth();
  layout.layout(400, 0, false);
  EXPECT_TRUE(snapshot() == wide);
  layout.layout(400, 0, false);
  EXPECT_TRUE(snapshot() == wide);
}

TEST_F(LineReuse, RelayingGivesWhatOneLayoutGives) {
  struct Case {
    const char16_t* markup;
    int width, height, width2, height2;
  };
  const Case cases[] = {
      // A table narrower than its width, with a centred table inside.
      {u"<table><tr><td>ab</td><td align=center width=60px><table><tr><td>c</td></tr></table></td></tr></table>",
       300, 0, 500, 0},
      {u"<table><tr><td>ab</td><td align=center width=60px><table><tr><td>c</td></tr></table></td></tr></table>",
       500, 0, 100, 0},
      // Held in by the first width: it grows at the second.
      {u"<table><tr><td>aaaa bbbb cccc</td></tr></table>", 60, 0, 400, 0},
      // A percentage cell takes a share of whatever width the table gets.
      {u"<table><tr><td width=50%>a</td><td>b</td></tr></table>", 100, 0, 400, 0},
      // A 50 % table relaid at its own width.
      {u"<table width=50%><tr><td>a</td></tr></table>", 400, 0, 200, 0},
      // Percentage rows follow the root's height.
      {u"<table><tr height=50%><td>a</td></tr><tr><td>b</td></tr></table>", 300, 200, 300, 400},
      // A cell's percentage child took a share of the cell's height.
      {u"<table cellspacing=0><tr><td height=100px><table height=30%><tr><td>h</td></tr></table>"
       u"<table height=30%><tr><td>i</td></tr></table>x</td></tr></table>",
       300, 0, 300, 0},
      // Content aligned in a div of a cell.
      {u"<table><tr><td><div valign=center><p>a</p><p>b<br/>c</p></div></td></tr></table>", 300, 0, 300, 0},
      {u"<table><tr><td><div valign=bottom><p>a</p><p>b<br/>c</p></div></td></tr></table>", 300, 0, 500, 0},
  };
  for (const Case& c : cases) {
    parse(c.markup);
    layout.layout(c.width, c.height, true);
    layout.layout(c.width2, c.height2, false);
    EXPECT_TRUE(snapshot() == fresh(c.markup, c.width2, c.height2))
        << text_test::spelled(c.markup) << " " << c.width << " then " << c.width2;
    layout.layout(c.width2, c.height2, false);
    EXPECT_TRUE(snapshot() == fresh(c.markup, c.width2, c.height2))
        << text_test::spelled(c.markup) << " again at " << c.width2;
  }
}

TEST_F(LineReuse, ATableIsLaidOutAgainOnlyWhenItMust) {
  // The first cell's measured widths are planted after the first layout: a
  // table laid out again widens to them, a reused one keeps its lines.
  struct Case {
    const char16_t* markup;
    int width, height, width2, height2;
    bool reused;
  };
  const Case cases[] = {
      {u"<table><tr><td>aaaa bbbb</td></tr></table>", 60, 0, 60, 0, true},
      // Narrower than its width: it took its content's width.
      {u"<table><tr><td>ab</td></tr></table>", 300, 0, 400, 0, true},
      {u"<table><tr><td>ab</td></tr></table>", 300, 0, 100, 0, true},
      {u"<table><tr><td>ab</td></tr></table>", 300, 0, 10, 0, false},
      // As narrow as the width that held it in.
      {u"<table><tr><td>aaaa bbbb cccc</td></tr></table>", 60, 0, 400, 0, false},
      {u"<table><tr><td>ab</td></tr></table>", 300, 0, FXKTextLayout::kUnboundedWidth, 0, false},
      // A percentage of the width: reused at the width it was given.
      {u"<table width=100%><tr><td>ab</td></tr></table>", 300, 0, 300, 0, true},
      {u"<table width=50%><tr><td>ab</td></tr></table>", 300, 0, 150, 0, false},
      {u"<table><tr height=50%><td>ab</td></tr></table>", 300, 100, 300, 100, false},
  };
  for (const Case& c : cases) {
    parse(c.markup);
    layout.layout(c.width, c.height, true);
    const int before = layout.getRootBox().children.front().w;
    firstCell().minimumWidth = firstCell().preferredWidth = 500;
    layout.layout(c.width2, c.height2, false);
    const int after = layout.getRootBox().children.front().w;
    if (c.reused) EXPECT_EQ(after, before) << text_test::spelled(c.markup) << " " << c.width << " then " << c.width2;
    else EXPECT_GE(after, 500) << text_test::spelled(c.markup) << " " << c.width << " then " << c.width2;
  }
}

TEST_F(LineReuse, NothingIsReusedAfterTheRunsAreMeasuredAgain) {
  // A named font that widens between two layouts with reset.
  text_test::TextTestApp& app = text_test::headless();
  static text_test::FakeFont narrow(&app, 7), wide(&app, 10);
  const FXint id = app.registerStockFont("line-reuse-font", true);
  app.setStockFont(static_cast<FXuint>(id), &narrow);
  parse(u"<table><tr><td><font stock=line-reuse-font>abcd</font></td></tr></table>");
  layout.layout(300, 0, true);
  EXPECT_EQ(layout.getRootBox().children.front().w, 28);
  app.setStockFont(static_cast<FXuint>(id), &wide);
  layout.layout(300, 0, true);
  EXPECT_EQ(layout.getRuns().front().advance, 40);
  EXPECT_EQ(layout.getRootBox().children.front().w, 40);
  layout.layout(300, 0, false);
  EXPECT_EQ(layout.getRootBox().children.front().w, 40);
  app.setStockFont(static_cast<FXuint>(id), &narrow);
}

}  // namespace

namespace {

class PercentRows : public ParsedLayoutTest {
protected:
  std::vector<int> heights(const TextBox& table) const {
    std::vector<int> out;
    for (const TextBox& row : table.children) out.push_back(row.h);
    return out;
  }
};

TEST_F(PercentRows, PercentageRowsShareTheHeightLeft) {
  struct Case {
    const char16_t* markup;
    int height;
    std::vector<int> heights;
  };
  const Case cases[] = {
      // A 100 % table of a 200-pixel root: a fixed row of 15, then rows of
      // 25 % and 75 % of the 185 left.
      {u"<table height=100% cellspacing=0><tr><td>fixed</td></tr><tr height=25%><td>a</td></tr>"
       u"<tr height=75%><td>b</td></tr></table>",
       200, {15, 46, 139}},
      // Three rows of 33 % of 100 round to 33 each: the pixel left goes to
      // the first.
      {u"<table height=100% cellspacing=0><tr height=33%><td>a</td></tr><tr height=33%><td>b</td></tr>"
       u"<tr height=33%><td>c</td></tr></table>",
       100, {34, 33, 33}},
  };
  for (const Case& c : cases) {
    parse(c.markup);
    layout.layout(300, c.height, true);
    const TextBox& table = layout.getRootBox().children.front();
    EXPECT_EQ(heights(table), c.heights) << text_test::spelled(c.markup);
    EXPECT_EQ(table.h, c.height) << text_test::spelled(c.markup);
  }
}

TEST_F(PercentRows, ACellsPercentageChildHandsItsGrantToItsRows) {
  struct Case {
    const char16_t* rows;
    std::vector<int> heights;
  };
  // A cell of 100 pixels holding a 100 % table: what the cell has left
  // goes to the table, and from the table to its rows.
  const Case cases[] = {
      // 70 for rows of 25 % and 75 %: each up to its part of 100 (10 and
      // 52), a pixel each, then 0 and 4 of the 6 left, a pixel each.
      {u"<tr height=25%><td>a</td></tr><tr height=75%><td>b</td></tr>", {27, 73}},
      // Without percentages in proportion to the heights: 55 as 18 and 36,
      // the pixel left to the first.
      {u"<tr><td>a</td></tr><tr><td>b<br/>c</td></tr>", {34, 66}},
      // Rows of no height share equally.
      {u"<tr><td></td></tr><tr><td></td></tr>", {50, 50}},
      // The 10 % row is already past its part: the 90 % row takes what the
      // rounds give, the pixels left go to the first.
      {u"<tr height=10%><td>a<br/>b<br/>c</td></tr><tr height=90%><td>d</td></tr>", {47, 53}},
  };
  for (const Case& c : cases) {
    const std::u16string markup = std::u16string(u"<table cellspacing=0><tr><td height=100px>"
                                                 u"<table height=100% cellspacing=0>") +
                                  c.rows + u"</table></td></tr></table>";
    parse(markup.c_str());
    layout.layout(300, 0, true);
    const TextBox& cell = layout.getRootBox().children.front().children.front().children.front();
    const TextBox& inner = cell.children.front();
    EXPECT_EQ(heights(inner), c.heights) << text_test::spelled(c.rows);
    EXPECT_EQ(inner.h, 100) << text_test::spelled(c.rows);
    // Each row starts where the one above ends, and its cells grew with it.
    int y = inner.y;
    for (const TextBox& row : inner.children) {
      EXPECT_EQ(row.y, y) << text_test::spelled(c.rows);
      EXPECT_EQ(row.children.front().h, row.h) << text_test::spelled(c.rows);
      y += row.h;
    }
  }
  // The lines of the second row moved down with it.
  parse(u"<table cellspacing=0><tr><td height=100px><table height=100% cellspacing=0>"
        u"<tr height=25%><td>a</td></tr><tr height=75%><td>b</td></tr></table></td></tr></table>");
  layout.layout(300, 0, true);
  std::vector<int> bottoms;
  for (const TextLine& line : layout.getLines()) bottoms.push_back(line.bottom);
  EXPECT_EQ(bottoms, (std::vector<int>{15, 42}));
}

TEST_F(PercentRows, WhatFollowsAGrownChildMovesDown) {
  struct Case {
    const char16_t* visible;
    std::vector<int> bottoms;
  };
  // A 50 % table in a 100-pixel cell grows by 35: the cell's text after it
  // moves down with it. A hidden one takes no share.
  const Case cases[] = {{u"", {15, 65}}, {u" visible=0", {15}}};
  for (const Case& c : cases) {
    const std::u16string markup = std::u16string(u"<table cellspacing=0><tr><td height=100px><table height=50%") +
                                  c.visible + u" cellspacing=0><tr><td>h</td></tr></table>x</td></tr></table>";
    parse(markup.c_str());
    layout.layout(300, 0, true);
    std::vector<int> bottoms;
    for (const TextLine& line : layout.getLines()) bottoms.push_back(line.bottom);
    EXPECT_EQ(bottoms, c.bottoms) << text_test::spelled(c.visible);
  }
}

TEST_F(PercentRows, ARowSpanningCellGrowsWithEveryRowItSpans) {
  parse(u"<table cellspacing=0><tr><td height=100px><table height=100% cellspacing=0>"
        u"<tr height=50%><td rowspan=2>x</td><td>a</td></tr><tr height=50%><td>b</td></tr>"
        u"</table></td></tr></table>");
  layout.layout(300, 0, true);
  const TextBox& inner = layout.getRootBox().children.front().children.front().children.front().children.front();
  EXPECT_EQ(heights(inner), (std::vector<int>{50, 50}));
  const TextBox& spanning = inner.children.front().children.front();
  EXPECT_EQ(spanning.y, inner.y);
  EXPECT_EQ(spanning.h, 100);
}

}  // namespace

namespace {

class WideTables : public ParsedLayoutTest {};

TEST_F(WideTables, ManyRowSpanningCellsInOneRowStayLinear) {
  // 20 000 cells spanning two rows over a row of 20 000 cells: the second
  // row holds 40 000 grid cells.
  std::u16string markup = u"<table><tr>";
  for (int i = 0; i < 20000; ++i) markup += u"<td rowspan=2>a</td>";
  markup += u"</tr><tr>";
  for (int i = 0; i < 20000; ++i) markup += u"<td>b</td>";
  markup += u"</tr></table>";
  parse(markup.c_str());
  layout.layout(600, 0, true);
  const TextBox& table = layout.getRootBox().children.front();
  const TextBox& first = table.children.front().children.front();
  const TextBox& second = *std::next(table.children.begin());
  EXPECT_EQ(second.children.size(), 40000u);
  EXPECT_EQ(first.y + first.h, second.y + second.h);
}

}  // namespace
