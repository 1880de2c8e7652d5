// The operation dialog: its header styles (with screenshots), the style
// resolution, the buttons and their hooks, and deferred completion driven
// by real clicks.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/common/safe_assert.h"
#include "fox_supp/dialogs/FXKOperationDialog.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"
#include "tests/platform/fox/fox_test_input.h"

namespace {

// The application of this program has help, so that the Help button shows.
class HelpfulApp : public velmora_test::TestApp {
public:
  // Read again on each call, so a test can switch help on or off through the field. TaskDialog
  // makes its buttons in its constructor, so the field has to be set before a dialog is built.
  bool hasHelpHandler() override { return help; }
  bool help = true;
};

// Makes the application on the first call and hands back the same object afterwards. The cast at
// the end is unchecked: it holds only while the shared slot is filled here, with a HelpfulApp.
HelpfulApp& theApp() {
  if (!velmora_test::appSlot()) {
    auto* a = new HelpfulApp;
    // Static, so that a pointer to the name stays good after this function has returned.
    static char name[] = "velmora-test";
    vfx_test::startApp(*a, name);
    velmora_test::appSlot() = a;
    testing::AddGlobalTestEnvironment(new velmora_test::AppEnvironment);
  }
  dialogs_test::app();
  return *static_cast<HelpfulApp*>(velmora_test::appSlot());
}

HelpfulApp& app() { return theApp(); }

void settle(int ms = 80) { vfx_test::settle(app(), ms); }

// A derived dialog: a text field in the body, hooks answering as the test
// says.
class TaskDialog : public FXKOperationDialog {
public:
  // The mask in buttons goes straight to createButtons. The default 0x7 gives OK, Cancel and Apply
  // in style 1; tests that look for Help pass 0xF, and 0 asks for no buttons.
  TaskDialog(FX::FXWindow* owner, vfx::FXint style, vfx::FXuint buttons = 0x7, vfx::FXuint options = vfx::DIALOG_STANDARD)
      : FXKOperationDialog(&theApp(), owner, vfx::FXWString(u"Kernel options"),
                           vfx::FXWString(u"Enter Linux kernel command line:"),
                           vfx::fxloadbuiltinicon(&theApp(), vfx::FXBuiltinPictureId::Info), options, style) {
    // If the base class made no body frame, field stays null, which the test of a style above five
    // checks.
    if (FX::FXVerticalFrame* body = getBodyFrame())
      field = new FX::FXTextField(body, 30, nullptr, 0, FX::TEXTFIELD_NORMAL | FX::LAYOUT_FILL_X);
    createButtons(buttons, 0);
  }
  // Counts the call even when the answer is false, so a test can tell a refused OK from a click
  // that never arrived.
  bool onAccept() override {
    ++accepts;
    return acceptAnswer;
  }
  bool onApply() override { return applyAnswer; }
  // While ready is false the dialog stays in its pending state. The count shows whether it asked
  // again or only once.
  bool canCloseNow() override {
    ++polls;
    return ready;
  }
  FX::FXTextField* field = nullptr;
  bool acceptAnswer = true;
  bool applyAnswer = true;
  bool ready = true;
  int accepts = 0;
  int polls = 0;
};

// Runs a function when its timeout fires.
class Script : public FX::FXObject {
  FXDECLARE(Script)
public:
  // The count goes up before the step runs, so a step sees 1 during the first firing. A script
  // without a step only counts.
  long onTimeout(FX::FXObject*, FX::FXSelector, void*) {
    ++fired;
    if (step) step();
    return 1;
  }
  std::function<void()> step;
  int fired = 0;
};
// Only id 1 is mapped, so addTimeout must be given a 1 for a Script, or the timeout never reaches
// onTimeout.
FXDEFMAP(Script) ScriptMap[] = {FXMAPFUNC(vfx::SEL_TIMEOUT, 1, Script::onTimeout)};
FXIMPLEMENT(Script, FX::FXObject, ScriptMap, ARRAYNUMBER(ScriptMap))

void showAt(FX::FXTopWindow* window) {
  // The window has to exist before it can be shown. Settling afterwards lets layout finish, so
  // that the sizes and positions tests read are final.
  window->create();
  window->show(FX::PLACEMENT_SCREEN);
  settle();
}

TEST(OperationDialog, EachHeaderStyleWithOkCancelApplyAndHelp) {
  for (vfx::FXint style = 1; style <= 5; ++style) {
    SCOPED_TRACE(style);
    auto* dialog = new TaskDialog(nullptr, style, 0xF);
    showAt(dialog);
    EXPECT_EQ(dialog->getHeaderStyle(), style);
    EXPECT_GE(dialog->getWidth(), 350);
    ASSERT_NE(dialog->getBodyFrame(), nullptr);
    ASSERT_NE(dialog->getOkButton(), nullptr);
    ASSERT_NE(dialog->getCancelButton(), nullptr);
    ASSERT_NE(dialog->getHelpButton(), nullptr);
    FXint okX = 0, helpX = 0, y = 0;
    // Positions are translated into the dialog's coordinates because a widget's own x and y count
    // from its parent. The shared y is overwritten by the second call and not used here.
    dialog->getOkButton()->translateCoordinatesTo(okX, y, dialog, 0, 0);
    dialog->getHelpButton()->translateCoordinatesTo(helpX, y, dialog, 0, 0);
    EXPECT_LT(helpX, okX);
    // All five styles get the same mask, 0xF. Styles 1 and 2 show Apply and a Help button with
    // text; styles 3 to 5 leave Apply out and give Help no text.
    if (style <= 2) {
      ASSERT_NE(dialog->getApplyButton(), nullptr);
      EXPECT_FALSE(dialog->getApplyButton()->isEnabled());
      EXPECT_STREQ(dialog->getOkButton()->getText().text(), "OK");
      EXPECT_STREQ(dialog->getHelpButton()->getText().text(), "Help");
    } else {
      EXPECT_EQ(dialog->getApplyButton(), nullptr);
      EXPECT_STREQ(dialog->getHelpButton()->getText().text(), "");
      // The two captions differ in length, so equal widths show that the buttons do not simply
      // follow their text.
      EXPECT_EQ(dialog->getOkButton()->getWidth(), dialog->getCancelButton()->getWidth());
      EXPECT_GE(dialog->getOkButton()->getHeight(), 23);
    }
    // The bar keeps to the bottom, below the body's field.
    FXint fieldY = 0, barY = 0, x = 0;
    dialog->field->translateCoordinatesTo(x, fieldY, dialog, 0, 0);
    dialog->getOkButton()->translateCoordinatesTo(x, barY, dialog, 0, 0);
    // A field at y 100 with a height of 20 needs the buttons at 120 or lower.
    EXPECT_GE(barY, fieldY + dialog->field->getHeight());
    vfx::fxsavewindowpng(dialog, dialogs_test::shot("operation-style-" + std::to_string(style) + ".png"));
    delete dialog;
  }
}

TEST(OperationDialog, TheHeadersDescriptionShowsItsRichText) {
  for (vfx::FXint style : {1, 3, 4}) {
    SCOPED_TRACE(style);
    auto* dialog = new TaskDialog(nullptr, style, 0x3);
    FXKTextView* view = dialog->getDescriptionView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(vfx::FXWString(view->getText()), vfx::FXWString());
    // Set before the dialog is shown, so that the first layout already has to make room for the
    // text.
    view->setText(vfx::FXWString(u"Options are handed to the <b>kernel</b> as they stand."));
    showAt(dialog);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // "begins with". The compared words end before the bold tag.
    EXPECT_EQ(vfx::FXWString(view->getText()).toU16String().rfind(u"Options are handed", 0), 0u);
    EXPECT_GT(view->getHeight(), app().getNormalFont()->getFontHeight());
    FXint captionY = 0, viewY = 0, x = 0;
    dialog->getCaptionLabel()->translateCoordinatesTo(x, captionY, dialog, 0, 0);
    view->translateCoordinatesTo(x, viewY, dialog, 0, 0);
    EXPECT_GT(viewY, captionY);
    vfx::fxsavewindowpng(dialog, dialogs_test::shot("operation-description-" + std::to_string(style) + ".png"));
    delete dialog;
  }
  // Style 2 has none.
  TaskDialog picture(nullptr, 2);
  EXPECT_EQ(picture.getDescriptionView(), nullptr);
}

TEST(OperationDialog, WithoutHelpInTheApplicationThereIsNoHelpButton) {
  // Switched off before the dialog is built and on again at the end, because the other tests share
  // this application object.
  app().help = false;
  TaskDialog dialog(nullptr, 1, 0xF);
  EXPECT_EQ(dialog.getHelpButton(), nullptr);
  app().help = true;
}

TEST(OperationDialog, StyleZeroResolvesByThemeAndEnclosingDialog) {
  TaskDialog plain(nullptr, 0);
  EXPECT_EQ(plain.getHeaderStyle(), 1);

  TaskDialog white(nullptr, 3);
  EXPECT_EQ(white.getHeaderStyle(), 3);
  EXPECT_TRUE(white.getBodyFrame()->getFrameStyle() & FX::FRAME_LINE);
  // Owned by a dialog of style 3, style 0 becomes 3 as well, and the body gives up its line
  // border. Under a dialog of style 1 it becomes 1.
  TaskDialog inner(&white, 0);
  EXPECT_EQ(inner.getHeaderStyle(), 3);
  EXPECT_TRUE(inner.getDialogOptions() & OPERATIONDIALOG_NOBODYBORDER);
  EXPECT_FALSE(inner.getBodyFrame()->getFrameStyle() & FX::FRAME_LINE);

  TaskDialog underBanner(&plain, 0);
  EXPECT_EQ(underBanner.getHeaderStyle(), 1);

  // The theme is changed only while the constructor runs. The style still reads 3 after the theme
  // is back at 0, so it is settled at construction and not looked up later.
  app().getTheme().setKind(1);
  TaskDialog themed(nullptr, 0);
  app().getTheme().setKind(0);
  EXPECT_EQ(themed.getHeaderStyle(), 3);
  // Style 3 reached through the theme keeps its border; the option comes from an enclosing dialog,
  // not from the style.
  EXPECT_FALSE(themed.getDialogOptions() & OPERATIONDIALOG_NOBODYBORDER);
}

TEST(OperationDialog, AStyleAboveFiveIsReportedAndTakenAsOne) {
  char path[] = "/tmp/operation-dialog-assert-XXXXXX";
  // mkstemp writes the real name over the six X's, so path must be a writable array and is valid
  // as a file name only from here on.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  setenv("VELMORA_SAFE_ASSERT_LOGFILE", path, 1);
  OpenSafeAssertLog();
  {
    TaskDialog dialog(nullptr, 6);
    EXPECT_EQ(dialog.getHeaderStyle(), 1);
    ASSERT_NE(dialog.getBodyFrame(), nullptr);
    EXPECT_NE(dialog.field, nullptr);
  }
  // Back to stderr before the file is read and removed, so that later assertions in this program
  // do not go to a deleted file.
  setenv("VELMORA_SAFE_ASSERT_LOGFILE", "stderr", 1);
  OpenSafeAssertLog();
  std::ifstream log(path);
  std::stringstream text;
  text << log.rdbuf();
  EXPECT_NE(text.str().find("Assertion failed"), std::string::npos) << text.str();
  close(fd);
  std::remove(path);
}

TEST(OperationDialog, ApplyStartsDisabledAndATrueOnApplyDisablesItAgain) {
  auto* dialog = new TaskDialog(nullptr, 1);
  showAt(dialog);
  FX::FXButton* apply = dialog->getApplyButton();
  ASSERT_NE(apply, nullptr);
  EXPECT_FALSE(apply->isEnabled());
  // Enabled by hand, since a disabled button would not take the click.
  apply->enable();
  settle();
  vfx_test::clickWindow(apply, [] { settle(60); });
  EXPECT_FALSE(apply->isEnabled());
  // A false answer must leave the button enabled, so the same click now has the opposite result.
  dialog->applyAnswer = false;
  apply->enable();
  settle();
  vfx_test::clickWindow(apply, [] { settle(60); });
  EXPECT_TRUE(apply->isEnabled());
  EXPECT_EQ(dialog->handle(&app(), FXSEL(vfx::SEL_COMMAND, FXKOperationDialog::ID_QUERY_FLAGS), nullptr), 0);
  delete dialog;
}

TEST(OperationDialog, OkWaitsForCanCloseNowAndClosesWithOne) {
  auto* dialog = new TaskDialog(nullptr, 1);
  dialog->acceptAnswer = false;
  // The cursor nesting is compared with this starting value rather than with zero, so the test
  // does not depend on what ran before it.
  const vfx::FXint depth = app().getWaitCursorNesting();
  Script clicks, other;
  bool keptOpen = false, greyed = false;
  int waited = -1, otherFiredWhilePolling = 0;
  // Runs inside execute's modal loop, where the test body itself is blocked. The findings go into
  // locals and are checked once execute has returned.
  clicks.step = [&] {
    if (clicks.fired == 1) {
      // onAccept false: the dialog stays as it is.
      vfx_test::clickWindow(dialog->getOkButton(), [] { settle(40); });
      keptOpen = dialog->shown() && dialog->getOkButton()->isEnabled() && dialog->accepts == 1;
      dialog->acceptAnswer = true;
      dialog->ready = false;
      vfx_test::clickWindow(dialog->getOkButton(), [] { settle(40); });
      // Both buttons are grey while the close is pending, so neither can be clicked a second time.
      greyed = !dialog->getOkButton()->isEnabled() && !dialog->getCancelButton()->isEnabled() && dialog->shown();
      waited = app().getWaitCursorNesting() - depth;
      app().addTimeout(150, &other, 1);
    }
  };
  other.step = [&] {
    // Another window's timeout still fires while the dialog polls.
    otherFiredWhilePolling = dialog->isClosePending() ? 1 : 0;
    // Lets the next poll succeed, which ends the modal loop. Without this line execute would not
    // return.
    dialog->ready = true;
  };
  // Armed before execute, because nothing after that call runs until the dialog has closed.
  app().addTimeout(100, &clicks, 1);
  const FXuint answer = dialog->execute(FX::PLACEMENT_SCREEN);
  EXPECT_TRUE(keptOpen);
  EXPECT_TRUE(greyed);
  EXPECT_EQ(waited, 1);
  EXPECT_EQ(otherFiredWhilePolling, 1);
  // The wait lasts about 150 ms, so more than two polls show that the question is repeated, not
  // asked once per click.
  EXPECT_GT(dialog->polls, 2);
  EXPECT_EQ(answer, 1u);
  EXPECT_FALSE(dialog->shown());
  EXPECT_EQ(app().getWaitCursorNesting(), depth);
  delete dialog;
}

TEST(OperationDialog, DestroyedDuringDeferredCloseEndsTheChoreAndTheWaitCursor) {
  auto* dialog = new TaskDialog(nullptr, 3, 0x3);
  showAt(dialog);
  dialog->ready = false;
  const vfx::FXint depth = app().getWaitCursorNesting();
  // Cancel waits for canCloseNow just as OK does.
  dialog->handle(dialog->getCancelButton(), FXSEL(vfx::SEL_COMMAND, FX::FXDialogBox::ID_CANCEL), nullptr);
  EXPECT_TRUE(dialog->isClosePending());
  EXPECT_TRUE(app().hasChore(dialog, FXKOperationDialog::ID_CHORE_COMPLETE));
  EXPECT_EQ(app().getWaitCursorNesting(), depth + 1);
  settle(40);  // polled and posted again meanwhile
  EXPECT_TRUE(dialog->isClosePending());
  dialog->destroy();
  // The chore is registered with the dialog as its target, so it must be gone before the dialog is
  // deleted.
  EXPECT_FALSE(app().hasChore(dialog, FXKOperationDialog::ID_CHORE_COMPLETE));
  EXPECT_EQ(app().getWaitCursorNesting(), depth);
  delete dialog;
  // Runs the loop once more after the delete, when a chore or timeout still aimed at the dialog
  // would strike.
  settle(20);
}

TEST(OperationDialog, TheWidthIsAtLeast350) {
  // No buttons at all, so the width cannot come from a button bar.
  auto* dialog = new TaskDialog(nullptr, 5, 0);
  showAt(dialog);
  EXPECT_EQ(dialog->getMinimalWidth(), 350);
  EXPECT_GE(dialog->getDefaultWidth(), 350);
  EXPECT_GE(dialog->getWidth(), 350);
  delete dialog;
}

}  // namespace
