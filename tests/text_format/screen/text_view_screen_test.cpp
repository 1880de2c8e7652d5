// The text view on the screen: the option words of the dialogs in one
// window, and a view whose text overflows (build/text-view-dialog.png).
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/fox/fox_test_input.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/view/FXKTextView.h"

namespace {

constexpr const char16_t* kMessage =
    u"<b>The entry could not be started.</b><br/>Check the medium and try again, or read the "
    u"<a href=help:12>help page</a>.";

std::u16string longText() {
  std::u16string text;
  for (int i = 1; i <= 40; ++i) text += u"<p>Line " + std::u16string(1, char16_t(u'0' + i % 10)) + u" of a long text that wraps in a narrow view.</p>";
  return text;
}

class TextViewOnScreen : public testing::Test {
protected:
  // Window and frame have the same colour, which is also what the views with
  // TEXTVIEW_PARENT_BACKGROUND show behind their text. Tests add their views to the frame first
  // and then call showWindow, which creates the X windows for all of them together.
  TextViewOnScreen() {
    app = &text_test::onDisplay();
    window = new FX::FXMainWindow(app, "text views", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 420, 560);
    window->setBackColor(FXRGB(236, 233, 216));
    frame = new FX::FXVerticalFrame(window, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y);
    frame->setBackColor(FXRGB(236, 233, 216));
  }
  ~TextViewOnScreen() override { delete window; }

  void showWindow() {
    window->create();
    window->show(vfx::PLACEMENT_DEFAULT);
    vfx_test::settle(*app, 150);
  }

  text_test::TextTestApp* app;
  FX::FXMainWindow* window;
  FX::FXVerticalFrame* frame;
};

TEST_F(TextViewOnScreen, TheDialogsViewsAndAnOverflowingOne) {
  auto* message = new FXKTextView(frame, nullptr, 0,
                                  TEXTVIEW_PARENT_BACKGROUND | vfx::VSCROLLER_NEVER | vfx::LAYOUT_FILL_X |
                                      vfx::LAYOUT_CENTER_Y);
  message->setText(kMessage);
  auto* header = new FXKTextView(frame, nullptr, 0,
                                 TEXTVIEW_JUSTIFY | vfx::VSCROLLER_NEVER | vfx::HSCROLLER_NEVER | vfx::LAYOUT_FILL_X);
  header->setText(u"<b>Copying files</b><br/>The files of the entry are copied to the disk; this may take a while "
                  u"and the lines of this header are justified.");
  auto* plain = new FXKTextView(frame, nullptr, 0,
                                TEXTVIEW_PARENT_BACKGROUND | vfx::VSCROLLER_NEVER | vfx::HSCROLLER_NEVER |
                                    vfx::LAYOUT_FILL_X | vfx::LAYOUT_CENTER_Y | vfx::LAYOUT_RESERVED_1);
  plain->setText(u"Header style three: <i>plain on the dialog's colour</i>.");
  // The one view here with a fixed height, 120 pixels, and with its vertical bar allowed: the 40
  // lines cannot fit, so the bar has to appear.
  auto* details = new FXKTextView(frame, nullptr, 0,
                                  TEXTVIEW_PARENT_BACKGROUND | vfx::FRAME_LINE | vfx::LAYOUT_FILL_X |
                                      vfx::LAYOUT_FIX_HEIGHT,
                                  0, 0, 0, 120);
  details->setText(vfx::FXWString(longText().c_str()));
  showWindow();

  // The width comes from the frame and the height follows from how the text wraps at that width,
  // so the two must agree after layout.
  EXPECT_EQ(message->getHeight(), message->getHeightForWidth(message->getWidth()));
  EXPECT_FALSE(message->verticalScrollBar()->shown());
  EXPECT_EQ(header->getHeight(), header->getHeightForWidth(header->getWidth())) << "three lines at its width";
  EXPECT_TRUE(details->verticalScrollBar()->shown()) << "the text overflows";
  EXPECT_FALSE(details->horizontalScrollBar()->shown());
  // The shown bar takes its width from the text, which is why the lines have to be wrapped again
  // once the bar appears.
  EXPECT_EQ(details->getTextWidthNow(),
            details->getWidth() - 8 - details->verticalScrollBar()->getDefaultWidth());
  EXPECT_TRUE(details->getViewState() & FXKTextView::STATE_PAINTED);

  // Scrolling moves the document up by what the bar moved.
  details->setPosition(0, -60);
  vfx_test::settle(*app, 100);
  EXPECT_EQ(details->getYPosition(), -60);
  int x = 4, y = 4;
  details->viewToDocument(x, y);
  // With no scroll, the view's (4, 4) is the document's top, so 4 - 4 + 60 = 60.
  EXPECT_EQ(y, 60);
  ASSERT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/text-view-dialog.png"));

  // New text hides the bars until the next layout shows them again.
  details->setText(u"short");
  // Checked before the loop runs: setText itself hides the bar. The second check, after the
  // layout, shows that the short text does not bring it back.
  EXPECT_FALSE(details->verticalScrollBar()->shown());
  vfx_test::settle(*app, 100);
  EXPECT_FALSE(details->verticalScrollBar()->shown());
  // The old position of -60 must not outlive the long text, or the short one would be out of
  // sight.
  EXPECT_EQ(details->getYPosition(), 0);
}

TEST_F(TextViewOnScreen, TheDocumentsHotKeyIsTheShellsWhileTheViewExists) {
  auto* view = new FXKTextView(frame, nullptr, 0, vfx::LAYOUT_FILL_X);
  view->setText(u"Press <hotkey>H</hotkey> for help");
  const FXHotKey key = vfx::fxmakehotkey(vfx::ALTMASK, vfx::KEY_h);
  // Given to the layout before the window is shown, so the key is there to be registered when the
  // view is created.
  view->getLayout()->setHotKey(key);  // the markup's own word is 0 here
  showWindow();
  ASSERT_NE(window->getAccelTable(), nullptr);
  // The key sits in the table of the top window, not of the view, so it works wherever the focus
  // is in that window.
  EXPECT_TRUE(window->getAccelTable()->hasAccel(key));
  // The object lives on; destroy has to take the key back, or the window's table would still lead
  // to a view with no content.
  view->destroy();
  EXPECT_FALSE(window->getAccelTable()->hasAccel(key));
  EXPECT_TRUE(view->getLayout()->getBuffer().isEmpty()) << "destroy resets the content";
  FX::FXImage* image = vfx::FXDrawContext::createOffscreenImage(app, 100, 40);
  {
    // The block ends the drawing before the image is deleted, as the context still refers to the
    // image until then.
    vfx::FXDrawContext dc(image);
    view->paintDocument(dc, TextRect{0, 0, 100, 40});  // draws no text, reads nothing
  }
  delete image;
}

}  // namespace
