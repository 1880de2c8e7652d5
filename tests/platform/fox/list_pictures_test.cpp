// The list pictures: sizes and frames of the check boxes and the expand
// button, and what their frames show.
#include <gtest/gtest.h>

#include "platform/fox/fxlistpictures.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

struct PictureCase {
  const vfx::FXBuiltinPicture* picture;
  FXint width;
  FXint height;
};

FXColor pixel(FX::FXImage* image, FXint x, FXint y) { return image->getPixel(x, y); }

TEST(ListPictures, EachDecodesToItsStatedSize) {
  const PictureCase cases[] = {
      {&vfx::checkbox_res, 13, 13 * vfx::CHECKBOX_FRAMES},
      {&vfx::checkbox_v_res, 13, 13 * vfx::CHECKBOX_FRAMES},
      {&vfx::treeexpandcollapse_res, 9, 9 * vfx::EXPAND_FRAMES},
  };
  for (const PictureCase& c : cases) {
    EXPECT_EQ(c.picture->width, c.width);
    EXPECT_EQ(c.picture->height, c.height);
    FX::FXImage* image = vfx::FXPNGImage::decode(&app(), c.picture->data, c.picture->size, FX::IMAGE_KEEP);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), c.width);
    EXPECT_EQ(image->getHeight(), c.height);
    delete image;
  }
}

TEST(ListPictures, CheckBoxFramesShowTheirState) {
  FX::FXImage* image =
      vfx::FXPNGImage::decode(&app(), vfx::checkbox_res.data, vfx::checkbox_res.size, FX::IMAGE_KEEP);
  ASSERT_NE(image, nullptr);
  // The middle of the box: white face unchecked, the mark's colour when
  // checked, and the mixed square.
  const FXint size = 13;
  auto centre = [&](FXint state, FXint look) {
    return pixel(image, 6, vfx::fxcheckboxframe(state, look) * size + 6);
  };
  EXPECT_EQ(centre(0, 0), FXRGB(255, 255, 255));
  EXPECT_NE(centre(2, 0), FXRGB(255, 255, 255));
  EXPECT_NE(centre(2, 0), centre(0, 0));
  EXPECT_NE(centre(0, 3), centre(0, 0));   // the disabled face
  // The edge is opaque in every frame.
  for (FXint frame = 0; frame < vfx::CHECKBOX_FRAMES; ++frame) EXPECT_EQ(FXALPHAVAL(pixel(image, 0, frame * size)), 255);
  delete image;
}

TEST(ListPictures, FramesOutOfRangeAreTheFirst) {
  EXPECT_EQ(vfx::fxcheckboxframe(1, 1), 5);
  EXPECT_EQ(vfx::fxcheckboxframe(2, 3), 11);
  EXPECT_EQ(vfx::fxcheckboxframe(3, 0), 0);
  EXPECT_EQ(vfx::fxcheckboxframe(1, 4), 4);
  EXPECT_EQ(vfx::fxcheckboxframe(-1, -1), 0);
}

TEST(ListPictures, TheExpandButtonShowsAPlusThenAMinus) {
  FX::FXImage* image = vfx::FXPNGImage::decode(&app(), vfx::treeexpandcollapse_res.data,
                                               vfx::treeexpandcollapse_res.size, FX::IMAGE_KEEP);
  ASSERT_NE(image, nullptr);
  // The vertical stroke of the plus crosses the row above the middle.
  EXPECT_EQ(pixel(image, 4, 3) & 0xFFFFFF, 0u);
  EXPECT_EQ(pixel(image, 4, 9 + 3), FXRGB(255, 255, 255));
  EXPECT_EQ(pixel(image, 4, 9 + 4) & 0xFFFFFF, 0u);
  delete image;
}

}  // namespace
