// Embedded objects: the size cache, insertion and replacement, separator
// lines and vertical pads on a recording DC, and the control element.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "tests/text_format/kit/layout_records.h"
#include "tests/text_format/kit/recording_dc.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/document/objects/TextObjects.h"

namespace {

using text_test::LayoutInspection;
using text_test::RecordingDC;

// An object that answers fixed sizes and says how often it was measured and
// whether it was deleted.
class MeasuredObject : public FXKTextLayout::simpleprimitive {
public:
  // The flag is optional. It is only pointed at, so it has to outlive the object.
  explicit MeasuredObject(bool* deleted = nullptr) : deleted_(deleted) {}
  ~MeasuredObject() override {
    if (deleted_) *deleted_ = true;
  }
  int getNaturalWidth() override {
    ++widthMeasures;
    return 40;
  }
  // The answer depends on the width, so a height taken from the wrong cache slot shows: 100 must
  // give 101.
  int getHeightForWidth(int w) override {
    ++heightMeasures;
    return w + 1;
  }
  bool isTransparent() const override { return false; }
  void paint(FX::FXDC&, const TextRect&, bool, FXuint) override {}

  int widthMeasures = 0;
  int heightMeasures = 0;

private:
  bool* deleted_;
};

// The layout owns the objects that markup inserts, while the tests that only draw use objects on
// the stack with the recording DC.
class Objects : public testing::Test {
protected:
  Objects() : layout(text_test::ownerWindow(), 0), dc(&text_test::headless()) {}
  FXKTextLayout layout;
  RecordingDC dc;
};

TEST_F(Objects, SizeCacheMeasuresEachWidthOnce) {
  MeasuredObject object;
  // With this flag cachedWidth asks for the natural width, 40. Without it the width field counts,
  // as the 100 further down shows.
  object.flags = FXKTextLayout::primitive::NATURAL_WIDTH;
  EXPECT_EQ(object.cachedWidth(), 40);
  EXPECT_EQ(object.cachedWidth(), 40);
  EXPECT_EQ(object.widthMeasures, 1);
  EXPECT_EQ(object.cachedHeightForWidth(100), 101);
  EXPECT_EQ(object.cachedHeightForWidth(100), 101);
  EXPECT_EQ(object.heightMeasures, 1);
  // With the natural and the set width cached, other widths share one slot:
  // only they are measured again.
  object.flags = 0;
  object.width = 100;
  EXPECT_EQ(object.cachedWidth(), 100);
  // These two calls fill the slots for the natural width 40 and the set width 100 before the
  // counter is read, so that only the other widths add to it.
  object.cachedHeightForWidth(40);
  object.cachedHeightForWidth(100);
  const int before = object.heightMeasures;
  // In three rounds 200 and 300 push each other out of the shared slot, which makes 3 times 2
  // measurements, while 40 and 100 add none.
  for (int i = 0; i < 3; ++i)
    for (int w : {40, 100, 200, 300}) object.cachedHeightForWidth(w);
  EXPECT_EQ(object.heightMeasures - before, 6) << "200 and 300 take turns in the slot for other widths";
  object.resetSizeCache();
  const int reset = object.heightMeasures;
  // Both calls must measure, so -1 can never be taken for a stored width.
  object.cachedHeightForWidth(-1);
  object.cachedHeightForWidth(-1);
  EXPECT_EQ(object.heightMeasures - reset, 2) << "-1 never hits the cache";
  object.flags = FXKTextLayout::primitive::NATURAL_WIDTH;
  object.cachedWidth();
  EXPECT_EQ(object.widthMeasures, 2) << "measured again after a reset";
}

TEST_F(Objects, ReplacementAfterTheParseFreesWhatItCannotPlace) {
  layout.setText(u"abc");
  bool deleted = false;
  // The call takes ownership even when it cannot place the object, so a caller must not delete or
  // use it afterwards. The position comes back unchanged.
  EXPECT_EQ(layout.insertPrimitive(1, new MeasuredObject(&deleted)), 1);
  EXPECT_TRUE(deleted) << "no object run there: the object is freed, not lost";
  EXPECT_TRUE(layout.getObjects().empty());
}

TEST_F(Objects, ReleaseAndDetach) {
  // Releasing with no objects present, and detaching one that was never inserted, must both do
  // nothing to the layout.
  layout.releasePrimitives();
  MeasuredObject loose;
  loose.detach();
  EXPECT_TRUE(layout.getObjects().empty());
}

TEST_F(Objects, SunkenLineIsTwoRows) {
  TextBox box;
  // The painter's rectangle below has width 0, so the 200 pixels of the line can only come from
  // the box.
  box.w = 200;
  Line line;
  line.ownerBox = &box;
  line.type = Line::SUNKEN;
  line.thickness = 2;
  // The second colour is drawn in the upper row, at y 10, and this one in the lower, at y 11.
  line.colour = 0xFF0000AA;
  line.secondColour = 0xFF0000BB;
  dc.setForeground(0xFF123456);
  line.paint(dc, TextRect{5, 10, 0, 2}, false, 0);
  auto lines = dc.only("drawLine");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].fg, 0xFF0000BBu);
  EXPECT_EQ(lines[0].y, 10);
  EXPECT_EQ(lines[0].w - lines[0].x, 200);
  EXPECT_EQ(lines[1].fg, 0xFF0000AAu);
  EXPECT_EQ(lines[1].y, 11);
  EXPECT_EQ(dc.getForeground(), 0xFF123456u) << "the foreground is restored";
}

TEST_F(Objects, LineGeometry) {
  struct Case {
    const char* name;
    FXuint type;
    // Pixels, or a percentage of the box with WIDTH_PERCENT. 50 percent of 300 is 150, and
    // centring leaves (300 - 150) / 2 = 75 on the left. Aligned right, 100 pixels start at 300 -
    // 100 = 200. A width of 0 takes the whole box.
    int width;
    FXuint lineFlags;
    FXuint alignment;
    int boxWidth;
    std::vector<std::pair<int, int>> fills;  // x and width of each fill
  } cases[] = {
      {"PercentCentred", Line::PLAIN, 50, Line::WIDTH_PERCENT, TEXT_ALIGN_CENTER, 300, {{75, 150}}},
      {"RightAligned", Line::PLAIN, 100, 0, TEXT_ALIGN_RIGHT, 300, {{200, 100}}},
      {"FullWidth", Line::PLAIN, 0, 0, 0, 120, {{0, 120}}},
  };
  for (const Case& k : cases) {
    TextBox box;
    box.w = k.boxWidth;
    box.alignment = k.alignment;
    Line line;
    line.ownerBox = &box;
    line.type = k.type;
    line.lineWidth = k.width;
    line.lineFlags = k.lineFlags;
    line.thickness = 3;
    // A DC for each case keeps the fills of earlier cases out of the count.
    RecordingDC local(&text_test::headless());
    line.paint(local, TextRect{0, 0, 0, 3}, false, 0);
    auto fills = local.only("fillRectangle");
    ASSERT_EQ(fills.size(), k.fills.size()) << k.name;
    for (std::size_t i = 0; i < fills.size(); ++i) {
      EXPECT_EQ(fills[i].x, k.fills[i].first) << k.name;
      EXPECT_EQ(fills[i].w, k.fills[i].second) << k.name;
      EXPECT_EQ(fills[i].h, 3) << k.name;
    }
  }
}

TEST_F(Objects, PlainLineInTheForegroundAndUnknownTypeDrawsNothing) {
  // The line has neither a box nor a colour, so it must fall back on the painter's rectangle and
  // the foreground of the DC.
  Line line;
  line.thickness = 1;
  dc.setForeground(0xFF00FF00);
  line.paint(dc, TextRect{1, 2, 30, 1}, false, 0);
  ASSERT_EQ(dc.only("fillRectangle").size(), 1u);
  EXPECT_EQ(dc.only("fillRectangle")[0].fg, 0xFF00FF00u);
  EXPECT_EQ(dc.only("fillRectangle")[0].w, 30) << "without a box the painter's rectangle";
  EXPECT_EQ(line.getWidth(), INT_MIN);
  line.type = 7;
  // A colour is set so that the last check can tell whether a line that draws nothing still
  // changes the foreground.
  line.colour = 0xFF0000FF;
  dc.calls.clear();
  line.paint(dc, TextRect{1, 2, 30, 1}, false, 0);
  EXPECT_TRUE(dc.calls.empty());
  EXPECT_EQ(dc.getForeground(), 0xFF00FF00u);
}

TEST_F(Objects, CycleGradientHalvesRunTowardsEachOther) {
  TextBox box;
  // An odd width shows the rounding: 101 / 2 is 50, the two halves end at 100, and the pixel at x
  // 100 stays unpainted.
  box.w = 101;
  Line line;
  line.ownerBox = &box;
  line.type = Line::CYCLE_GRADIENT;
  line.thickness = 4;
  dc.setForeground(0xFF0000FF);
  dc.setBackground(0xFFFF0000);
  line.paint(dc, TextRect{0, 0, 0, 4}, false, 0);
  auto fills = dc.only("fillRectangle");
  ASSERT_FALSE(fills.empty());
  int right = 0;
  // The test looks for the furthest right edge because it does not rely on how many strips a half
  // is made of.
  for (const auto& fill : fills) right = std::max(right, fill.x + fill.w);
  EXPECT_EQ(right, 100) << "two halves of 50; the last pixel is left";
  EXPECT_EQ(fills.front().fg, 0xFFFF0000u) << "the first half starts from the background colour";
  EXPECT_EQ(dc.getForeground(), 0xFF0000FFu);
  EXPECT_EQ(dc.getBackground(), 0xFFFF0000u);
}

TEST_F(Objects, VerticalPadInUnits) {
  TextBox points;
  points.flags = BOX_POINTS;
  TextBox pixels;
  pixels.flags = BOX_PIXELS;
  VerticalPad pad;
  pad.pad = 3;
  EXPECT_EQ(pad.getHeight(), 3) << "without a layout the pad is pixels";
  pad.layout = &layout;
  // In points the unit follows the font: 15 pixels / 3 gives 5 for each unit, and 3 units make 15.
  // A box in pixels keeps the 3.
  pad.ownerBox = &points;
  EXPECT_EQ(pad.getHeight(), 15) << "a third of the 15-pixel font per unit";
  pad.ownerBox = &pixels;
  EXPECT_EQ(pad.getHeight(), 3);
  EXPECT_EQ(layout.getCharWidth(&points), text_test::kUnitWidth);
  EXPECT_EQ(layout.getCharWidth(&pixels), 1);
}

TEST_F(Objects, ButtonControlRunsItsVerb) {
  EXPECT_TRUE(layout.setText(u"a<control standard=button title=Go>b"));
  ASSERT_EQ(layout.getObjects().size(), 1u);
  auto* control = dynamic_cast<Control*>(layout.getObjects().begin()->second);
  ASSERT_NE(control, nullptr);
  auto* button = dynamic_cast<FX::FXButton*>(control->window);
  ASSERT_NE(button, nullptr);
  // The markup names no verb, so the button is given the id of the verb called dummy.
  EXPECT_EQ(button->getSelector(), layout.getVerbProcessor()->getVerbId("dummy"));
  EXPECT_EQ(button->getTarget(), layout.getVerbProcessor()->getTarget());
  EXPECT_EQ(button->getUserData(), reinterpret_cast<void*>(1));
  EXPECT_EQ(button->id(), 0u) << "a control's window is made on the display only with the layout";
  LayoutInspection doc(layout);
  // The object takes one character, with a boundary on each side, so the letter b stands at offset
  // 4. The control is not closed, and the text after it is therefore part of its link.
  EXPECT_EQ(doc.text(), "a|@|b");
  EXPECT_TRUE(doc.flagsAt(4) & TEXT_LINK);
  // The verb dummy serves only the button. The link keeps what the markup says, which is nothing.
  EXPECT_TRUE(doc.stateAt(4)->linkTarget.isEmpty()) << "the link target is the verb as written";
}

TEST_F(Objects, CheckBoxControlAndFills) {
  // The words height and width as alignments ask the control to fill the box in that direction.
  layout.setText(u"<control class=checkbox verb=toggle valign=height halign=width>");
  ASSERT_EQ(layout.getObjects().size(), 1u);
  auto* control = dynamic_cast<Control*>(layout.getObjects().begin()->second);
  ASSERT_NE(dynamic_cast<FX::FXCheckButton*>(control->window), nullptr);
  EXPECT_EQ(control->getFlags(), FXuint(Control::FILL_WIDTH | Control::FILL_HEIGHT));
  // The object and its two boundaries take offsets 0 to 2, so 3 is the first place behind the
  // control.
  EXPECT_EQ(vfx::WideToChar(LayoutInspection(layout).stateAt(3)->linkTarget), "toggle");
  // Neither a title alone nor an unknown kind makes a control: no object may be left behind.
  for (const char16_t* none : {u"<control>", u"<control standard=slider>", u"<control title=x>"}) {
    layout.setText(none);
    EXPECT_TRUE(layout.getObjects().empty()) << vfx::WideToChar(none);
  }
}

TEST_F(Objects, ControlsPastTheLimitAreNotMade) {
  vfx::FXWString markup;
  for (int i = 0; i < FXKTextLayout::kMaxControls + 3; ++i) markup.append(u"<control standard=button>");
  EXPECT_FALSE(layout.setText(markup));
  // Compared as a whole word, so no other limit may be reported along with this one.
  EXPECT_EQ(layout.limitsHit(), FXuint(TEXT_LIMIT_CONTROLS));
  // The controls up to the limit stay in the document, and only the three beyond it are left out.
  EXPECT_EQ(layout.getObjects().size(), std::size_t(FXKTextLayout::kMaxControls));
  layout.setText(u"");
  EXPECT_TRUE(layout.getObjects().empty());
}

}  // namespace
