// The progress window around nested modal loops: a dialog's loop takes the
// progress window out of its series and hides it, and puts both back after;
// the window that owns the progress window takes it down with itself.
#include <gtest/gtest.h>

#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

// Looks at the application from inside a nested loop, then ends it.
class Inside : public FX::FXObject {
  FXDECLARE(Inside)
public:
  enum { ID_LOOK = 1 };
  long onLook(FX::FXObject*, FX::FXSelector, void*) {
    progressWindow = app().getProgressWindow();
    nesting = app().getProgressNesting();
    flags = app().getProgressFlags();
    pending = app().getPendingProgress();
    armed = app().isProgressTimerArmed();
    app().stopModal(1);
    return 1;
  }
  FX::FXDialogBox* progressWindow = reinterpret_cast<FX::FXDialogBox*>(1);
  FXint nesting = -1;
  FXuint flags = ~0u;
  FXint pending = -1;
  bool armed = true;
};

FXDEFMAP(Inside) InsideMap[] = {FXMAPFUNC(vfx::SEL_CHORE, Inside::ID_LOOK, Inside::onLook)};
FXIMPLEMENT(Inside, FX::FXObject, InsideMap, ARRAYNUMBER(InsideMap))

class ProgressWindow : public testing::Test {
protected:
  void SetUp() override {
    main = new FX::FXMainWindow(&app(), "Main", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 300, 200);
    main->create();
    main->show();
    app().setMainWindow(main);
    app().makeProgressWindow = [this] { return new vfx::FXDialogBox(main, "Processing..."); };
  }
  void TearDown() override {
    app().makeProgressWindow = nullptr;
    app().setMainWindow(nullptr);
    app().destroyWindow(main);
    delete main;
  }
  FX::FXMainWindow* main = nullptr;
};

TEST_F(ProgressWindow, ANestedDialogSuspendsTheSeriesAndRestoresIt) {
  EXPECT_EQ(app().attachProgressWindow(1), 1);
  FX::FXDialogBox* progress = app().getProgressWindow();
  ASSERT_NE(progress, nullptr);
  progress->create();
  progress->show();
  app().setPendingProgress(2);
  app().startProgressTimer();

  vfx::FXDialogBox dialog(main, "Question");
  dialog.create();
  Inside inside;
  app().postChore(&inside, Inside::ID_LOOK, nullptr, 0, false);
  EXPECT_EQ(app().runModalForStub(&dialog), 1);

  // Inside: no progress window, no open series, no pending progress and no
  // armed timer.
  EXPECT_EQ(inside.progressWindow, nullptr);
  EXPECT_EQ(inside.nesting, 0);
  EXPECT_EQ(inside.flags, 0u);
  EXPECT_EQ(inside.pending, 0);
  EXPECT_FALSE(inside.armed);
  // Afterwards all of it is back, and the window is shown again.
  EXPECT_EQ(app().getProgressWindow(), progress);
  EXPECT_EQ(app().getProgressNesting(), 1);
  EXPECT_EQ(app().getPendingProgress(), 2);
  EXPECT_TRUE(app().isProgressTimerArmed());
  EXPECT_TRUE(progress->shown());
  EXPECT_TRUE(app().isRunning());

  app().stopProgressTimer();
  app().setPendingProgress(0);
  FX::FXDialogBox* out = nullptr;
  EXPECT_EQ(app().detachProgressWindow(1, out), 1);
  EXPECT_EQ(out, progress);
  EXPECT_EQ(app().getProgressWindow(), nullptr);
  delete out;
}

TEST_F(ProgressWindow, DetachingHandsTheWindowOutWhateverTheNesting) {
  app().attachProgressWindow(3);
  ASSERT_NE(app().getProgressWindow(), nullptr);
  FX::FXDialogBox* out = nullptr;
  EXPECT_EQ(app().detachProgressWindow(1, out), 3);
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(app().getProgressNesting(), 0);
  EXPECT_EQ(app().getProgressWindow(), nullptr);
  delete out;
}

TEST_F(ProgressWindow, AReplacementTakesThePlaceOfTheWindow) {
  app().attachProgressWindow(1);
  FX::FXDialogBox* replacement = new vfx::FXDialogBox(main, "Other");
  FX::FXDialogBox* expected = replacement;
  EXPECT_EQ(app().attachProgressWindow(1, replacement), 2);
  EXPECT_EQ(replacement, nullptr);
  EXPECT_EQ(app().getProgressWindow(), expected);
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  delete out;
}

TEST_F(ProgressWindow, TheOwnerTakesTheProgressWindowDownWithItself) {
  app().attachProgressWindow(1);
  ASSERT_NE(app().getProgressWindow(), nullptr);
  app().startProgressTimer();
  app().postChore(main, 5, nullptr, 0, false);
  app().destroyWindow(main);
  EXPECT_EQ(app().getProgressWindow(), nullptr);
  EXPECT_FALSE(app().isProgressTimerArmed());
  EXPECT_EQ(app().getChoreCount(), 0u);
  // The series count stays: the next report opens a new window.
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  EXPECT_EQ(out, nullptr);
}

TEST_F(ProgressWindow, ReportsGoThroughTheInputGrabAndKeepFlagsAsAsked) {
  // Every report here carries 0x200, so no pending events run.
  struct Case {
    FXuint before;
    FXuint report;
    FXuint after;
  } cases[] = {
      {0x2200, 0x204, 0x204},    // replaced
      {0x2200, 0x300, 0x2300},   // 0x100 keeps the earlier flags
      {0x201, 0x4200, 0x4201},   // so does 0x4000
      {0x201, 0x202, 0x202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    FXKProgressReport first;
    first.record.flags = c.before;
    app().reportProgress(first);
    ASSERT_EQ(app().getProgressFlags(), c.before);
    FXKProgressReport report;
    report.record.flags = c.report;
    EXPECT_TRUE(app().reportProgress(report));
    EXPECT_EQ(app().getProgressFlags(), c.after);
    EXPECT_EQ(app().inputGrabCount(), 0);
  }
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  delete out;
}

}  // namespace
