#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

// The menu's window fills the screen: a plain 800 by 600 main window, grabbed
// and saved where the build keeps its output.
TEST(Screenshot, APlainMenuSizedWindow) {
  vfx::setDefaultVideoMode(&app(), {800, 600, 24, 0});
  const vfx::FXVideoMode& mode = app().getDefaultVideoMode();
  const FXColor background = FXRGB(0x33, 0x66, 0xcc);
  auto* window = new FX::FXMainWindow(&app(), "Velmora", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, mode.width,
                                      mode.height, 0, 0, 0, 0, 0, 0);
  window->setBackColor(background);
  auto* label = new FX::FXLabel(window, "Boot menu", nullptr,
                                vfx::LAYOUT_CENTER_X | vfx::LAYOUT_CENTER_Y | vfx::JUSTIFY_CENTER_X);
  label->setBackColor(FXRGB(255, 255, 255));
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  app().runWhileEvents();

  std::vector<FXColor> pixels;
  FXint width = 0, height = 0;
  ASSERT_TRUE(vfx::fxgrabwindow(window, pixels, width, height));
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 600);
  // Corners show the window's colour, the middle the label's.
  auto at = [&](FXint x, FXint y) { return pixels[static_cast<size_t>(y * width + x)] & 0x00ffffffu; };
  EXPECT_EQ(at(0, 0), background & 0x00ffffffu);
  EXPECT_EQ(at(799, 599), background & 0x00ffffffu);
  EXPECT_EQ(at(label->getX() + 1, label->getY() + 1), 0x00ffffffu);

  const std::string path = std::string(VELMORA_BINARY_DIR) + "/velmora-window.png";
  ASSERT_TRUE(vfx::fxsavewindowpng(window, path));
  // What was saved reads back as the same picture.
  FX::FXFileStream stream;
  ASSERT_TRUE(stream.open(path.c_str(), FX::FXStreamLoad));
  FXColor* saved = nullptr;
  FXint sw = 0, sh = 0;
  ASSERT_TRUE(FX::fxloadPNG(stream, saved, sw, sh));
  EXPECT_EQ(sw, 800);
  EXPECT_EQ(sh, 600);
  EXPECT_EQ(saved[0] & 0x00ffffffu, background & 0x00ffffffu);
  FX::fxfree(reinterpret_cast<void**>(&saved));
  delete window;
}

TEST(Screenshot, AWindowNotOnTheDisplayGivesNothing) {
  auto* window = new FX::FXMainWindow(&app(), "Unseen", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 50, 50);
  std::vector<FXColor> pixels;
  FXint width = 1, height = 1;
  EXPECT_FALSE(vfx::fxgrabwindow(window, pixels, width, height));
  EXPECT_TRUE(pixels.empty());
  EXPECT_EQ(width, 0);
  EXPECT_FALSE(vfx::fxsavewindowpng(nullptr, "/nonexistent/x.png"));
  delete window;
}

}  // namespace
