// The inline elements: alignment and font-style switches, indent, tab stops,
// hot key, font, colours, html mode and anchors; and the link and anchor
// entries.
#include <gtest/gtest.h>

#include "tests/text_format/kit/parsed_layout.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

using text_test::LayoutInspection;

// Parses short markup and checks what the inline elements leave in the layout's records. Text
// elements are checked through the style runs by text position, while box colours and html mode
// are read from the root box after the parse. Anchors and links are checked as entry lists whose
// entry 0 belongs to the document, so the first one in the markup normally has index 1. Two link
// tests skip markup and call the layout's open and close methods directly.
class Inline : public text_test::ParsedLayoutTest {};

// Positions count text units, not markup, so in "<center>x</center>y" position 1 is the y. The
// last switch opened wins, and a close sets left instead of going back to an outer alignment.
TEST_F(Inline, AlignmentSwitchesSetAndCloseToLeft) {
  struct Case {
    const char16_t* markup;
    int at;
    FXuint alignment;
  } cases[] = {
      {u"<center>x</center>y", 0, TEXT_ALIGN_CENTER}, {u"<center>x</center>y", 1, TEXT_ALIGN_LEFT},
      {u"<right>x</right>y", 1, TEXT_ALIGN_LEFT},     {u"<center><right>x", 0, TEXT_ALIGN_RIGHT},
      {u"<right><center>x", 0, TEXT_ALIGN_CENTER},    {u"<justify>x", 0, TEXT_ALIGN_JUSTIFY},
      {u"<right><left>x", 0, TEXT_ALIGN_LEFT},
  };
  for (const auto& k : cases)
    EXPECT_EQ(parse(k.markup).flagsAt(k.at) & TEXT_ALIGN_MASK, k.alignment) << vfx::WideToChar(k.markup);
  // The vertical alignment has a mask of its own, apart from the horizontal bits checked above.
  EXPECT_EQ(parse(u"<center_y>x").flagsAt(0) & TEXT_VALIGN_MASK, FXuint(TEXT_VALIGN_CENTER));
}

TEST_F(Inline, ClosesRestoreNothing) {
  // The text is "abcde", so position 4 is the e inside nobr and position 5 is the end of the text,
  // where the close must still have left a run.
  LayoutInspection doc = parse(u"<b>a<b>b</b>c</b>d<nobr>e</nobr>");
  EXPECT_TRUE(doc.flagsAt(1) & TEXT_BOLD);
  EXPECT_FALSE(doc.flagsAt(2) & TEXT_BOLD) << "the inner close already ends bold";
  EXPECT_TRUE(doc.flagsAt(4) & TEXT_NOWRAP);
  EXPECT_FALSE(doc.flagsAt(5) & TEXT_NOWRAP);
  // Only the first pair names its type. Its deduction turns the literal into a pointer, which lets
  // strings of different lengths share one element type.
  for (auto [markup, bit] : {std::pair{u"<i>x", TEXT_ITALIC}, {u"<u>x", TEXT_UNDERLINE}, {u"<shadow>x", TEXT_SHADOW},
                             {u"<light>x", TEXT_LIGHT}, {u"<italic>x", TEXT_ITALIC}, {u"<underline>x", TEXT_UNDERLINE}})
    EXPECT_TRUE(parse(markup).flagsAt(0) & bit) << vfx::WideToChar(markup);
}

TEST_F(Inline, IndentTabStopAndFont) {
  // The sign of the stored indent carries the unit: 12 stays 12 and 12px becomes -12. Zero has no
  // sign to tell it from a missing indent, which is why the flag is checked separately.
  LayoutInspection doc = parse(u"<indent value=12>a<indent value=12px>b<indent value=0>c</indent>d");
  EXPECT_EQ(doc.stateAt(0)->indent, 12);
  EXPECT_TRUE(doc.stateAt(0)->flags & TEXT_INDENT_GIVEN);
  EXPECT_EQ(doc.stateAt(1)->indent, -12) << "pixels";
  EXPECT_EQ(doc.stateAt(2)->indent, 0);
  EXPECT_TRUE(doc.stateAt(2)->flags & TEXT_INDENT_GIVEN) << "a zero keeps the flag";
  EXPECT_FALSE(doc.stateAt(3)->flags & TEXT_INDENT_GIVEN);

  // The inspection holds just a pointer to the fixture's layout, so older copies also show the new
  // document after another parse.
  doc = parse(u"<tabpoint value=3px>a</tabpoint>b");
  EXPECT_EQ(doc.stateAt(0)->tabStop, 3);
  // The close brings back the default of 8, not an earlier stop.
  EXPECT_EQ(doc.stateAt(1)->tabStop, 8);
  EXPECT_TRUE(layout.getRootBox().flags & BOX_PIXELS) << "the unit is the box's";

  doc = parse(u"<font stock=boldfont>a</font>b");
  EXPECT_EQ(vfx::WideToChar(doc.stateAt(0)->fontName), "boldfont");
  EXPECT_TRUE(doc.stateAt(1)->fontName.isEmpty());
}

TEST_F(Inline, HotkeyOnlyUnderlines) {
  LayoutInspection doc = parse(u"<hotkey>F</hotkey>ile");
  EXPECT_TRUE(doc.flagsAt(0) & TEXT_UNDERLINE);
  EXPECT_FALSE(doc.flagsAt(1) & TEXT_UNDERLINE);
  // The expected key is what fxparsehotkey makes of the single unit U+2382; the F inside the
  // element plays no part in it.
  EXPECT_EQ(layout.getHotKey(), vfx::fxparsehotkey(vfx::FXWString(u"\u2382")));
}

TEST_F(Inline, ColoursOfTextAndBox) {
  // One textcolor sets both the normal and the hover colour. The close and a textcolor without
  // attributes both lead to 0.
  LayoutInspection doc = parse(u"<textcolor value=#ff0000>a</textcolor>b<textcolor>c");
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::TEXT_COLOUR).value(), 0xFF0000FFu);
  EXPECT_EQ(doc.stateAt(0)->colour(TextState::HOVER_TEXT_COLOUR).value(), 0xFF0000FFu);
  EXPECT_EQ(doc.stateAt(1)->colour(TextState::TEXT_COLOUR).value(), 0u);
  EXPECT_EQ(doc.stateAt(2)->colour(TextState::TEXT_COLOUR).value(), 0u);
  EXPECT_EQ(parse(u"<textcolor font-color=#00ff00>a").stateAt(0)->colour(TextState::TEXT_COLOUR).value(),
            0xFF00FF00u);

  parse(u"<backcolor bgcolor=#000080 value=#800000>x");
  // Easy to misread: 0xFF000080 is the value attribute #800000 with red moved to the low byte. The
  // bgcolor #000080 would have given 0xFF800000.
  EXPECT_EQ(layout.getRootBox().colours[TextBox::BACK_COLOUR].value(), 0xFF000080u) << "value comes first";
  // The unknown attribute is passed over. The "#" form is swapped, #102030 to 0xFF302010, while
  // the 0x form keeps its digits.
  parse(u"<background nosuch=1 color=#102030>x<foreground textcolor=0x405060>");
  EXPECT_EQ(layout.getRootBox().colours[TextBox::HOVER_BACK_COLOUR].value(), 0xFF302010u);
  EXPECT_EQ(layout.getRootBox().colours[TextBox::TEXT_COLOUR].value(), 0xFF405060u);
  parse(u"<background width=3>x");
  EXPECT_EQ(layout.getRootBox().colours[TextBox::BACK_COLOUR].value(), text_test::kWindowColour)
      << "no colour changes nothing";
}

// The flag is read after the whole parse, so a closed html element leaves no trace and one left
// open stays on.
TEST_F(Inline, HtmlModeIsTheBoxes) {
  parse(u"<html>a</html>");
  EXPECT_FALSE(layout.getRootBox().flags & BOX_HTML);
  parse(u"<html>a");
  EXPECT_TRUE(layout.getRootBox().flags & BOX_HTML);
}

TEST_F(Inline, AnchorsTakeIdThenName) {
  // The second anchor has an id with nothing after the equals sign, so its name is used instead.
  parse(u"<anchor id=first name=n>a</anchor><anchor id= name=second>b");
  const auto& anchors = layout.getAnchors();
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_EQ(vfx::WideToChar(anchors[1].name), "first");
  EXPECT_EQ(vfx::WideToChar(anchors[2].name), "second");
  EXPECT_TRUE(LayoutInspection(layout).flagsAt(0) & TEXT_FOCUSABLE);
}

TEST_F(Inline, TwoAnchorsInARowKeepTheirEnds) {
  parse(u"<anchor id=a>x</anchor><anchor id=b>y</anchor>zz");
  // Start and end form a half-open range: x is [0,1) and y is [1,2), so neighbours share a border
  // without overlapping.
  const auto& anchors = layout.getAnchors();
  ASSERT_EQ(anchors.size(), 3u);
  EXPECT_EQ(anchors[1].start, 0);
  EXPECT_EQ(anchors[1].end, 1) << "the end of parse does not overwrite a closed anchor";
  EXPECT_EQ(anchors[2].start, 1);
  EXPECT_EQ(anchors[2].end, 2);
  EXPECT_EQ(anchors[0].end, 4) << "the document's entry ends with the text";
  EXPECT_EQ(layout.getCurrentAnchor(), -1);
}

TEST_F(Inline, StrayAnchorClosesEndNothing) {
  // The extra closes come after the anchor was added, so both entries remain. In the second markup
  // the close comes first and leaves no current anchor for the new one to follow.
  LayoutInspection doc = parse(u"<anchor id=a>x</anchor></anchor></anchor></anchor>y");
  EXPECT_EQ(layout.getAnchors().size(), 2u);
  EXPECT_FALSE(doc.flagsAt(1) & TEXT_FOCUSABLE);
  parse(u"</anchor><anchor id=b>y");
  ASSERT_EQ(layout.getAnchors().size(), 1u) << "with no anchor current the first entry is reused";
  EXPECT_EQ(vfx::WideToChar(layout.getAnchors()[0].name), "b");
}

TEST_F(Inline, LinkEntriesCloseInnermostFirst) {
  parse(u"");
  // Passed as a variable to both calls; the positions 3, 5 and 9 below are free choices, as no
  // text stands behind them.
  int current = 0;
  layout.findOrAddLink(current, 0, LinkEntry::LINK);
  layout.findOrAddLink(current, 0, LinkEntry::LINK);
  ASSERT_EQ(layout.getLinks().size(), 3u) << "two links in a row give two entries";
  layout.closeLinkEntry(3);
  EXPECT_EQ(layout.getLinks()[2].end, 3);
  // An end of -1 marks an entry that is still open, so the first close must have touched just the
  // inner link.
  EXPECT_EQ(layout.getLinks()[1].end, -1);
  layout.closeLinkEntry(5);
  EXPECT_EQ(layout.getLinks()[1].end, 5);
  EXPECT_EQ(layout.getLinks()[1].firstBoxId, -1) << "a link with no box inside is inline";
  EXPECT_EQ(layout.getLinks()[1].endBoxId, -1);
  layout.closeLinkEntry(9);
  EXPECT_EQ(layout.getLinks()[0].end, -1) << "a stray close never reaches the document's entry";
}

TEST_F(Inline, LinkAroundABoxIsABoxLink) {
  parse(u"");
  int current = 0;
  LinkEntry& entry = layout.findOrAddLink(current, 0, LinkEntry::LINK);
  // An open link already holds the id that the next box will get. It is copied before the close,
  // which replaces it with -1 when no box was made.
  const int first = entry.firstBoxId;
  layout.createBox(&layout.getRootBox(), 0, BOX_PARAGRAPH);
  layout.closeLinkEntry(1);
  EXPECT_EQ(layout.getLinks()[1].firstBoxId, first);
  // The box ids also form a half-open range: one box created inside gives [first, first + 1).
  EXPECT_EQ(layout.getLinks()[1].endBoxId, first + 1);
  EXPECT_TRUE(layout.getLinks()[1].isBoxLink());
}

}  // namespace
