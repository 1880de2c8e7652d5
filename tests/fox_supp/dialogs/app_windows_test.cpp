// The application base's splash and progress windows, made by the dialogs:
// the splash before the loop runs, the progress dialog after, and reports
// applied to them.
#include <gtest/gtest.h>

#include "browser_views/widgets/FXKIconAnimation.h"
#include "core/common/module_resources.h"
#include "fox_supp/dialogs/FXKSplashDialog.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"

namespace {

using dialogs_test::app;
using dialogs_test::settle;

FXKProgressReport report(vfx::FXuint flags, vfx::FXuint value = 0, const char16_t* text = u"") {
  FXKProgressReport r;
  r.record.flags = flags;
  r.record.value = value;
  r.record.text = Processor::String(text);
  return r;
}

void dropProgressWindow() {
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  if (out) {
    out->destroy();
    delete out;
  }
}

TEST(SplashAndProgressWindows, TheFirstReportBeforeTheLoopRunsMakesTheSplash) {
  ASSERT_EQ(app().getMainWindow(true), nullptr);  // owned by the application's root
  ASSERT_TRUE(app().reportProgress(report(0x1 | 0x2, 40, u"Reading the medium")));
  auto* splash = dynamic_cast<FXKSplashDialog*>(app().getProgressWindow());
  ASSERT_NE(splash, nullptr);
  settle();
  EXPECT_TRUE(splash->shown());
  EXPECT_EQ(splash->getWidth(), 320);
  EXPECT_EQ(splash->getHeight(), 200);
  EXPECT_TRUE(splash->getProgressBar()->shown());
  EXPECT_EQ(splash->getProgressBar()->getProgress(), 40u);
  EXPECT_STREQ(splash->getTextLabel()->getText().text(), "Reading the medium");
  vfx::fxsavewindowpng(splash, dialogs_test::shot("app-splash-window.png"));

  // A report with neither 0x2 nor 0x40 hides the bar; 0x40 keeps it.
  app().reportProgress(report(0x2, 55));
  app().reportProgress(report(0x40));
  EXPECT_TRUE(splash->getProgressBar()->shown());
  app().reportProgress(report(0));
  EXPECT_FALSE(splash->getProgressBar()->shown());
  dropProgressWindow();
}

TEST(SplashAndProgressWindows, AfterSetRunningTheProgressDialog) {
  app().setRunning();
  ASSERT_TRUE(app().reportProgress(report(0x4 | 0x2, 40)));
  FX::FXDialogBox* window = app().getProgressWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(dynamic_cast<FXKSplashDialog*>(window), nullptr);
  auto* dialog = dynamic_cast<FXKProgressDialog*>(window);
  ASSERT_NE(dialog, nullptr);
  settle();
  EXPECT_TRUE(dialog->shown());
  EXPECT_EQ(dialog->getWidth(), 250);
  EXPECT_STREQ(dialog->getTitle().text(), "");  // the report's empty title
  EXPECT_TRUE(dialog->getProgressBar()->shown());
  vfx::fxsavewindowpng(dialog, dialogs_test::shot("app-progress-window.png"));
  app().reportProgress(report(0));
  EXPECT_FALSE(dialog->getProgressBar()->shown());

  // A report's icon and animation arrive as the pictures themselves.
  FXKProgressReport animated = report(0x20000 | 0x40000 | 0x80000);
  const vfx::FXBuiltinPicture& copy = vfx::fxbuiltinpicture(vfx::FXBuiltinPictureId::Copy);
  animated.animation = vfx::FXPNGImage::decode(&app(), copy.data, copy.size, FX::IMAGE_KEEP);
  animated.animation->create();
  animated.animationParam1 = 3;
  animated.animationParam2 = 100;
  app().reportProgress(animated);
  EXPECT_EQ(dialog->getAnimationWidget()->getIcon(), animated.animation);
  EXPECT_EQ(dialog->getAnimationWidget()->getFrameCount(), 3);
  EXPECT_EQ(dialog->getAnimationWidget()->getDelay(), 100);
  FXKProgressReport icon = report(0x10000);
  icon.icon = vfx::fxloadbuiltinicon(&app(), vfx::FXBuiltinPictureId::Info);
  app().reportProgress(icon);
  EXPECT_EQ(dialog->getIcon(), icon.icon);
  dropProgressWindow();  // the owned strip goes with the dialog
  app().freeImageStub(icon.icon);
}

}  // namespace
