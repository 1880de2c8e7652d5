// The menu layout in an application that registers none of the toolkit's
// fonts: the hint line reports the missing font and keeps its own.
#include <gtest/gtest.h>

#include "fox_supp/shell/FXKShellBrowser.h"
#include "fox_supp/shell/FXKShellWindow.h"
#include "fox_supp/verb_processor/FXKVerbProcessor.h"
#include "fox_supp/shell/layouts/FXKShellLayoutMenu.h"
#include "tests/platform/fox/fox_test_app.h"
#include "tests/processor/assert_capture.h"

namespace {

TEST(ShellLayoutWithoutFont, TheHintLineKeepsItsFontAndTheMissingOneIsReported) {
  vfx_test::TestApp& app = vfx_test::app();
  ASSERT_EQ(app.registerStockFont(FXKShellLayoutMenu::HINT_FONT, false), -1);
  FXKShellWindow window(&app, "Shell");
  FXKShellLayoutMenu layout(&window, vfx::DECOR_NONE, 0);
  velmora_test::AssertCapture capture;
  FX::FXWindow* footer = layout.createFooter(&window);
  ASSERT_NE(footer, nullptr);
  EXPECT_TRUE(capture.Reported("index != -1"));
  EXPECT_NE(capture.Reports().find("file fox_supp/shell/FXKShellLayoutMenu,"), std::string::npos)
      << capture.Reports();
  auto* hint = dynamic_cast<vfx::FXLabel*>(footer->getFirst()->getFirst());
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->getFont(), app.getNormalFont());
  // Lookups never register the name.
  EXPECT_EQ(app.registerStockFont(FXKShellLayoutMenu::HINT_FONT, false), -1);
}

}  // namespace
