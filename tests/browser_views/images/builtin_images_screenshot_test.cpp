// Every frame of the built-in pictures over a checkerboard, blended with
// their own alpha and enlarged three times, saved for a look.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser_views/images/FXKBuiltinImages.h"
#include "tests/fox_supp/app/velmora_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using velmora_test::app;
using velmora_test::runUntil;

// A source pixel becomes a 3 by 3 block, so a frame 24 pixels wide takes 72 on the sheet.
constexpr int W = 800, H = 600, ZOOM = 3;

struct Sheet {
  std::vector<FXColor> px = std::vector<FXColor>(W * H);
  Sheet() {
    // Squares of 8 pixels: (0, 0) gives 0 and is white, (8, 0) gives 1 and is grey, so the clear
    // parts of a picture show up against either shade.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) px[y * W + x] = ((x / 8 + y / 8) % 2) ? FXRGB(200, 200, 200) : FXRGB(255, 255, 255);
  }
  // Blends a picture's frame (fw by fh at row fy of the picture) at (ox, oy).
  void put(const FXColor* pic, int pw, int fy, int fw, int fh, int ox, int oy) {
    // Walks the enlarged pixels and divides back to the source, so no gap is left between blocks:
    // with fy = 24, y = 5 reads row 25.
    for (int y = 0; y < fh * ZOOM; ++y)
      for (int x = 0; x < fw * ZOOM; ++x) {
        const int dx = ox + x, dy = oy + y;
        // Clips at the right and bottom only, so ox and oy must not be negative.
        if (dx >= W || dy >= H) continue;
        const FXColor s = pic[(fy + y / ZOOM) * pw + x / ZOOM];
        FXColor& d = px[dy * W + dx];
        const int a = FXALPHAVAL(s);
        // Alpha 255 gives the picture's value and 0 leaves the sheet's; black at alpha 128 over
        // 255 gives 255 * 127 / 255 = 127.
        auto mix = [a](int sv, int dv) { return (sv * a + dv * (255 - a)) / 255; };
        d = FXRGB(mix(FXREDVAL(s), FXREDVAL(d)), mix(FXGREENVAL(s), FXGREENVAL(d)), mix(FXBLUEVAL(s), FXBLUEVAL(d)));
      }
  }
};

TEST(BuiltinImagesScreenshot, EveryFrameOverACheckerboard) {
  const FXKBuiltinImage* pictures[] = {&exitbutton_res,    &turnoffbutton_res, &properties_res,
                                       &groupboxup_res,    &groupboxdown_res,  &icongroupdown_res,
                                       &icongroupup_res,   &icongroupface_res, &groupboxbody_res,
                                       &groupboxheader_res, &categoryhighlight_res};
  // Matched to pictures by index; the loop's bound of 11 is the length of both, so a new picture
  // changes all three places.
  const int frames[] = {3, 3, 3, 3, 3, 3, 3, 1, 1, 1, 1};
  Sheet sheet;
  int x = 8, y = 8, rowHeight = 0;
  for (int i = 0; i < 11; ++i) {
    FXColor* pic = nullptr;
    int pw = 0, ph = 0;
    ASSERT_TRUE(vfx::fxdecodepng(pictures[i]->data, pictures[i]->size, pic, pw, ph));
    const int fh = ph / frames[i];
    const int zoom = pw > 100 ? 1 : ZOOM;  // the wide pictures at their size
    for (int f = 0; f < frames[i]; ++f) {
      const int w = pw * zoom, h = fh * zoom;
      // Wraps before drawing, with a margin of 8: a frame 72 wide still fits at x = 720. The
      // commas put all three steps under the if, and y has to move before rowHeight is cleared.
      if (x + w > W - 8) x = 8, y += rowHeight + 8, rowHeight = 0;
      if (zoom == 1) {
        for (int yy = 0; yy < fh; ++yy)
          for (int xx = 0; xx < pw; ++xx) {
            FXColor& d = sheet.px[(y + yy) * W + x + xx];
            const FXColor s = pic[(f * fh + yy) * pw + xx];
            const int a = FXALPHAVAL(s);
            auto mix = [a](int sv, int dv) { return (sv * a + dv * (255 - a)) / 255; };
            d = FXRGB(mix(FXREDVAL(s), FXREDVAL(d)), mix(FXGREENVAL(s), FXGREENVAL(d)),
                      mix(FXBLUEVAL(s), FXBLUEVAL(d)));
          }
      } else {
        sheet.put(pic, pw, f * fh, pw, fh, x, y);
      }
      x += w + 8;
      rowHeight = std::max(rowHeight, h);
    }
    x += 16;
    FX::fxfree(reinterpret_cast<void**>(&pic));
  }
  FXColor* data = nullptr;
  // IMAGE_OWNED makes the image free its pixels itself, so they need a block from FOX's allocator
  // and not the vector's storage.
  ASSERT_TRUE(FX::fxmalloc(reinterpret_cast<void**>(&data), sizeof(FXColor) * W * H));
  std::memcpy(data, sheet.px.data(), sizeof(FXColor) * W * H);
  auto* image = new FX::FXImage(&app(), data, FX::IMAGE_OWNED, W, H);
  FX::FXMainWindow* window = vfx_test::makeMenuSizedWindow(app(), FXRGB(255, 255, 255));
  new FX::FXImageFrame(window, image, vfx::LAYOUT_FILL_X | vfx::LAYOUT_FILL_Y | vfx::FRAME_NONE, 0, 0, 0, 0, 0, 0, 0,
                       0);
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  // The grab reads what has been painted, so it waits until the window is shown and no event is
  // left.
  ASSERT_TRUE(runUntil([&] { return !app().peekEvent() && window->shown(); }));
  const auto picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.at(0, 0), FXRGB(255, 255, 255) & 0xffffffu);
  ASSERT_TRUE(vfx::fxsavewindowpng(window, std::string(VELMORA_BINARY_DIR) + "/velmora-builtin-images.png"));
  // The frame only refers to the image, so the image is deleted after the window that holds the
  // frame.
  app().destroyWindow(window);
  delete window;
  delete image;
}

}  // namespace
