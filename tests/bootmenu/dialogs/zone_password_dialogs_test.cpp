// The zone password gate with its real dialogs over the sample medium
// (password "Velmora-2026", answer "blue"), answered with real keys and
// clicks; the error box is a recording stand-in. Screenshots:
// password_dialog.png, secret_question.png.
#include "bootmenu/dialogs/zone_password_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bootmenu/dialogs/BootmenuPasswordDialog.h"
#include "bootmenu/dialogs/BootmenuSecretQuestionDialog.h"
#include "bootmenu/dialogs/bootmenu_message_boxes.h"
#include "platform/osfiles/control/medium_control.h"
#include "tests/bootmenu/dialogs/dialog_input.h"

namespace {

using dialog_input::Later;

FX::FXMainWindow* owner() { return dialog_input::ownerWindow(); }

std::string shot(const char* name) { return std::string(VELMORA_BINARY_DIR) + "/" + name; }

// One way through the dialogs: each step runs in the loop of the dialog
// shown at that moment.
using Step = std::function<void()>;

class ZonePasswordDialogsTest : public testing::Test {
protected:
  void SetUp() override {
    OSFilesControl::SetMediumRoot(VELMORA_SOURCE_DIR "/examples/medium");
    // The replaced runner records each request and answers at once, so no real error box opens a
    // loop of its own and takes the keys meant for the next step. It captures `this`, so it must
    // not outlive the fixture.
    BootmenuMessageBoxes::setRunner([this](const BootmenuMessageBoxes::Request& request) {
      boxes.push_back(request.kind);
      boxTexts.push_back(request.text.toUTF8());
      return BootmenuMessageBoxes::Answer::Other;
    });
  }
  void TearDown() override {
    // Removes the runner that points into this fixture before the fixture is destroyed.
    BootmenuMessageBoxes::setRunner(nullptr);
    OSFilesControl::SetMediumRoot("");
  }

  // Plays `steps`, one a little after the other, then asks the gate.
  bool ask(std::vector<Step> steps) {
    // One timer object per step: a step arms the next before it runs, since
    // it may open a loop of its own, and far enough ahead that the step's
    // own input has been handled by then.
    std::vector<std::unique_ptr<Later>> timers;
    for (size_t i = 0; i < steps.size(); ++i) timers.push_back(std::make_unique<Later>());
    // The function calls itself through a reference, so `arm`, `timers` and `steps` must stay
    // alive while a timer can fire. The index n is captured by value because the parameter is gone
    // by the time the timer runs.
    std::function<void(size_t)> arm = [&](size_t n) {
      if (n >= steps.size()) return;
      timers[n]->after(n == 0 ? 150 : 700, [&, n] {
        // The step before may have opened or closed a dialog, so the focus is given anew to the
        // one now on top; keys would otherwise go to the wrong window.
        if (FX::FXTopWindow* top = dialog_input::shownDialog()) dialog_input::focus(top);
        arm(n + 1);
        steps[n]();
      });
    };
    arm(0);
    zone_password_dialogs dialogs(owner());
    // Blocks until the gate has its answer; the armed steps run meanwhile in the dialogs' loops.
    const bool allowed = ZonePassword::checkZonePassword(dialogs);
    // If the dialogs close before the last step, its timer is still pending. It must be removed,
    // with the same message id 1 that Later::after uses, before the timers are destroyed.
    for (auto& timer : timers) velmora_test::app().removeTimeout(timer.get(), 1);
    return allowed;
  }

  std::vector<BootmenuMessageBoxes::Request::Kind> boxes;
  std::vector<std::string> boxTexts;
};

// Gives null when no dialog is shown and also when the topmost one is of another type, such as the
// secret question lying over the password dialog.
BootmenuPasswordDialog* passwordDialog() {
  return dynamic_cast<BootmenuPasswordDialog*>(dialog_input::shownDialog());
}

TEST_F(ZonePasswordDialogsTest, TheRightPasswordLetsTheEntryRun) {
  bool masked = false;
  EXPECT_TRUE(ask({[&] {
    BootmenuPasswordDialog* dialog = passwordDialog();
    ASSERT_NE(dialog, nullptr);
    // Checks the style bit that makes the field draw its characters masked, since the text itself
    // is still readable through getField().
    masked = (dialog->getField()->getTextStyle() & FX::TEXTFIELD_PASSWD) != 0;
    dialog_input::type("Velmora-2026");
    vfx::fxsavewindowpng(dialog, shot("password_dialog.png").c_str());
    dialog_input::key("Return");
  }}));
  EXPECT_TRUE(masked);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ZonePasswordDialogsTest, AWrongPasswordShowsTheErrorAndRefuses) {
  // Three near misses: another case in the first letter, the last character left out, and nothing
  // typed at all. Each must be refused with the same box.
  for (const char* typed : {"velmora-2026", "Velmora-202", ""}) {
    // The three rounds share one fixture, so the recorded kinds are cleared to let each round
    // count from zero. boxTexts keeps growing, and its first element stays the text of the first
    // round.
    boxes.clear();
    EXPECT_FALSE(ask({[&] {
      dialog_input::type(typed);
      dialog_input::key("Return");
    }})) << typed;
    ASSERT_EQ(boxes.size(), 1u) << typed;
    EXPECT_EQ(boxes[0], BootmenuMessageBoxes::Request::Kind::PasswordIncorrect);
    EXPECT_EQ(boxTexts[0], "The password is incorrect. Access is denied.");
  }
}

// The typed password is the right one, so the refusal can come from Escape alone. No error box may
// appear, as nothing was submitted.
TEST_F(ZonePasswordDialogsTest, EscapeRefusesSilently) {
  EXPECT_FALSE(ask({[] {
    dialog_input::type("Velmora-2026");
    dialog_input::key("Escape");
  }}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ZonePasswordDialogsTest, TheRightSecretAnswerClosesThePasswordDialog) {
  std::string question;
  // The click opens the question dialog, whose loop then runs the second step. A right answer ends
  // both dialogs, so no third step is needed to close the password dialog.
  EXPECT_TRUE(ask({[] { vfx_test::clickWindow(passwordDialog()->getSecretQuestionButton(), [] { dialog_input::settle(40); }); },
                   [&] {
                     auto* ask = dynamic_cast<BootmenuSecretQuestionDialog*>(dialog_input::shownDialog());
                     // A failed ASSERT leaves just this lambda and not the test. The marker set
                     // below tells the test body that the step got past this check.
                     ASSERT_NE(ask, nullptr);
                     vfx::fxsavewindowpng(ask, shot("secret_question.png").c_str());
                     question = "shown";
                     dialog_input::type("blue");
                     dialog_input::key("Return");
                   }}));
  EXPECT_EQ(question, "shown");
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ZonePasswordDialogsTest, AWrongSecretAnswerKeepsThePasswordDialog) {
  bool stillThere = false;
  EXPECT_FALSE(ask({[] { vfx_test::clickWindow(passwordDialog()->getSecretQuestionButton(), [] { dialog_input::settle(40); }); },
                    [] {
                      // The answer on the medium is "blue"; the capital letter alone makes it
                      // wrong, so answers are compared with regard to case.
                      dialog_input::type("Blue");
                      dialog_input::key("Return");
                    },
                    [&] {
                      // passwordDialog() looks at the topmost dialog, so a non-null result means
                      // both that the question is gone and that the password dialog is still
                      // shown.
                      stillThere = passwordDialog() != nullptr;
                      dialog_input::key("Escape");
                    }}));
  EXPECT_TRUE(stillThere);
  // The one box comes from the wrong answer; the Escape that then leaves the password dialog adds
  // none.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], BootmenuMessageBoxes::Request::Kind::PasswordIncorrect);
}

TEST_F(ZonePasswordDialogsTest, CancellingTheQuestionKeepsThePasswordDialog) {
  // Cancelling the question neither refuses nor shows a box: the same ask can still succeed with
  // the password.
  EXPECT_TRUE(ask({[] { vfx_test::clickWindow(passwordDialog()->getSecretQuestionButton(), [] { dialog_input::settle(40); }); },
                   [] { dialog_input::key("Escape"); },
                   [] {
                     // Back in the password dialog, the field is clicked first.
                     vfx_test::clickWindow(passwordDialog()->getField(), [] { dialog_input::settle(40); });
                     dialog_input::type("Velmora-2026");
                     dialog_input::key("Return");
                   }}));
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ZonePasswordDialogsTest, TheFieldsAreEmptyOnceTheAskIsOver) {
  // The dialog is never executed here; wipe() is called directly on a field filled by hand, so the
  // check does not depend on how the dialog closes.
  BootmenuPasswordDialog dialog(owner(), vfx::FXWString(), vfx::FXWString(u"prompt"), 0);
  dialog.getField()->setText("secret");
  EXPECT_EQ(vfx::FXWString(dialog.getPassword()), vfx::FXWString(u"secret"));
  dialog.wipe();
  EXPECT_EQ(dialog.getField()->getText().length(), 0);
}

}  // namespace
