// A plain 800 by 600 window of the application base, painted by its own loop
// and saved as a PNG where the build keeps its output.
#include <gtest/gtest.h>

#include <string>

#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

TEST(AppScreenshot, APlainMenuSizedWindow) {
  const FXColor background = app().getStockColor(FXVelmoraApp::COLOR_VELMLIGHTBLUE).value();
  FX::FXMainWindow* window = vfx_test::makeMenuSizedWindow(app(), background);
  auto* banner = new FX::FXLabel(window, "Boot menu", nullptr,
                                 vfx::LAYOUT_FILL_X | vfx::LAYOUT_SIDE_TOP | vfx::JUSTIFY_CENTER_X, 0, 0, 0, 0, 0,
                                 0, 24, 24);
  banner->setBackColor(app().getBannerGradientColor());
  banner->setTextColor(app().getStockColor(FXVelmoraApp::COLOR_BANNERTITLE).value());
  banner->setFont(app().getStockFont(FXVelmoraApp::FONT_HUGETITLE));
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  // The loop paints what the display asks for.
  ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && window->shown(); }));

  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);
  EXPECT_EQ(picture.at(0, 599), background & 0x00ffffffu);
  EXPECT_EQ(picture.at(799, 599), background & 0x00ffffffu);
  EXPECT_EQ(picture.at(1, 1), app().getBannerGradientColor() & 0x00ffffffu);

  const std::string path = std::string(VELMORA_BINARY_DIR) + "/velmora-appbase-window.png";
  ASSERT_TRUE(vfx::fxsavewindowpng(window, path));
  app().destroyWindow(window);
  delete window;
}

}  // namespace
