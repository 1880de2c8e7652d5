// The error dialog shown for an error that escapes an event handler, in an
// application without the tests' stand-in: its text, Details growing the
// dialog (screenshots), Copy with a paste into another window, the answers,
// the size rules and one dialog at a time.
#include <gtest/gtest.h>

#include <functional>

#include "core/common/message_catalogue.h"
#include "fox_supp/dialogs/FXKErrorDialog.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"
#include "tests/platform/fox/fox_test_input.h"
#include "tests/processor/error_record_fixture.h"

namespace {

// Errors reach the application base's own showErrorDialog, and through the
// dialogs' hook the error dialog.
class RealErrorsApp : public velmora_test::TestApp {
public:
  // Counts before handing on, so an error counts even if no dialog opens for it. The base's answer
  // is returned unchanged, since it decides whether the loop goes on or ends.
  bool showErrorDialog(const Common::Error& error) override {
    ++shown;
    return FXVelmoraApp::showErrorDialog(error);
  }
  int shown = 0;
};

// The first call puts a RealErrorsApp in the shared slot. The cast at the end relies on that: if
// another kind of application filled the slot first, it would treat that object as a
// RealErrorsApp.
RealErrorsApp& app() {
  if (!velmora_test::appSlot()) {
    auto* a = new RealErrorsApp;
    // Static, so the name stays valid after this function has returned.
    static char name[] = "velmora-test";
    vfx_test::startApp(*a, name);
    velmora_test::appSlot() = a;
    testing::AddGlobalTestEnvironment(new velmora_test::AppEnvironment);
  }
  // Runs on each call and not just the first. It installs the dialogs' windows, and sets the
  // progress window maker only if none is set yet.
  dialogs_test::app();
  return *static_cast<RealErrorsApp*>(velmora_test::appSlot());
}

void settle(int ms = 60) { vfx_test::settle(app(), ms); }

// The code carries the facility in its upper half: 0x4001A is facility 4 and code 0x1A, which the
// dialog shows as E0004001A. A null advice leaves the property out of the record, which is how a
// test gets the catalogue's advice instead.
Common::Error makeError(std::uint32_t code, const char16_t* message, const char16_t* advice) {
  velmora_test::TestProperties properties;
  if (advice) properties.wide = {{"advice", advice}};
  return Common::Error(
      Common::ErrorRecordRef(velmora_test::MakePropertyRecord(code, message, "bootmenu/zone", "Check", 12, properties)));
}

// Throws its error from a timeout handler, as often as asked; calls `step`
// once the dialog shows, and ends the loop when told.
class Scene : public FX::FXObject {
  FXDECLARE(Scene)
public:
  enum { ID_THROW = 1, ID_WATCH, ID_END };
  // Counted before the throw, as nothing after it runs. The throw copies the member, so the same
  // scene can throw its error a second time.
  long onThrow(FX::FXObject*, FX::FXSelector, void*) {
    ++thrown;
    throw error;
  }
  // Looks for the dialog about every 30 ms, from inside whichever modal loop is running. The first
  // sighting runs the step. Later turns either wait for the dialog to go, or notice that it has
  // gone while the loop still runs, and then queue the end. The next turn is armed at the bottom,
  // so a long step is not interrupted by another turn.
  long onWatch(FX::FXObject*, FX::FXSelector, void*) {
    if (FXKErrorDialog* d = dialogs_test::shownTopWindow<FXKErrorDialog>()) {
      if (!done) {
        done = true;
        settle();
        // The step's key presses go to the window with the keyboard focus, so the dialog needs it
        // first.
        dialogs_test::giveFocus(d);
        if (step) step(d);
      } else if (++waited > 100) {
        // Guard against a step that leaves the dialog open: past 100 turns of 30 ms, about 3
        // seconds, it is cancelled. The count is not reset, so turns spent waiting for the dialog
        // to appear use up part of that time.
        d->handle(this, FXSEL(vfx::SEL_COMMAND, vfx::FXDialogBox::ID_CANCEL), nullptr);
      }
    } else if (!done && ++waited > 100) {
      app().stopModal(anchor(), 6);  // no dialog came
    } else if (done && !ended) {
      // The dialog has gone and the loop went on: end it.
      ended = true;
      // Queued once, which `ended` ensures while the watch goes on. The end comes through a
      // further timeout because only a loop that is really still running can deliver it; after
      // Quit it does not arrive and loopWentOn stays false.
      app().addTimeout(50, this, ID_END);
    }
    // A timeout fires once, so each turn has to arm the next. runScene removes the last one.
    app().addTimeout(30, this, ID_WATCH);
    return 1;
  }
  long onEnd(FX::FXObject*, FX::FXSelector, void*) {
    loopWentOn = true;
    app().stopModal(anchor(), 5);
    return 1;
  }
  // The window whose modal loop the scene runs in (exit would leave the
  // application exiting, which drops errors from then on).
  static FX::FXMainWindow* anchor() {
    // Made at first use and shared by the scenes of the program. It is created but not shown, so
    // it does not count as a visible main window that could own the dialog.
    static FX::FXMainWindow* window = [] {
      auto* w = new FX::FXMainWindow(&app(), "anchor", nullptr, nullptr, FX::DECOR_NONE, 0, 0, 10, 10);
      w->create();
      return w;
    }();
    return window;
  }
  // Empty until the test assigns it, which must happen before runScene.
  Common::Error error{nullptr};
  std::function<void(FXKErrorDialog*)> step;
  int thrown = 0;
  int waited = 0;
  bool done = false;
  bool ended = false;
  bool loopWentOn = false;
};
FXDEFMAP(Scene) SceneMap[] = {
    FXMAPFUNC(vfx::SEL_TIMEOUT, Scene::ID_THROW, Scene::onThrow),
    FXMAPFUNC(vfx::SEL_TIMEOUT, Scene::ID_WATCH, Scene::onWatch),
    FXMAPFUNC(vfx::SEL_TIMEOUT, Scene::ID_END, Scene::onEnd),
};
FXIMPLEMENT(Scene, FX::FXObject, SceneMap, ARRAYNUMBER(SceneMap))

// Runs a loop of the application with the error thrown once; answers the
// loop's code (0 after Quit, 5 when it went on, 6 when no dialog came).
vfx::FXint runScene(Scene& scene) {
  // The throw comes first and the watch 20 ms later. Both are armed before the loop starts,
  // because runModalFor returns only when the loop has ended.
  app().addTimeout(20, &scene, Scene::ID_THROW);
  app().addTimeout(40, &scene, Scene::ID_WATCH);
  const vfx::FXint code = app().runModalFor(Scene::anchor());
  // The scene is a local of the test. A timeout left pending would reach it after its end, in the
  // next scene's loop.
  app().removeTimeout(&scene, Scene::ID_WATCH);
  app().removeTimeout(&scene, Scene::ID_END);
  EXPECT_TRUE(scene.done) << "no dialog showed";
  return code;
}

const char16_t kMessage[] = u"The zone password file could not be read.";
const char16_t kAdvice[] = u"Check the boot medium.\nThen try again.\nOr try another medium.\nOr ask the one who made it.";

std::u16string caption(FX::FXButton* b) { return vfx::FXWString(b->getText()).toU16String(); }

// Four ways to close the dialog that must all mean "go on". Each gets a fresh scene, and code 5
// can come only from onEnd, so the loop must have outlived the dialog.
TEST(ErrorDialog, IgnoreEscapeAndTheCloseBoxLetTheLoopGoOn) {
  struct Case {
    const char* name;
    std::function<void(FXKErrorDialog*)> input;
  };
  // Return stands for Ignore here because Ignore is the default button, which the last test
  // checks.
  const Case cases[] = {
      {"Ignore", [](FXKErrorDialog* d) { vfx_test::clickWindow(d->getIgnoreButton(), [] { settle(40); }); }},
      {"Return", [](FXKErrorDialog*) { dialogs_test::pressKeys({"Return"}); }},
      {"Escape", [](FXKErrorDialog*) { dialogs_test::pressKeys({"Escape"}); }},
      {"CloseBox", [](FXKErrorDialog* d) { d->handle(nullptr, FXSEL(vfx::SEL_CLOSE, 0), nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    scene.error = makeError(0x4001A, kMessage, kAdvice);
    scene.step = c.input;
    EXPECT_EQ(runScene(scene), 5);
    EXPECT_TRUE(scene.loopWentOn);
  }
}

TEST(ErrorDialog, DetailsGrowsTheDialogByTheAreaAndShrinksItAgain) {
  Scene scene;
  scene.error = makeError(0x4001A, kMessage, kAdvice);
  scene.step = [](FXKErrorDialog* d) {
    // Measured while the details are hidden, as the base for both comparisons: the first click
    // must add exactly DETAILS_HEIGHT, the second must take exactly that away.
    const vfx::FXint before = d->getHeight();
    EXPECT_FALSE(d->getDetailsArea()->shown());
    vfx_test::clickWindow(d->getDetailsButton(), [] { settle(40); });
    EXPECT_TRUE(d->getDetailsArea()->shown());
    EXPECT_EQ(d->getHeight(), before + FXKErrorDialog::DETAILS_HEIGHT);
    // The caption's word comes from the catalogue and its arrows tell the state: << while the area
    // is open, >> while it is closed.
    EXPECT_EQ(caption(d->getDetailsButton()), vfx::FXWString(Common::translateMessage(969)).toU16String() + u" <<");
    EXPECT_NE(d->getDetailsText().toU16String().find(kMessage), std::u16string::npos);
    vfx::fxsavewindowpng(d, dialogs_test::shot("error-dialog-details.png"));
    vfx_test::clickWindow(d->getDetailsButton(), [] { settle(40); });
    EXPECT_FALSE(d->getDetailsArea()->shown());
    EXPECT_EQ(d->getHeight(), before);
    EXPECT_EQ(caption(d->getDetailsButton()), vfx::FXWString(Common::translateMessage(969)).toU16String() + u" >>");
    dialogs_test::pressKeys({"Escape"});
  };
  runScene(scene);
}

// A window of its own with a text field to paste into.
struct PasteWindow {
  PasteWindow() {
    window = new FX::FXMainWindow(&app(), "paste", nullptr, nullptr, FX::DECOR_ALL, 0, 0, 300, 60);
    field = new FX::FXTextField(window, 40, nullptr, 0, FX::TEXTFIELD_NORMAL | FX::LAYOUT_FILL_X);
    window->create();
    window->show(FX::PLACEMENT_DEFAULT);
    settle();
  }
  // Deleting the window deletes the field too, as its child.
  ~PasteWindow() { delete window; }
  // What the field's paste command brings from the clipboard (no input
  // reaches this window while the dialog is modal).
  std::u16string paste() {
    // Emptied first, so that a paste that brings nothing reads back as empty and not as the text
    // of the paste before.
    field->setText("");
    field->handle(field, FXSEL(vfx::SEL_COMMAND, FX::FXTextField::ID_PASTE_SEL), nullptr);
    settle();
    return vfx::FXWString(field->getText()).toU16String();
  }
  FX::FXMainWindow* window;
  FX::FXTextField* field;
};

TEST(ErrorDialog, CopyHandsTheDetailsToAPasteElsewhereUntilTheDialogIsGone) {
  PasteWindow other;
  Scene scene;
  // The check mark U+2713 lies outside Latin-1, so a copy that went through a narrower character
  // set would lose it and fail the comparison.
  scene.error = makeError(0x4001A, u"Gr\u00f6\u00dfe \u2713 unreadable.", kAdvice);
  std::u16string pasted, expected;
  scene.step = [&](FXKErrorDialog* d) {
    vfx_test::clickWindow(d->getDetailsButton(), [] { settle(40); });
    vfx_test::clickWindow(d->getCopyButton(), [] { settle(40); });
    EXPECT_TRUE(d->hasClipboard());
    // Taken while the dialog lives; after runScene there is no dialog left to ask.
    expected = d->getDetailsText().toU16String();
    pasted = other.paste();
    dialogs_test::giveFocus(d);
    dialogs_test::pressKeys({"Escape"});
  };
  runScene(scene);
  // Needed beside the comparison below: had the step not run, both strings would be empty and
  // equal.
  EXPECT_FALSE(pasted.empty());
  EXPECT_EQ(pasted, expected);
  EXPECT_NE(pasted.find(u"\u2713"), std::u16string::npos);
  // The dialog is gone, and the clipboard with it.
  EXPECT_EQ(other.paste(), u"");
}

TEST(ErrorDialog, AnErrorRecurringInsideTheDialogOpensNoSecondOne) {
  Scene scene;
  scene.error = makeError(0x4001A, kMessage, kAdvice);
  scene.step = [&](FXKErrorDialog* d) {
    // The second throw is only queued here. It happens inside settle, in a loop run within the
    // dialog's own, which is why the capture of stderr starts before settle.
    app().addTimeout(10, &scene, Scene::ID_THROW);
    testing::internal::CaptureStderr();
    settle(100);
    const std::string written = testing::internal::GetCapturedStderr();
    // Shows that the second error was really thrown, so that the single dialog is not just the
    // lack of a second error. Its text must turn up on stderr instead.
    EXPECT_EQ(scene.thrown, 2);
    EXPECT_NE(written.find("The zone password file could not be read."), std::string::npos);
    int dialogs = 0;
    // Counts hidden dialogs as well, which shownTopWindow would pass over.
    for (FX::FXWindow* w = app().getRootWindow()->getFirst(); w; w = w->getNext())
      if (dynamic_cast<FXKErrorDialog*>(w)) ++dialogs;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(dialogs_test::shownTopWindow<FXKErrorDialog>(), d);
    dialogs_test::pressKeys({"Escape"});
  };
  EXPECT_EQ(runScene(scene), 5);
}

TEST(ErrorDialog, TheTextOverTheCatalogue) {
  struct Case {
    vfx::FXuint kind, facility, code;
    const char16_t* message;
    const char16_t* advice;
    std::u16string expected;
  };
  // The heading is a letter for the kind, then four hex digits of facility and four of code: kind
  // 2, 0x12 and 0xABCD give I0012ABCD. Kind 0 has no letter, and code 0 drops the whole number.
  const Case cases[] = {
      {1, 4, 0x1A, u"Failed.", u"Retry.", u"E0004001A: <bold>Failed.</bold>\n\nRetry."},
      {1, 4, 3, u"Failed.", u"Retry.", u"E00040003: <bold>Failed.</bold>\n\nRetry."},
      {2, 0x12, 0xABCD, u"Note.", u"Go on.", u"I0012ABCD: <bold>Note.</bold>\n\nGo on."},
      {3, 1, 1, u"Sure?", u"Think.", u"C00010001: <bold>Sure?</bold>\n\nThink."},
      {4, 1, 1, u"Careful.", u"Look.", u"W00010001: <bold>Careful.</bold>\n\nLook."},
      {0, 1, 1, u"Plain.", u"Hint.", u"00010001: <bold>Plain.</bold>\n\nHint."},
      {1, 4, 0, u"Failed.", u"Retry.", u"<bold>Failed.</bold>\n\nRetry."},
      {1, 4, 0x1A, u"Failed.", u"", u"E0004001A: Failed.</bold>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FXKErrorDialog::composeMessageText(c.kind, c.facility, c.code, vfx::FXWString(c.message),
                                                 vfx::FXWString(c.advice))
                  .toU16String(),
              c.expected)
        << c.kind << " " << c.code;
}

TEST(ErrorDialog, WithoutAdviceTheCataloguesAdviceShows) {
  FXKErrorDialog dialog(&app(), nullptr, makeError(0x4001A, kMessage, nullptr), vfx::DIALOG_STANDARD);
  const std::u16string advice = Common::translateMessage(427);
  // An empty advice would match the end of any text and make the comparison below meaningless.
  ASSERT_FALSE(advice.empty());
  const std::u16string shown = dialog.getErrorText().toU16String();
  EXPECT_EQ(shown.substr(shown.size() - advice.size()), advice);
}

TEST(ErrorDialog, NeverBelow360By130AndALongMessageWrapsAt420) {
  FXKErrorDialog small(&app(), nullptr, makeError(0x40001, u"x", u"y"), vfx::DIALOG_STANDARD);
  small.create();
  EXPECT_GE(small.getDefaultWidth(), 360);
  EXPECT_GE(small.getDefaultHeight(), 130);
  std::u16string words;
  // Thirty times 30 characters, 900 in all, far more than fits on one line, so the width is set by
  // the wrapping and not by the text.
  for (int i = 0; i < 30; ++i) words += u"The medium could not be read. ";
  FXKErrorDialog wide(&app(), nullptr, makeError(0x40001, words.c_str(), u"y"), vfx::DIALOG_STANDARD);
  EXPECT_EQ(wide.getDefaultWidth(), FXKErrorDialog::WRAP_WIDTH);
  // Every button is as wide as the widest, at least 80.
  wide.getDefaultWidth();
  // The dialog is neither created nor shown, so these widths come from getDefaultWidth, which
  // sizes the buttons while it measures.
  for (FX::FXWindow* w = wide.getButtonRow()->getFirst(); w; w = w->getNext()) EXPECT_GE(w->getWidth(), 80);
  EXPECT_EQ(wide.getQuitButton()->getWidth(), wide.getDetailsButton()->getWidth());
}

// Last of the program: after Quit the application is exiting and drops
// further errors.
TEST(ErrorDialog, AHandlersErrorShowsTheDialogAndQuitEndsTheLoop) {
  // The application is shared, so the errors of the tests before this one are in the count.
  app().shown = 0;
  Scene scene;
  scene.error = makeError(0x4001A, kMessage, kAdvice);
  scene.step = [](FXKErrorDialog* d) {
    EXPECT_TRUE(d->getOptions() & vfx::DIALOG_ROOTOWNED);  // no main window shows
    EXPECT_EQ(vfx::FXWString(d->getTitle()).toU16String(), std::u16string(Common::translateMessage(181)));
    EXPECT_EQ(caption(d->getQuitButton()), u"Quit");
    EXPECT_EQ(caption(d->getDetailsButton()), u"Details >>");
    EXPECT_EQ(caption(d->getIgnoreButton()), u"Ignore");
    EXPECT_TRUE(d->getIgnoreButton()->isDefault());
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // the number and the bold mark.
    EXPECT_EQ(d->getErrorText().toU16String().rfind(u"E0004001A: <bold>", 0), 0u);
    vfx::fxsavewindowpng(d, dialogs_test::shot("error-dialog.png"));
    vfx_test::clickWindow(d->getQuitButton(), [] { settle(40); });
  };
  // Code 0 is neither of the scene's own codes: Quit itself ended the loop, before the watch could
  // queue its end.
  EXPECT_EQ(runScene(scene), 0);
  EXPECT_FALSE(scene.loopWentOn);
  EXPECT_EQ(app().shown, 1);
  EXPECT_EQ(scene.thrown, 1);
  app().shown = 0;
}

}  // namespace
