// A "splash.png" that does not decode, and none at all: the application's
// first window is the progress dialog.
#include <gtest/gtest.h>

#include "browser_views/widgets/FXKIconAnimation.h"
#include "core/common/module_resources.h"
#include "fox_supp/dialogs/FXKSplashDialog.h"
#include "tests/fox_supp/dialogs/dialogs_test_support.h"

namespace {

using dialogs_test::app;

TEST(SplashAndProgressWindows, ADamagedOrMissingSplashGivesTheProgressDialog) {
  // This program's archive holds a cut-off "splash.png".
  std::uint32_t size = 0;
  ASSERT_NE(Common::LoadResourceFile("splash.png", &size), nullptr);
  FX::FXDialogBox* damaged = Dialogs::createSplashWindow(app());
  ASSERT_NE(damaged, nullptr);
  EXPECT_EQ(dynamic_cast<FXKSplashDialog*>(damaged), nullptr);
  EXPECT_NE(dynamic_cast<FXKProgressDialog*>(damaged), nullptr);
  delete damaged;

  // Through the application, before the loop runs.
  FXKProgressReport first;
  first.record.flags = 0x1;
  first.record.text = Processor::String(u"Starting");
  ASSERT_TRUE(app().reportProgress(first));
  FX::FXDialogBox* window = app().getProgressWindow();
  EXPECT_EQ(dynamic_cast<FXKSplashDialog*>(window), nullptr);
  EXPECT_NE(dynamic_cast<FXKProgressDialog*>(window), nullptr);
  FX::FXDialogBox* out = nullptr;
  app().detachProgressWindow(1, out);
  delete out;
}

}  // namespace
