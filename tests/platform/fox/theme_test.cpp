/*
 * Checks the theme's drawing helpers: gradients, nine-part borders and tiles, and the flat style
 * switch. Most tests paint into an off-screen canvas, close the drawing context, fetch the pixels
 * from the display and compare single points. The clip test uses a recording context instead and
 * looks at the clip in force for each image drawn. Colours are compared without their alpha byte.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/recording_dc.h"

namespace {

using vfx::FXTheme;
using vfx_test::app;

// Draws into an off-screen image and reads its pixels back.
class Canvas {
public:
  Canvas(FXint w, FXint h) : image_(&app(), nullptr, FX::IMAGE_KEEP, w, h), w_(w) { image_.create(); }
  FX::FXImage& image() { return image_; }
  // Call this after the drawing context is gone and before at(), which looks at the client's copy
  // of the pixels and not at the display.
  void read() { image_.restore(); }
  // Rows lie one after another, so on a canvas 64 wide the point (0, 31) is element 1984.
  // Coordinates are not checked.
  FXColor at(FXint x, FXint y) const { return image_.getData()[y * w_ + x] & 0x00ffffffu; }

private:
  FX::FXImage image_;
  FXint w_;
};

constexpr FXColor kRed = FXRGB(255, 0, 0);
constexpr FXColor kBlue = FXRGB(0, 0, 255);

TEST(Theme, GradientRunsFromForegroundToBackground) {
  for (FXint vertical : {0, 1}) {
    Canvas canvas(64, 32);
    {
      FX::FXDCWindow dc(&canvas.image());
      dc.setForeground(kRed);
      dc.setBackground(kBlue);
      FXTheme::GradientFill(dc, FX::FXRectangle(0, 0, 64, 32), vertical);
    }
    canvas.read();
    // The far end of the gradient is the last pixel inside the rectangle: x 63 of 64 across, or y
    // 31 of 32 down.
    const FXint lastX = vertical ? 0 : 63;
    const FXint lastY = vertical ? 31 : 0;
    EXPECT_EQ(canvas.at(0, 0), kRed & 0xffffffu) << vertical;
    EXPECT_EQ(canvas.at(lastX, lastY), kBlue & 0xffffffu) << vertical;
    // Along the other direction the colour does not change.
    EXPECT_EQ(canvas.at(vertical ? 63 : 0, vertical ? 0 : 31), kRed & 0xffffffu) << vertical;
    // Halfway along both colours must show, which rules out a hard edge between two plain halves.
    const FXColor middle = canvas.at(vertical ? 0 : 32, vertical ? 16 : 0);
    EXPECT_GT(FXREDVAL(middle), 0);
    EXPECT_GT(FXBLUEVAL(middle), 0);
  }
}

TEST(Theme, EmptyAndMissingInputsDrawNothing) {
  Canvas canvas(8, 8);
  {
    FX::FXDCWindow dc(&canvas.image());
    dc.setForeground(FXRGB(0, 255, 0));
    dc.fillRectangle(0, 0, 8, 8);
    // Red differs from the green ground, so a helper that painted with the foreground after all
    // would show.
    dc.setForeground(kRed);
    // A rectangle of zero width is the empty input; the calls after it have a real area but no
    // usable image.
    FXTheme::GradientFill(dc, FX::FXRectangle(0, 0, 0, 8), 0);
    FXTheme::Tile(dc, FX::FXRectangle(0, 0, 8, 8), nullptr);
    FXTheme::DrawBorder(dc, FX::FXRectangle(0, 0, 8, 8), nullptr, FX::FXRectangle(0, 0, 3, 3), 0x1f);
    // An image not on the display: FOX would end the program drawing it.
    FX::FXImage offDisplay(&app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, 3, 3);
    FXTheme::Tile(dc, FX::FXRectangle(0, 0, 8, 8), &offDisplay);
    FXTheme::DrawBorder(dc, FX::FXRectangle(0, 0, 8, 8), &offDisplay, FX::FXRectangle(0, 0, 3, 3), 0x1f);
  }
  canvas.read();
  EXPECT_EQ(canvas.at(0, 0), FXRGB(0, 255, 0) & 0xffffffu);
}

// A 3 by 3 picture of one colour a cell, to see where each cell lands.
FXColor cellColour(int col, int row) { return FXRGB(40 + 80 * col, 40 + 80 * row, 128); }

TEST(Theme, BorderKeepsCornersAndStretchesTheRest) {
  FX::FXImage source(&app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, 9, 9);
  std::vector<FXColor> pixels(81);
  // Dividing by 3 gives each 3 by 3 block of the 9 by 9 source its own colour, so a pixel on the
  // canvas tells which block it came from.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 9; ++x) source.setPixel(x, y, cellColour(x / 3, y / 3));
  source.create();
  // The second style asks for the centre and also sets BORDER_NOCENTER, which must win.
  struct Case {
    FXuint style;
    bool center;
  } cases[] = {{FXTheme::BORDER_CORNERS | FXTheme::BORDER_TOPBOTTOM | FXTheme::BORDER_LEFTRIGHT |
                    FXTheme::BORDER_CENTER | FXTheme::BORDER_STRETCH,
                true},
               {FXTheme::BORDER_CORNERS | FXTheme::BORDER_TOPBOTTOM | FXTheme::BORDER_LEFTRIGHT |
                    FXTheme::BORDER_CENTER | FXTheme::BORDER_NOCENTER,
                false}};
  for (const Case& c : cases) {
    Canvas canvas(30, 21);
    // A colour that no source block has, so an unpainted centre can be told from a painted one.
    const FXColor untouched = FXRGB(1, 2, 3);
    {
      FX::FXDCWindow dc(&canvas.image());
      dc.setForeground(untouched);
      dc.fillRectangle(0, 0, 30, 21);
      FXTheme::DrawBorder(dc, FX::FXRectangle(0, 0, 30, 21), &source, FX::FXRectangle(0, 0, 9, 9), c.style);
    }
    canvas.read();
    auto expect = [&](FXint x, FXint y, int col, int row) {
      EXPECT_EQ(canvas.at(x, y), cellColour(col, row) & 0xffffffu) << x << "," << y << " style " << c.style;
    };
    expect(0, 0, 0, 0);
    expect(29, 0, 2, 0);
    expect(0, 20, 0, 2);
    expect(29, 20, 2, 2);
    // On a 30 by 21 canvas with 3-pixel corners, (15, 1) lies in the top edge and (1, 10) in the
    // left one, so they show the middle blocks of those sides.
    expect(15, 1, 1, 0);
    expect(1, 10, 0, 1);
    if (c.center)
      expect(15, 10, 1, 1);
    else
      EXPECT_EQ(canvas.at(15, 10), untouched & 0xffffffu);
  }
}

TEST(Theme, TilesRepeatFromTheirOffset) {
  FX::FXImage tile(&app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, 2, 1);
  tile.setPixel(0, 0, kRed);
  tile.setPixel(1, 0, kBlue);
  tile.create();
  Canvas canvas(6, 2);
  {
    FX::FXDCWindow dc(&canvas.image());
    // The offset of 1 starts the pattern at the tile's second pixel: x 0 is blue, x 1 red, x 2
    // blue again.
    FXTheme::Tile(dc, FX::FXRectangle(0, 0, 6, 2), &tile, 1, 0);
  }
  canvas.read();
  // Reads row 1 although the tile is one pixel high, so repeating downwards is checked too.
  for (FXint x = 0; x < 6; ++x) EXPECT_EQ(canvas.at(x, 1), ((x % 2) ? kRed : kBlue) & 0xffffffu) << x;
}

TEST(Theme, TilesKeepTheClipRegionOfTheLayersContext) {
  FX::FXImage tile(&app(), nullptr, FX::IMAGE_KEEP | FX::IMAGE_OWNED, 4, 4);
  tile.create();
  vfx_test::RecordingDC dc(&app());
  // Two pieces with a gap from x 10 to 19. The rectangle tiled below covers x 5 to 24, so drawing
  // may reach x 5 to 9 and 20 to 24.
  const vfx::FXRegion32 pieces = vfx::FXRegion32(0, 0, 10, 10) + vfx::FXRegion32(20, 0, 10, 10);
  dc.setClipRegion(pieces);
  FXTheme::Tile(dc, FX::FXRectangle(5, 0, 20, 8), &tile);
  const std::vector<vfx_test::RecordingDC::Call> drawn = dc.only("drawImage");
  // Without this the loop would pass when nothing was drawn.
  ASSERT_FALSE(drawn.empty());
  for (const vfx_test::RecordingDC::Call& call : drawn)
    EXPECT_EQ(call.clip, pieces * vfx::FXRegion32(5, 0, 20, 8)) << "cut to the rectangle within the clip";
  EXPECT_EQ(dc.getClipRegion(), pieces) << "and the clip stands again";
}

TEST(Theme, FlatStyleIsTheApplicationsChoice) {
  FXTheme& theme = app().getTheme();
  EXPECT_FALSE(theme.isFlatStyle());
  theme.setFlatStyle(true);
  EXPECT_TRUE(app().getTheme().isFlatStyle());
  // Puts the shared application's theme back to the state the first check expects.
  theme.setFlatStyle(false);
}

}  // namespace
