// A plain 800 by 600 window of the application base, painted by its own loop
// and saved as a PNG where the build keeps its output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fox_supp/velmora_test_app.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

// Fixes the default video mode first, sizes the window from it, lets the loop paint, then compares
// pixels read back from the window with the colours that were set.
TEST(AppScreenshot, APlainMenuSizedWindow) {
  vfx::setDefaultVideoMode(&app(), {800, 600, 24, 0});
  const vfx::FXVideoMode& mode = app().getDefaultVideoMode();
  const FXColor background = app().getStockColor(FXVelmoraApp::COLOR_VELMLIGHTBLUE).value();
  // The trailing zeros leave no padding or spacing, so the banner reaches the window's edges and
  // covers pixel (1, 1).
  auto* window = new FX::FXMainWindow(&app(), "Velmora", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, mode.width,
                                      mode.height, 0, 0, 0, 0, 0, 0);
  window->setBackColor(background);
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

  std::vector<FXColor> pixels;
  FXint width = 0, height = 0;
  ASSERT_TRUE(vfx::fxgrabwindow(window, pixels, width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // Pixels lie row by row: at width 800, (799, 599) is index 599 * 800 + 799 = 479999, the last of
  // 480000. The mask drops the top byte, so only the colour channels are compared.
  auto at = [&](FXint x, FXint y) { return pixels[static_cast<size_t>(y * width + x)] & 0x00ffffffu; };
  EXPECT_EQ(at(0, 599), background & 0x00ffffffu);
  EXPECT_EQ(at(799, 599), background & 0x00ffffffu);
  // This point falls in the banner's 24 rows of top padding, so no title text can cover it.
  EXPECT_EQ(at(1, 1), app().getBannerGradientColor() & 0x00ffffffu);

  const std::string path = std::string(VELMORA_BINARY_DIR) + "/velmora-appbase-window.png";
  ASSERT_TRUE(vfx::fxsavewindowpng(window, path));
  app().destroyWindow(window);
  delete window;
}

}  // namespace
