// The markup parser: text buffers, plain texts and style runs of markup,
// references, literal quoting, tooltips, line feeds and the limits.
#include <gtest/gtest.h>

#include <string>

#include "tests/text_format/kit/parsed_layout.h"
#include "text_format/document/FXKTextLayout.h"

namespace {

using text_test::LayoutInspection;

// Sets short markup on a layout and checks what the parse leaves behind: the buffer's characters,
// the style runs over them, the boxes, the stored tooltips and the limits that were hit. A table
// of cases compares the buffer alone, while the single tests look closer through the
// LayoutInspection that parse() returns for the fixture's layout. The limit tests call setText
// themselves because they need its answer, and they read limitsHit() before the next setText
// clears it.
class Parser : public text_test::ParsedLayoutTest {};

struct TextCase {
  const char* name;
  const char16_t* markup;
  const char* text;
};

class ParserText : public Parser, public testing::WithParamInterface<TextCase> {};

TEST_P(ParserText, GivesTheTextBuffer) { EXPECT_EQ(parse(GetParam().markup).text(), GetParam().text); }

// The table decodes references of two and five decimal digits and leaves one digit, six digits and
// hexadecimal as written. A value is kept modulo 65536: 70000 - 65536 = 4464, which is U+1170. A
// reference cut off by the end of the markup is lost. 63488 and 63493 are U+F800 and U+F805, units
// the engine keeps as marks, so those references stay text.
const TextCase kTextCases[] = {
    {"BoldTag", u"a<b>b</b>", "ab"},
    {"SecondAngleEndsTheTag", u"a<b<i>x", "ai>x"},
    {"StrayCloseAngleIsText", u"a>b", "a>b"},
    {"NamedReferenceStays", u"&amp;", "&amp;"},
    {"TwoDigits", u"&#65;x", "Ax"},
    {"FiveDigitsWithZeros", u"&#00065;", "A"},
    {"SixDigitsStay", u"&#123456;", "&#123456;"},
    {"OneDigitStays", u"&#6;", "&#6;"},
    {"HexadecimalStays", u"&#x41;", "&#x41;"},
    {"ValueModulo65536", u"&#70000;", "\\u1170"},
    {"CutOffReferenceVanishes", u"a&#65", "a"},
    {"LoneAmpersandAtTheEndVanishes", u"a&", "a"},
    {"AmpersandBeforeText", u"a&b", "a&b"},
    {"QuoteMarkStaysText", u"&#63488;", "&#63488;"},
    {"ObjectMarkStaysText", u"&#63493;x", "&#63493;x"},
    {"LiteralQuoteAroundATag", u"\uF800<b>\uF800x", "<b>x"},
    {"UnregisteredTagVanishes", u"a<nosuch x=1>b", "ab"},
    {"UnterminatedTagIsDropped", u"a<b", "a"},
    {"LineFeedBreaks", u"a\nb", "a\nb"},
    {"BlockEndDropsTheLineFeed", u"<center>\nx", "x"},
    {"BlankBeforeTheLineFeedKeepsIt", u"<center> \nx", " \nx"},
    {"StrayParagraphCloseAtTheRoot", u"</p>\nx\ny", "x\ny"},
    {"HtmlLineFeedIsABlank", u"<html>a\nb</html>\nc", "a b\nc"},
    {"BreakOpenAloneDoesNothing", u"a<br>b", "ab"},
    {"SelfClosingBreak", u"a<br/>b", "a\nb"},
    {"ClosingBreak", u"a</br>b", "a\nb"},
    {"LineFeedInsideATagBreaks", u"a<b\n>c", "a\nc"},
    {"TooltipAddsNoText", u"a<tooltip name='t'><b>x</b></tooltip>b", "ab"},
    {"ReferenceInATooltipAddsNoText", u"a<tooltip name='t'>&amp;</tooltip>b", "ab"},
    {"EmptyMarkup", u"", ""},
    {"WrittenMarksAreReplaced", u"a\uF805b\uF801", "a\\uFFFDb\\uFFFD"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ParserText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

TEST_F(Parser, RecordsBoldFromOneToTwo) {
  LayoutInspection doc = parse(u"a<b>b</b>");
  EXPECT_FALSE(doc.flagsAt(0) & TEXT_BOLD);
  EXPECT_TRUE(doc.flagsAt(1) & TEXT_BOLD);
  // The buffer holds only "ab", so 2 is the position after the end, where the closing tag has
  // already taken effect.
  EXPECT_FALSE(doc.flagsAt(2) & TEXT_BOLD);
  EXPECT_EQ(doc.stateAt(1)->hoverId, 1) << "a recorded run knows where it starts";
}

TEST_F(Parser, EmptyMarkupHasRunsAtZeroAndOne) {
  LayoutInspection doc = parse(u"");
  std::vector<int> positions;
  for (const auto& run : doc.runs()) positions.push_back(run.first);
  EXPECT_EQ(positions, (std::vector<int>{0, 1}));
  EXPECT_EQ(doc.boxes(), "1[0,0)");
  EXPECT_EQ(layout.getCurrentBox(), nullptr) << "the parse is finished";
  EXPECT_TRUE(layout.getStateFlags() & FXKTextLayout::CHANGED);
}

// All that follows the slash counts as the name, so "b junk" matches no tag and bold runs on to
// the y at index 1.
TEST_F(Parser, ClosingTagWithMoreAfterItsNameLeavesBoldOn) {
  LayoutInspection doc = parse(u"<b>x</b junk>y");
  EXPECT_TRUE(doc.flagsAt(1) & TEXT_BOLD);
}

TEST_F(Parser, StrayCloseAtTheRootKeepsTheRootOpen) {
  // A closing block tag with no block open must not leave the parse without
  // a box: the line feeds after it still read the box's mode.
  LayoutInspection doc = parse(u"</p></table></tr></td>\nx<html>\ny");
  // The line feed straight after the closing tags is dropped, and the one under html turns into a
  // blank, which leaves three units.
  EXPECT_EQ(doc.text(), "x y");
  EXPECT_EQ(doc.boxes(), "1[0,3)");
}

TEST_F(Parser, TooltipIsStoredWithItsClosingTag) {
  LayoutInspection doc = parse(u"a<tooltip name='tip'><b>x</b>&amp;</tooltip>b");
  EXPECT_EQ(doc.namedText(u"tip"), "<b>x</b>&amp;</tooltip>");
  EXPECT_FALSE(doc.flagsAt(1) & TEXT_BOLD) << "the tooltip's tags are not processed";
}

// A value in apostrophes gives the name whichever attribute it belongs to, here x, and nothing is
// stored under the double-quoted one.
TEST_F(Parser, TooltipNameTakesApostrophesBeforeDoubleQuotes) {
  LayoutInspection doc = parse(u"<tooltip name=\"dq\" x='ap'>t</tooltip>");
  EXPECT_EQ(doc.namedText(u"ap"), "t</tooltip>");
  EXPECT_EQ(doc.namedText(u"dq"), "(none)");
}

TEST_F(Parser, LiteralQuoteInsideATagHoldsAnAngleAndBlanks) {
  LayoutInspection doc = parse(u"<font stock=\uF800a>b c\uF800>x");
  EXPECT_EQ(doc.text(), "x");
  EXPECT_EQ(vfx::WideToChar(doc.stateAt(0)->fontName), "a>b c");
}

TEST_F(Parser, PlainTextHasOneBlankForEachTagAndMark) {
  EXPECT_EQ(parse(u"a<b>b</b>").plain(), "a b ");
  EXPECT_EQ(parse(u"x\n\ny&#65;z").plain(), "x y z") << "a decoded reference is one blank";
}

TEST_F(Parser, DecodedNulIsKeptByLength) {
  LayoutInspection doc = parse(u"a&#00;b");
  ASSERT_EQ(layout.getBuffer().length(), 3);
  EXPECT_EQ(layout.getBuffer().charAt(1), 0);
}

TEST_F(Parser, NoEngineMarkComesFromMarkup) {
  parse(u"&#63488;&#63493;&#63496;\uF800\uF800x");
  for (int i = 0; i < layout.getBuffer().length(); ++i) EXPECT_FALSE(TextMarks::isEngineMark(layout.getBuffer().charAt(i)));
}

TEST_F(Parser, JustifiedByDefaultSurvivesEveryText) {
  FXKTextLayout justified(text_test::ownerWindow(), FXKTextLayout::LAYOUT_JUSTIFY);
  // The second pass shows that setText returns to the constructor's alignment and carries nothing
  // over from the centred part of the first text.
  for (int i = 0; i < 2; ++i) {
    justified.setText(u"a<center>b</center>c");
    LayoutInspection doc(justified);
    EXPECT_EQ(doc.flagsAt(0) & TEXT_ALIGN_MASK, FXuint(TEXT_ALIGN_JUSTIFY));
    EXPECT_EQ(doc.flagsAt(1) & TEXT_ALIGN_MASK, FXuint(TEXT_ALIGN_CENTER));
  }
  parse(u"a");
  EXPECT_EQ(LayoutInspection(layout).flagsAt(0) & TEXT_ALIGN_MASK, FXuint(TEXT_ALIGN_LEFT));
}

// --- Limits ---------------------------------------------------------------

TEST_F(Parser, MarkupPastTheSizeLimitIsDropped) {
  vfx::FXWString markup;
  const std::u16string chunk(1024, u'x');
  // 1025 chunks of 1024 units make 1,049,600, which must stay above kMaxMarkupUnits. Each x that
  // is kept gives one unit of the buffer, so the buffer's length equals the limit.
  for (int i = 0; i < 1025; ++i) markup.append(chunk.data(), static_cast<int32_t>(chunk.size()));
  EXPECT_FALSE(layout.setText(markup));
  EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_SIZE));
  EXPECT_EQ(layout.getBuffer().length(), FXKTextLayout::kMaxMarkupUnits);
  EXPECT_TRUE(layout.setText(u"ok")) << "the next text starts afresh";
  EXPECT_EQ(layout.limitsHit(), 0u);
}

TEST_F(Parser, TagPastTheTagLimitIsDroppedWhole) {
  vfx::FXWString markup(u"a<b ");
  // With the b and the blank before it the filler makes a tag of kMaxTagUnits + 2 units, just past
  // the limit.
  const std::u16string filler(FXKTextLayout::kMaxTagUnits, u'x');
  markup.append(filler.data(), static_cast<int32_t>(filler.size()));
  markup.append(u">b");
  EXPECT_FALSE(layout.setText(markup));
  EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_TAG));
  LayoutInspection doc(layout);
  EXPECT_EQ(doc.text(), "ab");
  EXPECT_FALSE(doc.flagsAt(1) & TEXT_BOLD);
}

TEST_F(Parser, ReferenceDigitsNeverHang) {
  vfx::FXWString markup;
  for (int i = 0; i < 20000; ++i) markup.append(u"&#1");
  EXPECT_TRUE(layout.setText(markup));
  // The next ampersand cuts each reference off and its three units stay as text; the last one
  // meets the end of the markup and vanishes, so 60000 - 3 = 59997 units remain.
  EXPECT_EQ(layout.getBuffer().length(), 20000 * 3 - 3) << "each cut-off reference is written but the last";
}

}  // namespace
