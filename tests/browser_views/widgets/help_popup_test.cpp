// The help popup: its size (wrapping at 300), its place beside the point
// and on the screen, and closing by real clicks inside and outside.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "browser_views/widgets/FXKHelpPopup.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

using velmora_test::app;

void settle(int ms = 60) { vfx_test::settle(app(), ms); }

// The sentence has 45 characters with its trailing space, so words(6) gives 270 characters and
// words(2000) gives 90000.
vfx::FXWString words(int count) {
  std::u16string text;
  for (int i = 0; i < count; ++i) text += u"Press F11 to change the kernel command line. ";
  return vfx::FXWString(text);
}

// Owns one popup for the length of a test. The text is set before create(). The destructor takes
// the window down and lets the events of that run out while the object still exists; the
// unique_ptr deletes it afterwards.
struct Popup {
  explicit Popup(const vfx::FXWString& text) : popup(new FXKHelpPopup(app().getRootWindow())) {
    popup->setText(text);
    popup->create();
  }
  ~Popup() {
    popup->destroy();
    settle(20);
  }
  std::unique_ptr<FXKHelpPopup> popup;
};

TEST(HelpPopup, AWideTextWrapsAt300AndAShortOneKeepsItsWidth) {
  Popup shortText(vfx::FXWString(u"Starts the agent."));
  const vfx::FXint border = 2 * shortText.popup->getBorderWidth();
  const vfx::FXint own = shortText.popup->getDefaultWidth();
  EXPECT_LT(own, FXKHelpPopup::WRAP_WIDTH);
  EXPECT_EQ(own, shortText.popup->getTextView()->getDefaultWidth() + border);

  Popup wide(words(6));
  const vfx::FXint w = wide.popup->getDefaultWidth();
  // The limit of 300 holds for the text, so the border on both sides comes on top of it.
  EXPECT_LE(w, FXKHelpPopup::WRAP_WIDTH + border);
  EXPECT_GT(w, FXKHelpPopup::WRAP_WIDTH / 2);
  const vfx::FXint lineHeight = app().getNormalFont()->getFontHeight();
  EXPECT_GT(wide.popup->getDefaultHeight(), 4 * lineHeight);
  // The default height has to be the one that belongs to the wrapped width.
  EXPECT_EQ(wide.popup->getDefaultHeight(), wide.popup->getHeightForWidth(w));

  Popup empty{vfx::FXWString()};
  // Without text at most 4 pixels on each side remain inside the border.
  EXPECT_LE(empty.popup->getDefaultWidth(), 2 * 4 + border);
}

TEST(HelpPopup, ItsBottomLeftCornerLiesTenPixelsLeftOfAndAboveThePointOrOnTheScreen) {
  const vfx::FXint screenW = app().getRootWindow()->getWidth();
  const vfx::FXint screenH = app().getRootWindow()->getHeight();
  Popup p(words(2));
  const vfx::FXint w = p.popup->getDefaultWidth();
  const vfx::FXint h = p.popup->getDefaultHeight();
  struct Case {
    vfx::FXint x, y;
    vfx::FXint left, top;
  };
  // The point 300,200 puts the left edge at 300 - 10 = 290 and the bottom at 200 - 10 = 190, so
  // the top is 190 - h. An x of 5 would give -5 and is moved to 0. A y of screenH + 50 would put
  // the bottom at screenH + 40, so the popup moves up until it ends at the screen's edge.
  const Case cases[] = {
      {300, 200, 290, 190 - h},
      {5, 300, 0, 290 - h},                   // the left edge
      {300, 5, 290, 0},                       // the top edge
      {screenW - 2, 300, screenW - w, 290 - h},  // the right edge
      {300, screenH + 50, 290, screenH - h},  // below the screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    p.popup->popupAt(c.x, c.y);
    settle(20);
    EXPECT_TRUE(p.popup->shown());
    EXPECT_EQ(p.popup->getX(), c.left);
    EXPECT_EQ(p.popup->getY(), c.top);
    EXPECT_EQ(p.popup->getWidth(), w);
    EXPECT_EQ(p.popup->getHeight(), h);
    p.popup->popdown();
  }
}

TEST(HelpPopup, ATextTallerThanTheScreenStaysOnIt) {
  Popup p(words(2000));  // about 90 KB of text
  p.popup->popupAt(400, 300);
  settle(20);
  // A popup that cannot fit starts at the top and is cut to the height of the screen.
  EXPECT_EQ(p.popup->getY(), 0);
  EXPECT_EQ(p.popup->getHeight(), app().getRootWindow()->getHeight());
  p.popup->popdown();
}

TEST(HelpPopup, DamagedMarkupShowsWhatTheViewMakesOfIt) {
  // Unclosed tags, end tags without a start, a reference to a lone surrogate and stray brackets.
  // How they look is left open; the width limit must hold and the popup must show.
  const char16_t* damaged[] = {u"<b>open <a href=", u"</p></table>text", u"<tooltip>&#xD800;&bogus;<", u"<<<>>>"};
  for (const char16_t* markup : damaged) {
    SCOPED_TRACE(vfx::WideToChar(vfx::FXWString(markup)));
    Popup p{vfx::FXWString(markup)};
    EXPECT_LE(p.popup->getDefaultWidth(), FXKHelpPopup::WRAP_WIDTH + 2 * p.popup->getBorderWidth());
    p.popup->popupAt(300, 300);
    settle(20);
    EXPECT_TRUE(p.popup->shown());
    p.popup->popdown();
  }
}

TEST(HelpPopup, AClickInsideClosesItOnTheRelease) {
  Popup p(words(3));
  p.popup->popupAt(300, 300);
  settle();
  vfx_test::saveScreen(std::string(VELMORA_BINARY_DIR) + "/help-popup.png");
  vfx_test::pointerTo(p.popup.get(), p.popup->getWidth() / 2, p.popup->getHeight() / 2);
  vfx_test::buttonDown(app());
  // The press alone must leave the popup open.
  EXPECT_TRUE(p.popup->shown());
  vfx_test::buttonUp(app());
  EXPECT_FALSE(p.popup->shown());
}

TEST(HelpPopup, APressOutsideClosesIt) {
  Popup p(words(1));
  p.popup->popupAt(300, 300);
  settle();
  // The point lies 40 pixels beyond the lower right corner.
  vfx_test::pointerTo(p.popup.get(), p.popup->getWidth() + 40, p.popup->getHeight() + 40);
  vfx_test::buttonDown(app(), 3);
  EXPECT_FALSE(p.popup->shown());
  // The popup is already closed here; the release keeps the button from staying down for later
  // tests.
  vfx_test::buttonUp(app(), 3);
}

}  // namespace
