// The text view without a display: construction, the option words dialogs
// use, sizes that follow the text and the margins, and the coordinates.
#include <gtest/gtest.h>

#include "tests/text_format/kit/text_test_app.h"
#include "text_format/view/FXKTextView.h"

namespace {

using text_test::ownerWindow;

// Each test builds a fresh FXKTextView on the window from ownerWindow(), gives it text, margins or
// options, and checks what the view and its layout report back. SetUp() calls headless() ahead of
// each test body, so it has run before a view is made. The expected sizes are sums: 7 for each
// character of a line, 15 for each line, plus the margins.
class TextViewTest : public testing::Test {
protected:
  void SetUp() override { text_test::headless(); }
};

TEST_F(TextViewTest, StartsWithMarginsFourAndOwnsItsLayout) {
  FXKTextView view(ownerWindow());
  EXPECT_EQ(view.getMarginLeft(), 4);
  EXPECT_EQ(view.getMarginRight(), 4);
  EXPECT_EQ(view.getMarginTop(), 4);
  EXPECT_EQ(view.getMarginBottom(), 4);
  ASSERT_NE(view.getLayout(), nullptr);
  EXPECT_EQ(view.getLayout()->getView(), &view);
  EXPECT_EQ(view.getLayout()->getOwner(), &view);
  EXPECT_TRUE(view.isEnabled());
  EXPECT_TRUE(view.canFocus());
  EXPECT_STREQ(view.getClassName(), "FXKTextView");
}

TEST_F(TextViewTest, SizesFollowTheTextAndTheMargins) {
  FXKTextView view(ownerWindow());
  EXPECT_TRUE(view.setText(u"Hello world"));
  EXPECT_EQ(view.getDefaultWidth(), 85);  // 11 units of 7 and 4 + 4
  EXPECT_EQ(view.getHeightForWidth(68), 38);  // two lines of 15 at 60
  // 200 less 8 leaves 192, more than the 77 the text needs, so it stays on one line: 15 + 8 = 23.
  EXPECT_EQ(view.getHeightForWidth(200), 23);
  // The longest word sets the minimum, since a line can break at the blank: 35 + 8 = 43.
  EXPECT_EQ(view.getMinimalWidth(), 5 * 7 + 8);
  EXPECT_EQ(view.getMinimalHeight(68), 38);

  view.setMargins(10, 20, 1, 2);
  EXPECT_EQ(view.getDefaultWidth(), 77 + 30);
  // The width less the margins is exactly 77, so this also checks that text which just fits does
  // not wrap.
  EXPECT_EQ(view.getHeightForWidth(77 + 30), 15 + 3);
  EXPECT_EQ(view.getText(), FX::FXString("Hello world"));
}

TEST_F(TextViewTest, NewTextAsksAgain) {
  FXKTextView view(ownerWindow());
  view.setText(u"Hello world");
  view.setText(u"Hi");
  EXPECT_EQ(view.getDefaultWidth(), 14 + 8);
  view.setText(u"");
  // The width 22 was measured just before, so a stale value would show here; empty text leaves
  // only the margins.
  EXPECT_EQ(view.getDefaultWidth(), 8);
}

// The option words the dialogs pass, in FOX's names.
TEST_F(TextViewTest, OptionWordsOfTheDialogs) {
  struct Case {
    const char* use;
    FXuint options;
    bool justified;
    bool parentBackground;
  };
  const Case cases[] = {
      {"message box text", TEXTVIEW_PARENT_BACKGROUND | vfx::VSCROLLER_NEVER | vfx::LAYOUT_FILL_X | vfx::LAYOUT_CENTER_Y,
       false, true},
      {"operation header 1 and 2", TEXTVIEW_JUSTIFY | vfx::VSCROLLER_NEVER | vfx::HSCROLLER_NEVER | vfx::LAYOUT_FILL_X,
       true, false},
      {"operation header 3 and 4",
       TEXTVIEW_PARENT_BACKGROUND | vfx::VSCROLLER_NEVER | vfx::HSCROLLER_NEVER | vfx::LAYOUT_FILL_X |
           vfx::LAYOUT_CENTER_Y,
       false, true},
      {"error details", TEXTVIEW_PARENT_BACKGROUND | vfx::FRAME_LINE | vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y, false,
       true},
  };
  ownerWindow()->setBackColor(FXRGB(1, 2, 3));
  for (const Case& c : cases) {
    FXKTextView view(ownerWindow(), nullptr, 0, c.options);
    // The layout's constructor sets these flags to the justify alignment or to 0, so nonzero means
    // justified.
    EXPECT_EQ(view.getLayout()->getDefaultFlags() != 0, c.justified) << c.use;
    if (c.parentBackground) {
      EXPECT_EQ(view.getLayout()->getBackColor(), vfx::FXStockColor(FXRGB(1, 2, 3))) << c.use;
    } else {
      EXPECT_TRUE(view.getLayout()->getBackColor().isStock()) << c.use;
      EXPECT_EQ(view.getLayout()->getBackColor().stockIndex(), FXuint(vfx::FXApp::COLOR_WINDOW)) << c.use;
    }
  }
}

TEST_F(TextViewTest, ConvertsBetweenWindowAndDocument) {
  FXKTextView view(ownerWindow());
  view.setMargins(3, 0, 5, 0);
  int x = 10, y = 20;
  view.viewToDocument(x, y);
  // The left margin 3 and the top margin 5 come off: 10 - 3 = 7 and 20 - 5 = 15.
  EXPECT_EQ(x, 7);
  EXPECT_EQ(y, 15);
  view.documentToView(x, y);
  EXPECT_EQ(x, 10);
  EXPECT_EQ(y, 20);
}

TEST_F(TextViewTest, SetTextClearsTheSelection) {
  FXKTextView view(ownerWindow(), nullptr, 0, TEXTVIEW_SELECTABLE);
  view.setText(u"Hello world");
  view.getLayout()->selectAll();
  // Without a selection here the last check would pass and prove nothing, so the test stops.
  ASSERT_TRUE(view.getLayout()->hasSelection());
  view.setText(u"Other");
  EXPECT_FALSE(view.getLayout()->hasSelection());
}

TEST_F(TextViewTest, AWidthChangeThatKeepsTheTextWidthDoesNotRelayout) {
  FXKTextView view(ownerWindow(), nullptr, 0, vfx::VSCROLLER_NEVER | vfx::HSCROLLER_NEVER);
  view.setText(u"Hello world");
  view.resize(100, 50);
  view.layout();
  const int textWidth = view.getTextWidthNow();
  EXPECT_EQ(textWidth, 92);
  view.resize(100, 80);  // the height alone
  EXPECT_FALSE(view.needsRelayout());
  // The text width goes from 92 to 112, so lines broken for 92 no longer hold.
  view.resize(120, 80);
  EXPECT_TRUE(view.needsRelayout());
}

}  // namespace
