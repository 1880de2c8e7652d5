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

TEST_F(TableLayout, ASpanningCellSpreadsItsNeed) {
  // Three columns of 10 pixels; the spanning cell needs 40: 10 more.
  laidOut(u"<table cellspacing=0><tr><td colspan=3 width=40px>a</td></tr>"
          u"<tr><td width=10px>a</td><td width=10px>b</td><td width=10px>c</td></tr></table>",
          300);
  EXPECT_EQ(widths(1), (std::vector<int>{14, 13, 13}));
}

TEST_F(TableLayout, PercentageWidths) {
  // A 50 % table without cell widths shares equally.
  laidOut(u"<table width=50% cellspacing=0><tr><td>a</td><td>b</td></tr></table>", 200);
  EXPECT_EQ(widths(0), (std::vector<int>{50, 50}));
  EXPECT_EQ(table().w, 100);
  // 30 % is too little for six units: that column keeps its minimum.
  laidOut(u"<table cellspacing=0><tr><td width=70%>a</td><td width=30%>bbbbbb</td></tr></table>", 100);
  EXPECT_EQ(widths(0), (std::vector<int>{58, 42}));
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
    std::vector<int> bottoms, xs;
    bool operator==(const Snapshot& o) const { return bottoms == o.bottoms && xs == o.xs; }
  };
  Snapshot snapshot() const {
    Snapshot s;
    for (const TextLine& line : layout.getLines()) s.bottoms.push_back(line.bottom);
    for (const TextRun& run : layout.getRuns()) s.xs.push_back(run.x);
    return s;
  }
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
}

}  // namespace

namespace {

class PercentRows : public ParsedLayoutTest {};

TEST_F(PercentRows, PercentageRowsShareTheHeightLeft) {
  // A 100 % table of a 200-pixel root: a fixed row of 15, then rows of 25 %
  // and 75 % of the 185 left.
  parse(u"<table height=100% cellspacing=0><tr><td>fixed</td></tr><tr height=25%><td>a</td></tr>"
        u"<tr height=75%><td>b</td></tr></table>");
  layout.layout(300, 200, true);
  const TextBox& table = layout.getRootBox().children.front();
  std::vector<int> heights;
  for (const TextBox& row : table.children) heights.push_back(row.h);
  EXPECT_EQ(heights, (std::vector<int>{15, 46, 139}));
  EXPECT_EQ(table.h, 200);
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
