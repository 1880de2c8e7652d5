// Block elements: paragraphs, layers, divs, vertical pads, contexts, tables
// and separators on the box tree, and what bad nesting gets.
#include <gtest/gtest.h>

#include <functional>

#include "tests/text_format/kit/parsed_layout.h"
#include "text_format/document/objects/TextObjects.h"

namespace {

class Blocks : public text_test::ParsedLayoutTest {
protected:
  // Needs a root with at least one child. It looks the box up on each call, so after another parse
  // it gives the box of the newer markup.
  TextBox& first() { return layout.getRootBox().children.front(); }
  // Null means either that no object stands at the position or that it has another class, so one
  // null check in a test covers both.
  template <class Object>
  Object* objectAt(int position) {
    auto it = layout.getObjects().find(position);
    return it == layout.getObjects().end() ? nullptr : dynamic_cast<Object*>(it->second);
  }
};

TEST_F(Blocks, ParagraphsLeaveAPadInTheirParent) {
  auto doc = parse(u"<p>a</p><p>b</p>");
  // In these dumps a bar is a block end and an at sign an object. The letters are at 0 and 4 and
  // the pads at 2 and 6, so the paragraph boxes [0,1) and [4,5) hold only their letter and the
  // pads fall to the root.
  EXPECT_EQ(doc.text(), "a|@|b|@|");
  EXPECT_EQ(doc.boxes(), "1[0,8){2[0,1) 3[4,5)}");
  for (int at : {2, 6}) {
    auto* pad = objectAt<VerticalPad>(at);
    ASSERT_NE(pad, nullptr) << at;
    EXPECT_EQ(pad->ownerBox, &layout.getRootBox());
    EXPECT_EQ(pad->getHeight(), 10) << "2 units of a third of the 15-pixel font";
  }
  EXPECT_EQ(first().flags & BOX_PARAGRAPH, FXuint(BOX_PARAGRAPH));
  // A line end straight after the closing tag is dropped. With a blank in between, both the blank
  // and the line end stay in the text.
  EXPECT_EQ(parse(u"<p>x</p>\ny").text(), "x|@|y");
  EXPECT_EQ(parse(u"<p>x</p> \ny").text(), "x|@| \ny");
}

TEST_F(Blocks, ParagraphAttributesGoToTheState) {
  auto doc = parse(u"<p align=center bgcolor=#102030 bgcolor-gradient-2=#405060 gradient=vertical>x</p>y");
  EXPECT_EQ(doc.stateAt(0)->flags & TEXT_ALIGN_MASK, FXuint(TEXT_ALIGN_CENTER));
  // Position 4 is the y: x, block end, pad and block end take 0 to 3.
  EXPECT_EQ(doc.flagsAt(4) & TEXT_ALIGN_MASK, FXuint(TEXT_ALIGN_LEFT)) << "the paragraph's close ends it";
  // Markup gives red, green, blue, while the stored value runs alpha, blue, green, red: #102030
  // becomes 0xFF302010.
  EXPECT_EQ(first().colours[TextBox::BACK_COLOUR].value(), 0xFF302010u);
  EXPECT_EQ(first().colours[TextBox::GRADIENT_COLOUR].value(), 0xFF605040u);
  EXPECT_TRUE(first().flags & BOX_VERTICAL_GRADIENT);
  parse(u"<p bgcolor=#102030 gradient=horizontal>x");
  EXPECT_EQ(first().colours[TextBox::HOVER_BACK_COLOUR].value(), 0xFF302010u) << "bgcolor alone: hover alike";
  // A gradient direction without a second colour leaves the gradient colour unset.
  EXPECT_EQ(first().colours[TextBox::GRADIENT_COLOUR].value(), 0u);
  // Attributes apply in the order written and bgcolor sets the hover colour too, so bgcolor-hover
  // survives only when it comes after. The first paragraph is never closed, which makes the second
  // its child.
  parse(u"<p bgcolor-hover=#000001 bgcolor=#102030>x<p bgcolor=#102030 bgcolor-hover=#000001>");
  EXPECT_EQ(first().colours[TextBox::HOVER_BACK_COLOUR].value(), 0xFF302010u) << "overwritten by bgcolor";
  EXPECT_EQ(first().children.front().colours[TextBox::HOVER_BACK_COLOUR].value(), 0xFF010000u);
  parse(u"<p stock=nosuch font-color-hover=#000001>x");
  EXPECT_EQ(first().colours[TextBox::TEXT_COLOUR].value(), 0u) << "an unknown stock colour changes nothing";
  // The hover text colour is set alone; the normal text colour checked above stays 0.
  EXPECT_EQ(first().colours[TextBox::HOVER_TEXT_COLOUR].value(), 0xFF010000u);
  parse(u"<p stock=windowtextcolor font-color=#010203>x");
  EXPECT_EQ(first().colours[TextBox::TEXT_COLOUR].value(), 0xFF030201u) << "the later colour wins";
}

TEST_F(Blocks, ContextsScopeFormatting) {
  auto doc = parse(u"a<context id=c><b>x</context>y<context id=c>z</context>");
  EXPECT_EQ(doc.text(), "a|x|y|z|");
  // The bold tag has no close of its own: x at 2 is bold, and the context's close ends it before y
  // at 4.
  EXPECT_TRUE(doc.flagsAt(2) & TEXT_BOLD);
  EXPECT_FALSE(doc.flagsAt(4) & TEXT_BOLD);
  ASSERT_EQ(layout.getRootContext().children.size(), 2u);
  EXPECT_EQ(layout.getContextIds().at(u"c"), &layout.getRootContext().children.back()) << "the id names the newest";
  // The range covers just the x at 2; the block ends at 1 and 3 lie outside the context.
  EXPECT_EQ(layout.getRootContext().children.front().start, 2);
  EXPECT_EQ(layout.getRootContext().children.front().end, 3);
  doc = parse(u"</context></context>a<context>b");
  EXPECT_EQ(doc.text(), "a|b") << "a close with only the root open changes nothing";
}

TEST_F(Blocks, VerticalPads) {
  parse(u"<vpad/>");
  // Even when it is alone in the markup, the pad stands at position 1, not 0. The separators below
  // do the same.
  auto* pad = objectAt<VerticalPad>(1);
  ASSERT_NE(pad, nullptr);
  // Without a height the pad counts one unit.
  EXPECT_EQ(pad->pad, 1);
  // This differs from a paragraph's pad, which belongs to the paragraph's parent.
  EXPECT_EQ(pad->ownerBox, &first()) << "the pad sits in its own box";
  parse(u"<vpad height=12px/>");
  EXPECT_TRUE(first().flags & BOX_PIXELS);
  // With px the number is the height itself and is not scaled by the font, as the paragraph pad's
  // 2 units are.
  EXPECT_EQ(objectAt<VerticalPad>(1)->getHeight(), 12);
}

TEST_F(Blocks, LayersAndDivs) {
  parse(u"<layer>x</layer>");
  // Compares the whole flag word, so a layer must not set a further bit.
  EXPECT_EQ(first().flags, FXuint(BOX_LAYER));
  // The value "true" switches a bit on and "yes" does not. If both spellings of uniform width are
  // given, the one with the underscore decides, unless its value is empty; then the hyphenated one
  // counts.
  struct Case {
    const char16_t* markup;
    FXuint bits;
  } cases[] = {
      {u"<div vertical=true>", BOX_COLUMN},
      {u"<div vertical=yes>", 0},
      {u"<div table=true>", BOX_ROW},
      {u"<div uniform-width=true>", BOX_TABLE},
      {u"<div uniform_width=false uniform-width=true>", 0},
      {u"<div uniform_width= uniform-width=true>", BOX_TABLE},
  };
  for (const auto& k : cases) {
    parse(k.markup);
    // The mask keeps only the four layout bits, and BOX_DIV is expected in each case next to the
    // case's own bit.
    EXPECT_EQ(first().flags & (BOX_TABLE | BOX_ROW | BOX_COLUMN | BOX_DIV), BOX_DIV | k.bits) << vfx::WideToChar(k.markup);
  }
}

TEST_F(Blocks, TableAttributes) {
  struct Case {
    const char* name;
    const char16_t* markup;
    // A function instead of expected values, because the cases look at different members of the
    // box.
    std::function<void(const TextBox&)> check;
  } cases[] = {
      {"PercentThenUnits", u"<td width=50% width=120>",
       [](const TextBox& b) {
         EXPECT_EQ(b.width, 120);
         // The later width in units replaces the number and also clears the percent flag set by
         // the first.
         EXPECT_FALSE(b.flags & BOX_WIDTH_PERCENT);
       }},
      {"Percent", u"<td width=50%>",
       [](const TextBox& b) {
         EXPECT_EQ(b.width, 50);
         EXPECT_TRUE(b.flags & BOX_WIDTH_PERCENT);
       }},
      {"HeightPercentStays", u"<td height=20% height=30>",
       [](const TextBox& b) {
         EXPECT_EQ(b.height, 30);
         // Height differs from width here: the number is replaced, but the percent flag from the
         // first value remains.
         EXPECT_TRUE(b.flags & BOX_HEIGHT_PERCENT);
       }},
      {"TablePaddings", u"<table cellpadding=4 cellspacing=2>",
       [](const TextBox& b) {
         EXPECT_EQ(b.cellPadding, 4);
         EXPECT_EQ(b.spacing, 2);
       }},
      {"CellIgnoresPaddings", u"<td cellpadding=4 cellspacing=2>",
       [](const TextBox& b) {
         // A cell keeps its defaults, 0 for padding and 1 for spacing; the same attributes on a
         // table are taken, as the case above shows.
         EXPECT_EQ(b.cellPadding, 0);
         EXPECT_EQ(b.spacing, 1);
       }},
      {"SpanOfOne", u"<td colspan=1>", [](const TextBox& b) { EXPECT_FALSE(b.flags & BOX_COLSPAN); }},
      {"SpanOfThree", u"<td colspan=3 rowspan=2>",
       [](const TextBox& b) {
         EXPECT_EQ(b.colspan, 3);
         // The flag marks a span above one; the case before shows that colspan=1 leaves it clear.
         EXPECT_TRUE(b.flags & BOX_COLSPAN);
         EXPECT_EQ(b.rowspan, 2);
         EXPECT_TRUE(b.flags & BOX_ROWSPAN);
       }},
      {"LargeSpanCountsAsTheLargest", u"<td colspan=300 rowspan=256>",
       [](const TextBox& b) {
         // Values over 255 are capped. Cut down to eight bits instead, 300 would become 44 and 256
         // would become 0.
         EXPECT_EQ(b.colspan, 255);
         EXPECT_EQ(b.rowspan, 255);
       }},
      {"VisibleFalse", u"<td visible=false>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_HIDDEN); }},
      {"ThreeDs", u"<td hiddden=true>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_HIDDEN); }},
      {"TwoDs", u"<td hidden=true>", [](const TextBox& b) { EXPECT_FALSE(b.flags & BOX_HIDDEN); }},
      {"StateDisabled", u"<tr state=disabled>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_DISABLED); }},
      {"EnabledFalse", u"<tr enabled=false>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_DISABLED); }},
      {"DisabledOne", u"<tr disabled=1>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_DISABLED); }},
      {"EnabledEmpty", u"<tr enabled=>", [](const TextBox& b) { EXPECT_FALSE(b.flags & BOX_DISABLED); }},
      {"TransparentFalse", u"<table transparent=false>", [](const TextBox& b) { EXPECT_TRUE(b.flags & BOX_OPAQUE); }},
      {"TransparentFive", u"<table transparent=5>", [](const TextBox& b) { EXPECT_FALSE(b.flags & BOX_OPAQUE); }},
      {"ConstantX", u"<td constant_x=1 constant_y=yes>",
       [](const TextBox& b) {
         // Here 1 switches the flag on, while "yes" for the other axis does nothing.
         EXPECT_TRUE(b.flags & BOX_CONSTANT_X);
         EXPECT_FALSE(b.flags & BOX_CONSTANT_Y);
       }},
      {"AlignIntoBoxAndState", u"<td align=right valign=bottom>",
       [](const TextBox& b) { EXPECT_EQ(b.alignment, FXuint(TEXT_ALIGN_RIGHT | TEXT_VALIGN_BOTTOM)); }},
  };
  for (const auto& k : cases) {
    // The checks run inside lambdas, so without this trace a failure would not tell which case it
    // belongs to.
    SCOPED_TRACE(k.name);
    // The markup opens one element and never closes it, which makes that element's box the root's
    // first child.
    parse(k.markup);
    k.check(first());
  }
}

TEST_F(Blocks, TablesNestAndReturnTheirCodes) {
  auto doc = parse(u"<table><tr><td>a</td>\n</tr>\n</table>\nb");
  // The three line ends each follow a closing tag directly and are dropped, so only the two
  // letters remain.
  EXPECT_EQ(doc.text(), "ab") << "each close ends a block";
  // Box numbers follow the order of opening: root, table, row, cell. The inner three end at 1,
  // which leaves b to the root.
  EXPECT_EQ(doc.boxes(), "1[0,2){2[0,1){3[0,1){4[0,1)}}}");
  EXPECT_EQ(first().flags & BOX_TABLE, FXuint(BOX_TABLE));
}

TEST_F(Blocks, MakeVisibleCells) {
  parse(u"<td make-visible=true>a</td><td>b</td><td make-visible=1>c</td>");
  ASSERT_NE(layout.getFirstMakeVisible(), nullptr);
  // The cells hold a, b and c at 0, 1 and 2. The middle cell has no attribute, so first and last
  // are the outer two.
  EXPECT_EQ(layout.getFirstMakeVisible()->textStart, 0);
  EXPECT_EQ(layout.getLastMakeVisible()->textStart, 2);
}

TEST_F(Blocks, CellTooltip) {
  auto doc = parse(u"<td tooltip=tip>a</td>b");
  // A cell's tooltip is kept in the text state, not looked up on the box, and is gone again for
  // the b after the close.
  ASSERT_NE(doc.stateAt(0)->tooltip, nullptr);
  EXPECT_TRUE(doc.stateAt(0)->flags & TEXT_TOOLTIP);
  EXPECT_EQ(doc.stateAt(1)->tooltip, nullptr);
}

TEST_F(Blocks, Separators) {
  // The table separates what the markup asks from what the line gets. A sunken line is 2 thick
  // though 5 is asked, a height of 0 becomes 1, and the unknown type "dotted" falls back to a
  // plain line. Both type and style can choose the kind.
  struct Case {
    const char16_t* markup;
    FXuint type;
    int thickness;
    int width;
    FXuint lineFlags;
  } cases[] = {
      {u"<hr>", Line::PLAIN, 1, 0, 0},
      {u"<hr type=sunken height=5>", Line::SUNKEN, 2, 0, 0},
      {u"<separator width=50%>", Line::PLAIN, 1, 50, Line::WIDTH_PERCENT},
      {u"<separator width=50 height=0>", Line::PLAIN, 1, 50, 0},
      {u"<hr style=gradient height=3>", Line::GRADIENT, 3, 0, 0},
      {u"<hr type=cyclegradient>", Line::CYCLE_GRADIENT, 1, 0, 0},
      {u"<hr type=dotted>", Line::PLAIN, 1, 0, 0},
  };
  for (const auto& k : cases) {
    parse(k.markup);
    auto* line = objectAt<Line>(1);
    ASSERT_NE(line, nullptr) << vfx::WideToChar(k.markup);
    EXPECT_EQ(line->type, k.type) << vfx::WideToChar(k.markup);
    EXPECT_EQ(line->thickness, k.thickness) << vfx::WideToChar(k.markup);
    EXPECT_EQ(line->lineWidth, k.width) << vfx::WideToChar(k.markup);
    EXPECT_EQ(line->lineFlags, k.lineFlags) << vfx::WideToChar(k.markup);
    EXPECT_EQ(line->ownerBox, &first());
  }
  parse(u"<hr>");
  EXPECT_EQ(objectAt<Line>(1)->colour, 0u);
  parse(u"<hr type=sunken>");
  vfx::FXApp& app = text_test::headless();
  // Expected values come from the same application object, so the test holds whatever the system
  // colours are.
  EXPECT_EQ(objectAt<Line>(1)->colour, app.getStockColorValue(vfx::FXApp::COLOR_HILITE));
  EXPECT_EQ(objectAt<Line>(1)->secondColour, app.getStockColorValue(vfx::FXApp::COLOR_SHADOW));
  parse(u"<hr nosuch=1 color=#0000ff>");
  // The unknown attribute in front is skipped and does not stop the colour behind it from being
  // read.
  EXPECT_EQ(objectAt<Line>(1)->colour, 0xFFFF0000u);
  parse(u"<style name=gradient bgcolor=#010203><hr style=gradient>");
  // The word gradient therefore does two things: it picks the line type and applies the class of
  // that name to the separator's box.
  EXPECT_EQ(first().colours[TextBox::BACK_COLOUR].value(), 0xFF030201u) << "a separator's style also names a class";
}

// Every block element, opened 10 000 times without a close, and closed
// where nothing is open.
TEST_F(Blocks, NestingIsBoundedAndStrayClosesChangeNothing) {
  for (const char16_t* name : {u"p", u"layer", u"div", u"vpad", u"table", u"tr", u"td", u"row", u"col", u"column",
                               u"hr", u"separator", u"context"}) {
    vfx::FXWString markup;
    // Each open is followed by a letter, so there is text to place at every depth, including past
    // the limit.
    for (int i = 0; i < 10000; ++i) markup.append(u"<").append(name).append(u">x");
    for (int i = 0; i < 300; ++i) markup.append(u"</").append(name).append(u">");
    markup.append(u"</").append(name).append(u">end");
    // The markup is cut back rather than nested further, and setText reports this by returning
    // false. The next check wants the nesting limit as the only one hit.
    EXPECT_FALSE(layout.setText(markup)) << vfx::WideToChar(name);
    EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_NESTING)) << vfx::WideToChar(name);
    EXPECT_LE(text_test::LayoutInspection(layout).deepest(), FXKTextLayout::kMaxOpenBoxes);
    vfx::FXWString stray;
    for (int i = 0; i < 50; ++i) stray.append(u"</").append(name).append(u">");
    stray.append(u"y");
    // The same layout object is used again, so this also shows that the limit reported before does
    // not stick to the next text.
    EXPECT_TRUE(layout.setText(stray)) << vfx::WideToChar(name);
    // Fifty closes with nothing open leave no box, pad or block end behind: just the root with its
    // one letter.
    EXPECT_EQ(text_test::LayoutInspection(layout).boxes(), "1[0,1)") << vfx::WideToChar(name);
    EXPECT_EQ(text_test::LayoutInspection(layout).text(), "y") << vfx::WideToChar(name);
  }
}

}  // namespace
