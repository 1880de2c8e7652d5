// Hit-testing, the selection and the plain text of a document, with the
// fake fonts (7 pixels a unit, 15-pixel lines).
#include <gtest/gtest.h>

#include "tests/text_format/kit/parsed_layout.h"

namespace {

// Checks which character, run, style and box a point falls on, and what selecting by points and
// reading the plain text give back. The tests lay a markup string out through the fixture's helper
// and then question the same layout object, so a selection or scroll offset set early in a test
// still holds for its later checks. Expected positions follow from the fixed character width: x
// divided by 7, rounded down, gives the character. Selections are half-open ranges between the
// anchor and the last point.
class HitTesting : public text_test::ParsedLayoutTest {
protected:
  // At the default width of 100, "Hello world" (11 characters, 77 pixels) stays on one line.
  void laidOut(const char16_t* markup, int width = 100) {
    parse(markup);
    layout.layout(width, 0, true);
  }
  std::string text(const vfx::FXWString& s) { return vfx::WideToChar(s); }
};

TEST_F(HitTesting, CharacterUnderAPoint) {
  laidOut(u"Hello world");
  struct Case {
    int x, y, position;
  };
  const Case cases[] = {
      {0, 5, 0}, {6, 5, 0}, {7, 5, 1}, {10, 5, 1}, {41, 5, 5}, {42, 5, 6}, {76, 5, 10},
      {500, 5, 11},  // right of the line's last run: its end
      {5, 100, 11},  // below the last line: the end of the last run
  };
  for (const Case& c : cases) EXPECT_EQ(layout.positionAt(c.x, c.y), c.position) << c.x << "," << c.y;
}

TEST_F(HitTesting, ACharacterInALongRunIsFoundByHalving) {
  const std::u16string word(100000, u'a');
  laidOut(word.c_str(), FXKTextLayout::kUnboundedWidth);
  // With several runs the search could stop at a short one, and the bound on measurements below
  // would prove nothing.
  ASSERT_EQ(layout.getRuns().size(), 1u);
  text_test::FakeFont& font = *text_test::headless().fonts[0];
  // Read after the layout, so that the measuring done there is not counted.
  const long before = font.measured;
  EXPECT_EQ(layout.positionAt(7 * 54321 + 3, 5), 54321);
  // Halving 100000 characters takes about 17 steps, so 40 leaves room for two measurements a step;
  // a walk from the start would need tens of thousands.
  EXPECT_LE(font.measured - before, 40) << "a logarithmic number of prefixes";
  EXPECT_EQ(layout.positionAt(7 * 100000 - 1, 5), 99999);
}

TEST_F(HitTesting, RunAndBoxUnderAPoint) {
  laidOut(u"Hello world");
  // The first run keeps its trailing blank: "Hello " is 0 to 6 and covers x 0 to 41, so x = 60 is
  // already in "world".
  EXPECT_EQ(layout.runRangeAt(10, 5), std::make_pair(0, 6));
  EXPECT_EQ(layout.runRangeAt(60, 5), std::make_pair(6, 11));
  EXPECT_EQ(layout.boxAt(&layout.getRootBox(), 10, 5), &layout.getRootBox());
  layout.selectWordAt(10, 5);
  EXPECT_EQ(text(layout.getSelectedText()), "Hello");  // the trailing blank is cut
  EXPECT_EQ(layout.getSelectionAnchor(), 0);
}

TEST_F(HitTesting, AnEmptyDocumentHasNothingUnderAnyPoint) {
  laidOut(u"");
  EXPECT_EQ(layout.positionAt(10, 5), 0);
  EXPECT_EQ(layout.runRangeAt(10, 5), std::make_pair(0, 0));
  // Compares addresses: even without text there must be a first style run to point at.
  EXPECT_EQ(layout.styleAt(10, 5), &layout.getStyleRuns().begin()->second);
  EXPECT_EQ(text(layout.getText()), "");
}

TEST_F(HitTesting, ExtendingKeepsTheAnchor) {
  laidOut(u"Hello world");
  layout.setCursorAt(42, 5);  // before "w"
  EXPECT_FALSE(layout.hasSelection());
  layout.extendSelectionTo(10, 5);  // left of the anchor
  EXPECT_EQ(layout.selectionStart_, 1);
  EXPECT_EQ(layout.selectionEnd_, 6);
  layout.extendSelectionTo(76, 5);  // and right of it
  // 76 / 7 gives 10, and the end is exclusive, so the "d" under the point stays out.
  EXPECT_EQ(layout.selectionStart_, 6);
  EXPECT_EQ(layout.selectionEnd_, 10);
  EXPECT_EQ(text(layout.getSelectedText()), "worl");
  layout.extendSelectionTo(42, 5);
  EXPECT_FALSE(layout.hasSelection());
  EXPECT_EQ(text(layout.getSelectedText()), "");
  layout.selectAll();
  EXPECT_EQ(text(layout.getSelectedText()), "Hello world");
  layout.clearSelection();
  EXPECT_EQ(layout.getSelectionAnchor(), 0);
  EXPECT_FALSE(layout.hasSelection());
}

TEST_F(HitTesting, SelectingRightOfALineTakesItToTheLinesEnd) {
  laidOut(u"Hello world", 60);  // two lines
  layout.setCursorAt(0, 5);
  // "Hello " ends at x = 42, so 59 is past the line's text and gives the run's end, 6. The blank
  // is in the range but not in the text.
  layout.extendSelectionTo(59, 5);
  EXPECT_EQ(text(layout.getSelectedText()), "Hello");
  EXPECT_EQ(layout.selectionEnd_, 6);
}

TEST_F(HitTesting, PlainTextOfTheDocument) {
  struct Case {
    const char16_t* markup;
    const char* text;
  };
  const Case cases[] = {
      {u"<table><tr><td>a</td><td>b</td></tr><tr><td>c</td><td>d</td></tr></table>", "a b \nc d"},
      {u"x<p>y</p>", "x\ny"},
      {u"x\n<p>y</p>", "x\ny"},
      {u"a\tb", "a\tb"},
      {u"a\tb\t", "a\tb\t"},
      {u"a<br/>b", "a\nb"},
      {u"<table><tr>row text<td>a</td></tr></table>", "a"},
      {u"  <p> lead </p>  ", "lead"},
  };
  for (const Case& c : cases) {
    laidOut(c.markup, 400);
    EXPECT_EQ(text(layout.getText()), c.text) << text(vfx::FXWString(c.markup));
  }
}

TEST_F(HitTesting, AConstantBoxIsHitWhereItIsShown) {
  laidOut(u"<p>top</p><table constant_y=true><tr><td>fixed</td></tr></table><p>below</p>", 200);
  const TextBox* fixed = nullptr;
  for (const TextBox& child : layout.getRootBox().children)
    if (child.flags & BOX_CONSTANT_Y) fixed = &child;
  ASSERT_NE(fixed, nullptr);
  layout.setScrollOffset(0, 200);
  // The box is shown 200 pixels lower than its document place.
  const auto within = [&](const TextBox* box) {
    while (box && box != fixed) box = box->parent;
    return box == fixed;
  };
  EXPECT_TRUE(within(layout.boxAt(&layout.getRootBox(), 3, fixed->y + 200 + 2)));
  const int position = layout.positionAt(3, fixed->y + 200 + 2);
  EXPECT_GE(position, fixed->textStart);
  EXPECT_LT(position, fixed->textEnd);
  // Once scrolled, the box's document place belongs to whatever else lies there.
  EXPECT_FALSE(within(layout.boxAt(&layout.getRootBox(), 3, fixed->y + 2)));
}

TEST_F(HitTesting, MakeVisibleRectJoinsTheFirstAndTheLastMarkedBox) {
  laidOut(u"<p>one</p><p>two</p>");
  TextRect r;
  EXPECT_FALSE(layout.getMakeVisibleRect(r));
  laidOut(u"<table make-visible=true><tr><td>one</td></tr></table><p>two</p><table make-visible=true><tr><td>three</td></tr></table>");
  ASSERT_TRUE(layout.getMakeVisibleRect(r));
  const TextBox& first = layout.getRootBox().children.front();
  const TextBox& last = layout.getRootBox().children.back();
  EXPECT_EQ(r.x, std::min(first.x, last.x));
  EXPECT_EQ(r.y, first.y);
  EXPECT_EQ(r.y + r.h, last.y + last.h);
  // More than two 15-pixel lines, so the rectangle also takes in the unmarked paragraph between
  // the tables.
  EXPECT_GT(r.h, 30);
}

}  // namespace
