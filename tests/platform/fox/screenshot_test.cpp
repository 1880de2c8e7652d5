#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using vfx_test::app;

// The menu's window fills the screen: a plain 800 by 600 main window, grabbed
// and saved where the build keeps its output.
TEST(Screenshot, APlainMenuSizedWindow) {
  const FXColor background = FXRGB(0x33, 0x66, 0xcc);
  FX::FXMainWindow* window = vfx_test::makeMenuSizedWindow(app(), background);
  auto* label = new FX::FXLabel(window, "Boot menu", nullptr,
                                vfx::LAYOUT_CENTER_X | vfx::LAYOUT_CENTER_Y | vfx::JUSTIFY_CENTER_X);
  label->setBackColor(FXRGB(255, 255, 255));
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  app().runWhileEvents();

  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);
  // Corners show the window's colour, the middle the label's.
  EXPECT_EQ(picture.at(0, 0), background & 0x00ffffffu);
  EXPECT_EQ(picture.at(799, 599), background & 0x00ffffffu);
  EXPECT_EQ(picture.at(label->getX() + 1, label->getY() + 1), 0x00ffffffu);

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
