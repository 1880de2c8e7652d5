// A font made while the application has no display waits to be created.
#include <gtest/gtest.h>

#include <memory>

#include "platform/fox/FXFont.h"
#include "platform/fox/vfx.h"

namespace {

class Displayless : public vfx::FXApp {
public:
  Displayless() : vfx::FXApp("VelmoraTest", "Velmora") {}
};

TEST(LayerFontWithoutDisplay, IsMadeButNotCreated) {
  Displayless app;
  static char name[] = "font-test";
  char* argv[] = {name, nullptr};
  int argc = 1;
  app.init(argc, argv, false);
  vfx::FXFontDesc desc;
  desc.size = 100;
  std::unique_ptr<vfx::FXFont> font(vfx::FXFont::create(&app, desc));
  ASSERT_TRUE(font);
  EXPECT_FALSE(font->id());
  EXPECT_EQ(vfx::FXFontDesc::fromFont(font.get()).size, 100u);
}

}  // namespace
