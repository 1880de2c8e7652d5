/*
 * Checks the theme's style number and how hot header and banner elements are painted. Drawing goes
 * to an off-screen image whose pixels are then read back.
 */
#include <gtest/gtest.h>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXTheme;
using vfx_test::app;

TEST(ThemeStyle, PlainUnlessSet) {
  FXTheme theme;
  EXPECT_EQ(theme.getStyle(), 0);
  theme.setStyle(1);
  EXPECT_EQ(theme.getStyle(), 1);
  // Setting the style on a separate theme object leaves the application's own theme alone.
  EXPECT_EQ(app().getTheme().getStyle(), 0);
}

// The highlight lies between the background and the hot colour, a plain
// header's with a frame in the hot colour; the DC's colours survive.
TEST(ThemeStyle, HotElementsBlendTheHotColourIn) {
  constexpr FXColor kBack = FXRGB(255, 255, 255);
  constexpr FXColor kHot = FXRGB(0, 0, 255);
  for (FXuint element : {FXTheme::ELEMENT_HEADER_HOT, FXTheme::ELEMENT_BANNER_HOT}) {
    FX::FXImage image(&app(), nullptr, FX::IMAGE_KEEP, 20, 10);
    image.create();
    {
      // The inner scope ends the drawing context before restore() fetches the pixels from the
      // display.
      FX::FXDCWindow dc(&image);
      dc.setForeground(kBack);
      dc.fillRectangle(0, 0, 20, 10);
      dc.setForeground(FXRGB(1, 2, 3));
      dc.setBackground(kBack);
      FXTheme::DrawElement(dc, element, FX::FXRectangle(0, 0, 20, 10), kHot);
      EXPECT_EQ(dc.getForeground(), FXRGB(1, 2, 3));
      EXPECT_EQ(dc.getBackground(), kBack);
    }
    image.restore();
    const FXColor inside = image.getPixel(10, 5);
    // White and the hot blue both have full blue, so any mix keeps 255; red alone shows the
    // blending.
    EXPECT_EQ(FXBLUEVAL(inside), 255);
    EXPECT_LT(FXREDVAL(inside), 255);
    EXPECT_GT(FXREDVAL(inside), 0);
    const FXColor corner = image.getPixel(0, 0);
    if (element == FXTheme::ELEMENT_HEADER_HOT)
      EXPECT_EQ(corner & 0xffffff, kHot & 0xffffff);
    else
      EXPECT_EQ(corner & 0xffffff, inside & 0xffffff);
  }
}

}  // namespace
