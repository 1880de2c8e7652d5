// The view's links without a display: the urls it handles itself, the order
// in which a link's text is offered on, and the move to an anchor.
#include <gtest/gtest.h>

#include "fox_supp/verb_processor/sync/FXKVerbProcessor.h"
#include "tests/platform/fox/recording_target.h"
#include "tests/text_format/kit/text_test_app.h"
#include "text_format/view/FXKTextView.h"

namespace {

using text_test::ownerWindow;

// Fake events go straight to the view's handle, and no event loop runs. The target is declared
// before the view, so it exists when the view takes its address and outlives the view. The view
// sends its messages to it with the id 77, and the answer decides whether the view goes on itself.
class TextViewLinks : public testing::Test {
protected:
  TextViewLinks() : app(text_test::headless()), view(ownerWindow(), &target, 77) {
    // The app is shared, so requests from earlier tests are dropped before they can be counted.
    app.helpRequests.clear();
    target.defaultAnswer = 0;  // pointer and keys go on to the view
  }

  text_test::TextTestApp& app;
  vfx_test::RecordingTarget target;
  FXKTextView view;
};

// A url can be handled without help being shown: "help:" and "help:x" carry no number, yet the
// view takes them and passes them no further. A result of false leaves the link to others.
TEST_F(TextViewLinks, HelpAndStringUrls) {
  struct Case {
    const char16_t* url;
    bool handled;
    const char* topic;  // null: no help shown
  };
  const Case cases[] = {
      {u"help:12", true, "12"},
      {u"help:", true, nullptr},
      {u"help:x", true, nullptr},
      {u"help:010", true, "8"},  // read as C reads numbers: octal
      {u"help:0x1f", true, "31"},
      {u"string:help.start", true, "7"},
      {u"string:plain", false, nullptr},
      {u"string:missing", false, nullptr},
      {u"other:12", false, nullptr},
      {u"", false, nullptr},
  };
  for (const Case& c : cases) {
    app.helpRequests.clear();
    // A narrow copy, used just to name the case in a failure.
    const std::string url = vfx::WideToChar(vfx::FXWString(c.url));
    EXPECT_EQ(view.activateLink(vfx::FXWString(c.url)), c.handled) << url;
    if (!c.topic) {
      EXPECT_TRUE(app.helpRequests.empty()) << url;
      continue;
    }
    ASSERT_EQ(app.helpRequests.size(), 1u) << url;
    EXPECT_EQ(vfx::WideToChar(app.helpRequests[0].topic), c.topic) << url;
    EXPECT_EQ(app.helpRequests[0].window, view.getShell()) << url;
  }
}

// Fake pointer and key events, sent to the view as FOX would.
struct Input {
  FXKTextView& view;
  // The remaining event fields are zero. The coordinates are those of the view's window, so they
  // include the 4 pixels before the text. The result is the view's own answer: 1 for handled.
  long press(int x, int y, int clicks = 1, FXuint state = 0) {
    FX::FXEvent event{};
    event.win_x = x;
    event.win_y = y;
    event.click_count = clicks;
    event.state = state;
    return view.handle(&view, FXSEL(vfx::SEL_LEFTBUTTONPRESS, 0), &event);
  }
  // A link runs on the release, not on the press, so tests look at this result.
  long release(int x, int y) {
    FX::FXEvent event{};
    event.win_x = x;
    event.win_y = y;
    return view.handle(&view, FXSEL(vfx::SEL_LEFTBUTTONRELEASE, 0), &event);
  }
  long key(FXuint code, FXuint state = 0) {
    FX::FXEvent event{};
    event.code = code;
    event.state = state;
    return view.handle(&view, FXSEL(vfx::SEL_KEYPRESS, 0), &event);
  }
};

// A view laid out at 300 by 100, its text at (4, 4) of the window.
void showText(FXKTextView& view, const char16_t* markup) {
  // The size comes first because the lines wrap to it. The layout is called directly, as no loop
  // runs here that would do it later.
  view.resize(300, 100);
  view.setText(markup);
  view.layout();
}

TEST_F(TextViewLinks, AClickOnAHelpLinkShowsThatTopic) {
  showText(view, u"Read <a href=help:12>here</a>.");
  Input in{view};
  // Characters are 7 pixels wide here: 4 for the text's offset, 7 * 5 for "Read " and 3 to get
  // inside the "h" make 42.
  in.press(4 + 7 * 5 + 3, 8);
  in.release(4 + 7 * 5 + 3, 8);
  ASSERT_EQ(app.helpRequests.size(), 1u);
  EXPECT_EQ(vfx::WideToChar(app.helpRequests[0].topic), "12");
  EXPECT_TRUE(target.of(vfx::SEL_COMMAND).empty()) << "the view handled it";
  // x = 7 is inside the "R", outside the link, so the count below stays at 1.
  in.press(4 + 3, 8);
  in.release(4 + 3, 8);
  EXPECT_EQ(app.helpRequests.size(), 1u) << "no link there";
}

TEST_F(TextViewLinks, ALinkTheViewDoesNotHandleGoesToTheTargetAsItWas) {
  showText(view, u"<a href=string:plain>x</a>");
  std::vector<std::string> texts;
  // The data points to the link's text, which is copied at once instead of keeping the pointer.
  target.onMessage = [&](const vfx_test::RecordingTarget::Message& m) {
    if (m.type == vfx::SEL_COMMAND) texts.push_back(vfx::WideToChar(*static_cast<vfx::FXWString*>(m.data)));
  };
  target.answer(vfx::SEL_COMMAND, 77, 0);  // the target declines: the view's own command runs
  Input in{view};
  in.press(6, 8);
  // The result is 1 although the target answered 0: the view has run the link's command itself.
  EXPECT_EQ(in.release(6, 8), 1);
  ASSERT_EQ(texts.size(), 1u);
  // The text arrives as written in the markup, with its "string:" in front.
  EXPECT_EQ(texts[0], "string:plain");
  EXPECT_TRUE(app.helpRequests.empty());
}

TEST_F(TextViewLinks, ATargetThatDeletesTheViewOnTheLinkCommand) {
  // A view of its own on the heap, since the fixture's is a member and cannot be deleted by the
  // target.
  auto* doomed = new FXKTextView(ownerWindow(), &target, 77);
  showText(*doomed, u"<a href=close>x</a>");
  target.onMessage = [&](const vfx_test::RecordingTarget::Message& m) {
    // Setting the pointer to null keeps a second message from deleting the view again.
    if (m.type == vfx::SEL_COMMAND && doomed) {
      delete doomed;
      doomed = nullptr;
    }
  };
  target.answer(vfx::SEL_COMMAND, 77, 0);  // and then says it did nothing
  Input in{*doomed};
  in.press(6, 8);
  // The answer 0 tells the view to go on with the link, but the view is gone by then, so after the
  // command it may not touch its members. The Input refers to the deleted view too and is not used
  // after this call.
  EXPECT_EQ(in.release(6, 8), 1);
  EXPECT_EQ(doomed, nullptr);
}

TEST_F(TextViewLinks, ATargetThatReplacesTheTextOnTheLinkCommand) {
  showText(view, u"<a href=again>x</a>");
  target.onMessage = [&](const vfx_test::RecordingTarget::Message& m) {
    // This drops the link whose command is being sent, together with its url; the view still has
    // to finish the release with a result of 1.
    if (m.type == vfx::SEL_COMMAND) view.setText(u"replaced");
  };
  target.answer(vfx::SEL_COMMAND, 77, 0);
  Input in{view};
  in.press(6, 8);
  EXPECT_EQ(in.release(6, 8), 1);
  EXPECT_EQ(vfx::WideToChar(view.getLayout()->getText()), "replaced");
}

// A verb handler that counts its runs and may replace the view's text.
class CountingVerb : public Verbs::FXKVerbHandler {
public:
  // With null it just counts its runs.
  explicit CountingVerb(FXKTextView* replaceIn = nullptr) : view_(replaceIn) {}
  long execute(void*) override {
    ++runs;
    // The link that started the verb disappears while the verb is still running.
    if (view_) view_->setText(u"new text from the verb");
    return 1;
  }
  long update(Verbs::FXKVerbControl*) override { return 1; }
  int runs = 0;

private:
  FXKTextView* view_;
};

TEST_F(TextViewLinks, ALinkNamingAVerbRunsItThroughTheVerbProcessor) {
  showText(view, u"<a href=open>open it</a>");
  auto* verb = new CountingVerb(&view);
  // The verb is found by the link's url, "open".
  view.getLayout()->getVerbProcessor()->setHandler("open", verb);
  target.answer(vfx::SEL_COMMAND, 77, 0);
  Input in{view};
  in.press(6, 8);
  EXPECT_EQ(in.release(6, 8), 1);
  EXPECT_EQ(verb->runs, 1);
  EXPECT_EQ(vfx::WideToChar(view.getLayout()->getText()), "new text from the verb");
  // The target that handles the command first keeps the verb from running.
  showText(view, u"<a href=open>open it</a>");
  target.answer(vfx::SEL_COMMAND, 77, 1);
  in.press(6, 8);
  in.release(6, 8);
  EXPECT_EQ(verb->runs, 1);
}

TEST_F(TextViewLinks, TabAndReturnRunTheFocusedLink) {
  showText(view, u"<a href=one>first</a> <a href=two>second</a>");
  std::vector<std::string> texts;
  target.onMessage = [&](const vfx_test::RecordingTarget::Message& m) {
    if (m.type == vfx::SEL_COMMAND) texts.push_back(vfx::WideToChar(*static_cast<vfx::FXWString*>(m.data)));
  };
  // The target sees the keys first; its 0 lets them through to the view.
  target.answer(vfx::SEL_KEYPRESS, 77, 0);
  Input in{view};
  EXPECT_EQ(in.key(vfx::KEY_Tab), 1);
  EXPECT_EQ(in.key(vfx::KEY_Tab), 1);
  EXPECT_EQ(in.key(vfx::KEY_Return), 1);
  EXPECT_EQ(in.key(vfx::KEY_KP_Enter), 1);
  // Two Tabs reach the second link, and both Return and the keypad's Enter run it, hence "two"
  // twice.
  EXPECT_EQ(texts, (std::vector<std::string>{"two", "two"}));
  in.key(vfx::KEY_Tab, vfx::SHIFTMASK);
  in.key(vfx::KEY_Return);
  EXPECT_EQ(texts.back(), "one");
  in.key(vfx::KEY_Tab, vfx::SHIFTMASK);  // before the first: the focus leaves the view
  EXPECT_EQ(view.getLayout()->getFocusEntry(), nullptr);
}

TEST_F(TextViewLinks, SelectionKeysOnlyInASelectableView) {
  FXKTextView selectable(ownerWindow(), nullptr, 0, TEXTVIEW_SELECTABLE);
  for (FXKTextView* v : {&view, &selectable}) {
    showText(*v, u"Hello world");
    Input in{*v};
    // With Shift down the key arrives as the capital A, which must not count as Control+A.
    in.key(vfx::KEY_A, vfx::CONTROLMASK | vfx::SHIFTMASK);
    EXPECT_FALSE(v->getLayout()->hasSelection()) << "Control+Shift+A selects nothing";
    in.key(vfx::KEY_a, vfx::CONTROLMASK);
    // Expects a selection for the second view of the loop and none for the first, which lacks
    // TEXTVIEW_SELECTABLE.
    EXPECT_EQ(v->getLayout()->hasSelection(), v == &selectable);
  }
  FX::FXEvent right{};
  right.win_x = right.win_y = 10;
  // Without that option the right button is left unhandled, so no menu is made.
  EXPECT_EQ(view.handle(&view, FXSEL(vfx::SEL_RIGHTBUTTONPRESS, 0), &right), 0);
  EXPECT_EQ(view.getContextMenu(), nullptr);
}

TEST_F(TextViewLinks, ClicksSelectByTheirCount) {
  FXKTextView v(ownerWindow(), nullptr, 0, TEXTVIEW_SELECTABLE);
  showText(v, u"<p>Hello world</p><p>again</p>");
  Input in{v};
  const auto selected = [&] { return vfx::WideToChar(v.getLayout()->getSelectedText()); };
  // 10 pixels into the text is character 1, the first "e": 10 / 7 = 1. Two clicks take the word
  // around it.
  in.press(4 + 10, 8, 2);
  in.release(4 + 10, 8);
  EXPECT_EQ(selected(), "Hello");
  // Three clicks take the whole paragraph and stop before "again".
  in.press(4 + 10, 8, 3);
  in.release(4 + 10, 8);
  EXPECT_EQ(selected(), "Hello world");
  // One click clears the selection and leaves its anchor at character 1, which the Shift click
  // below extends from.
  in.press(4 + 10, 8, 1);
  in.release(4 + 10, 8);
  EXPECT_EQ(selected(), "");
  // 7 * 8 = 56 pixels is the left edge of character 8, so the selection covers 1 to 7, "ello wo".
  in.press(4 + 7 * 8, 8, 1, vfx::SHIFTMASK);
  in.release(4 + 7 * 8, 8);
  EXPECT_EQ(selected(), "ello wo");
}

TEST_F(TextViewLinks, CommandToAnAnchorOrAVerb) {
  // An unknown name, an empty one and no text at all are handled.
  view.setText(u"Hello");
  vfx::FXWString unknown(u"nowhere"), empty;
  // The command reports 1 even when there is nowhere to go, and null data is allowed as well.
  EXPECT_EQ(view.handle(&view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR), &unknown), 1);
  EXPECT_EQ(view.handle(&view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR), &empty), 1);
  EXPECT_EQ(view.handle(&view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR), nullptr), 1);
  EXPECT_TRUE(app.helpRequests.empty());

  vfx::FXWString help(u"help:3");
  // The same command takes urls too: this one shows a help topic instead of looking for an anchor.
  view.handle(&view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR), &help);
  ASSERT_EQ(app.helpRequests.size(), 1u);
  EXPECT_EQ(vfx::WideToChar(app.helpRequests[0].topic), "3");

  // An anchor in a document with no text, and one after the last character.
  vfx::FXWString only(u"only");
  // The third markup leaves the tag open; the anchor has to be found there all the same.
  for (const char16_t* markup : {u"<a name=only></a>", u"Hello<a name=only></a>", u"<a name=only>"}) {
    SCOPED_TRACE(vfx::WideToChar(vfx::FXWString(markup)));
    view.setText(markup);
    EXPECT_EQ(view.handle(&view, FXSEL(vfx::SEL_COMMAND, FXKTextView::ID_ANCHOR), &only), 1);
  }
}

}  // namespace
