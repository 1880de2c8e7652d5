// The focus among links (Tab order and the arrow keys), the hover, and the
// links, tooltips and anchors found by point or name.
#include <gtest/gtest.h>

#include "tests/text_format/kit/parsed_layout.h"

namespace {

// Lays out small documents and moves the focus, the hover and the lookups over them. laidOut()
// must come first, because it parses the markup and then gives boxes and text the coordinates that
// the point and direction queries use. Focus has two forms: an inline link is known by its link
// entry alone, a link around a box also by the focused box and its highlight flag. Expected x
// values come from the fake font's 7 pixels per unit, and lines are 15 pixels high.
class FocusAndLinks : public text_test::ParsedLayoutTest {
protected:
  void laidOut(const char16_t* markup, int width = 300) {
    parse(markup);
    layout.layout(width, 0, true);
  }
  // The focus entry points into the link list, so subtracting its start gives the index; -1 means
  // no focus. Index 0 is the document's own entry, so real links start at 1.
  int focusIndex() const {
    const LinkEntry* entry = layout.getFocusEntry();
    return entry ? static_cast<int>(entry - layout.getLinks().data()) : -1;
  }
  // Accepts null, so a test can pass the focused box without checking first that there is one.
  static bool highlighted(const TextBox* box) { return box && (box->flags & BOX_HIGHLIGHTED); }
};

TEST_F(FocusAndLinks, TabWalksTheInlineLinksAndRunsOffTheEnd) {
  laidOut(u"<a href=one>first</a> and <a href=two>second</a>");
  ASSERT_EQ(layout.getLinks().size(), 3u);
  // A null result does not mean that the move failed. The method returns a box, and an inline link
  // has none, so the index has to be checked as well.
  EXPECT_EQ(layout.moveFocus(FXKTextLayout::FOCUS_NEXT), nullptr);
  EXPECT_EQ(focusIndex(), 1);
  layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  EXPECT_EQ(focusIndex(), 2);
  TextRect r;
  ASSERT_TRUE(layout.getFocusRect(r));
  // "first" and " and " are five units each, so the second link starts after ten units, at 70.
  EXPECT_EQ(r.x, 7 * 10) << "the rectangle of the link's own text";
  EXPECT_EQ(r.y, 0);
  EXPECT_EQ(r.h, 15);
  layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  EXPECT_EQ(focusIndex(), -1);
  EXPECT_FALSE(layout.getFocusRect(r));

  // Shift+Tab from the first link leaves the document too.
  layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  ASSERT_EQ(focusIndex(), 1);
  layout.moveFocus(FXKTextLayout::FOCUS_PREVIOUS);
  EXPECT_EQ(focusIndex(), -1);
  // Shift+Tab with nothing focused starts at the last link.
  layout.moveFocus(FXKTextLayout::FOCUS_PREVIOUS);
  EXPECT_EQ(focusIndex(), 2);
}

TEST_F(FocusAndLinks, BoxLinksAreFocusedByTheirBoxes) {
  laidOut(u"<a href=one><p>first</p></a><a href=two><p>second</p></a>");
  const std::vector<LinkEntry>& links = layout.getLinks();
  ASSERT_EQ(links.size(), 3u);
  // The ids are half-open ranges: the first link covers box 2, and its end, 3, is where the second
  // one begins.
  EXPECT_EQ(links[1].firstBoxId, 2);
  EXPECT_EQ(links[1].endBoxId, 3);
  EXPECT_EQ(links[2].firstBoxId, 3);
  EXPECT_EQ(links[2].endBoxId, 4);

  TextBox* first = layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->id, 2);
  EXPECT_TRUE(highlighted(first));
  TextRect r;
  ASSERT_TRUE(layout.getFocusRect(r));
  EXPECT_EQ(r.x, first->x);
  EXPECT_EQ(r.y, first->y);
  EXPECT_EQ(r.w, first->w);
  EXPECT_EQ(r.h, first->h);

  TextBox* second = layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->id, 3);
  // Moving on must take the flag off the old box, or two links would look focused at once.
  EXPECT_FALSE(highlighted(first));
  EXPECT_TRUE(highlighted(second));
  EXPECT_EQ(layout.moveFocus(FXKTextLayout::FOCUS_NEXT), nullptr) << "past the last link";
  EXPECT_EQ(layout.getFocusedBox(), nullptr);
  EXPECT_FALSE(highlighted(second));
  // Running past the end clears the focus but remembers the box, so FOCUS_SAVED returns to the
  // second link.
  EXPECT_EQ(layout.moveFocus(FXKTextLayout::FOCUS_SAVED), second);

  layout.clearFocus();
  EXPECT_FALSE(highlighted(second));
}

TEST_F(FocusAndLinks, ABoxLinkThenAnInlineOne) {
  laidOut(u"<a href=one><p>box</p></a>text <a href=two>inline</a>");
  ASSERT_NE(layout.moveFocus(FXKTextLayout::FOCUS_NEXT), nullptr);
  // Null here stands for the inline link, not for the end of the list; the next line tells the two
  // apart.
  EXPECT_EQ(layout.moveFocus(FXKTextLayout::FOCUS_NEXT), nullptr);
  EXPECT_EQ(focusIndex(), 2) << "the inline link takes the focus entry";
  // Passes both when no box is focused and when the old box has merely lost its highlight.
  EXPECT_FALSE(highlighted(layout.getFocusedBox()));
  layout.moveFocus(FXKTextLayout::FOCUS_NEXT);
  EXPECT_EQ(focusIndex(), -1);
  TextRect r;
  EXPECT_FALSE(layout.getFocusRect(r)) << "Tab ran past the last link";
}

// The result tells where the second rectangle lies as seen from the first: 1 above, 2 left, 4
// right, 8 below, and 16 for the same centre. Bits combine, so a rectangle up and to the left
// gives 3. The 6 by 6 one at (2,2) shares the centre (5,5) with the big one and gives 16 despite
// its smaller size.
TEST_F(FocusAndLinks, RectangleRelations) {
  struct Case {
    TextRect a, c;
    FXuint relation;
  };
  const Case cases[] = {
      {{0, 0, 10, 10}, {0, 0, 10, 10}, 16},
      {{2, 2, 6, 6}, {0, 0, 10, 10}, 16},           // the same centre
      {{50, 0, 10, 10}, {0, 0, 10, 10}, 2},          // a lies right of c: c is to the left
      {{0, 0, 10, 10}, {50, 0, 10, 10}, 4},
      {{0, 50, 10, 10}, {0, 0, 10, 10}, 1},          // c above
      {{0, 0, 10, 10}, {0, 50, 10, 10}, 8},
      {{50, 50, 10, 10}, {0, 0, 10, 10}, 2 | 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FXKTextLayout::rectRelation(c.a, c.c), c.relation) << c.a.x << "," << c.a.y << " " << c.c.x;
}

TEST_F(FocusAndLinks, ArrowDownPrefersTheLinkStraightBelow) {
  // A is in the left column of row one, C in the right column of row two and B in the left column
  // of row three. Going down from A, C is met first but B is in line with A.
  laidOut(u"<table><tr><td width=50%><a href=a><p>A</p></a></td><td width=50%>x</td></tr>"
          u"<tr><td>y</td><td><a href=c><p>C</p></a></td></tr>"
          u"<tr><td><a href=b><p>B</p></a></td><td>z</td></tr></table>");
  const std::vector<LinkEntry>& links = layout.getLinks();
  ASSERT_EQ(links.size(), 4u);
  TextBox* a = layout.findBox(links[1].firstBoxId);
  // Links are listed in document order, so C has index 2 and B index 3.
  TextBox* c = layout.findBox(links[2].firstBoxId);
  TextBox* b = layout.findBox(links[3].firstBoxId);
  ASSERT_TRUE(a && b && c);
  ASSERT_LT(c->y, b->y) << "C is nearer, but offset";
  EXPECT_EQ(layout.findNearestEntry(a, FXKTextLayout::DIRECTION_DOWN, 2), b);
  EXPECT_EQ(layout.findNearestEntry(a, FXKTextLayout::DIRECTION_UP, 2), nullptr);
  // The same preference holds upwards: C lies between the two rows but A is straight above.
  EXPECT_EQ(layout.findNearestEntry(b, FXKTextLayout::DIRECTION_UP, 2), a);
  // Nothing stands level with A on its right except plain text, so the offset C is accepted.
  EXPECT_EQ(layout.findNearestEntry(a, FXKTextLayout::DIRECTION_RIGHT, 2), c) << "no overlap at all: the nearest";

  // focusInDirection takes no start box, so the focus has to be on A beforehand.
  layout.setFocusBox(a);
  EXPECT_EQ(layout.focusInDirection(FXKTextLayout::DIRECTION_DOWN, 1), b);
  EXPECT_EQ(layout.getFocusedBox(), b);
  EXPECT_TRUE(highlighted(b));
  EXPECT_FALSE(highlighted(a));
}

TEST_F(FocusAndLinks, HoverOverLinksAndADisabledBox) {
  laidOut(u"Click <a href=help:12>here</a> or <a href=x format=flatex>there</a>"
          u"<table><tr><td disabled=true><a href=y format=flat><p>off</p></a></td></tr></table>");
  EXPECT_FALSE(layout.hoverAt(3, 5)) << "plain text";
  // "Click " is six units, so x = 45 falls in the first letter of "here"; " or " then puts "there"
  // at unit 14.
  EXPECT_TRUE(layout.hoverAt(7 * 6 + 3, 5)) << "over \"here\"";
  EXPECT_EQ(layout.getHoveredId(), -1) << "an ordinary link is not a flatex one";
  EXPECT_TRUE(layout.hoverAt(7 * 14 + 3, 5)) << "over \"there\"";
  // Only the flatex link records a hovered id, though hoverAt reports true for both links.
  EXPECT_NE(layout.getHoveredId(), -1);
  const TextBox* cell = layout.boxAt(&layout.getRootBox(), 3, 20);
  // Proves that the point (3,20) hits a box below the first text line. Without this check the next
  // expectation would also hold over blank space.
  ASSERT_NE(cell, &layout.getRootBox());
  EXPECT_FALSE(layout.hoverAt(3, 20)) << "a disabled box shows no link";
  EXPECT_EQ(layout.getHoveredId(), -1);
  EXPECT_FALSE(highlighted(layout.getFocusedBox()));
  EXPECT_FALSE(layout.hoverAt(-1, -1));
  // Leaving the document with a point outside it also drops the focused box.
  EXPECT_EQ(layout.getFocusedBox(), nullptr);
}

TEST_F(FocusAndLinks, LinkAndTooltipUnderAPoint) {
  laidOut(u"Click <a href=help:12 tooltip=\"Opens help\">here</a> now");
  const TextState* link = layout.linkAt(7 * 6 + 3, 5);
  ASSERT_NE(link, nullptr);
  EXPECT_EQ(vfx::WideToChar(link->linkTarget), "help:12");
  EXPECT_EQ(layout.linkAt(3, 5), nullptr);
  // "Click here " is eleven units, so x = 80 lies in the n of "now", past the end of the link.
  EXPECT_EQ(layout.linkAt(7 * 11 + 3, 5), nullptr) << "after the link";
  const ValueRecord* tip = layout.tooltipAt(7 * 6 + 3, 5);
  ASSERT_NE(tip, nullptr);
  ASSERT_NE(tip->asText(), nullptr);
  EXPECT_EQ(layout.tooltipAt(3, 5), nullptr);
  // An inline link counts too: the result is the box that holds its text.
  EXPECT_NE(layout.enabledLinkBoxAt(7 * 6 + 3, 5), nullptr);
  EXPECT_EQ(layout.enabledLinkBoxAt(3, 5), nullptr);
}

TEST_F(FocusAndLinks, AnchorsByName) {
  laidOut(u"<anchor name=top>a</anchor><anchor name=same>b</anchor><anchor name=same>c</anchor>");
  const LinkEntry* top = layout.findAnchor(u"top");
  const LinkEntry* same = layout.findAnchor(u"same");
  ASSERT_TRUE(top && same);
  EXPECT_LT(top->start, same->start);
  EXPECT_EQ(same, &layout.getAnchors()[2]) << "the earlier of the two";
  EXPECT_EQ(layout.findAnchor(u"missing"), nullptr);

  // This parse replaces the anchor records, so the pointers top and same must not be used after
  // it.
  laidOut(u"</anchor></anchor><anchor name=again>x</anchor>");
  EXPECT_EQ(layout.getAnchors().size(), 1u) << "after an unmatched close the first entry is used again";
  EXPECT_EQ(layout.findAnchor(u"again"), &layout.getAnchors()[0]);
}

TEST_F(FocusAndLinks, BoxesAreFoundById) {
  laidOut(u"<p>a</p><table><tr><td>b</td></tr></table>");
  for (int id = 0; id <= layout.getBoxCounter(); ++id) {
    TextBox* box = layout.findBox(id);
    // An id up to the counter need not have a box; the test asks only that a box found carries the
    // id searched for.
    if (box) EXPECT_EQ(box->id, id);
  }
  EXPECT_EQ(layout.findBox(-1), nullptr);
  // Ids outside the range, negative or above the counter, must give null and not a neighbouring
  // box.
  EXPECT_EQ(layout.findBox(layout.getBoxCounter() + 5), nullptr);
  EXPECT_EQ(layout.findBox(layout.getRootBox().id), &layout.getRootBox());
  laidOut(u"<p>new</p>");
  ASSERT_NE(layout.findBox(2), nullptr);
  EXPECT_EQ(layout.findBox(2)->textStart, 0) << "the index follows the new document";
}

}  // namespace
