// The layer's built-in pictures and the dialog's size floors.
#include <gtest/gtest.h>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXBuiltinPictureId;

struct PictureCase {
  FXBuiltinPictureId id;
  FXint width;
  FXint height;
};

// The table is held against both the size the picture states and the size of the decoded icon, so
// an error in either one shows.
TEST(BuiltinPictures, EachDecodesToItsStatedSize) {
  const PictureCase cases[] = {
      {FXBuiltinPictureId::Stop, 32, 32},       {FXBuiltinPictureId::Info, 32, 32},
      {FXBuiltinPictureId::Help, 32, 32},       {FXBuiltinPictureId::Attention, 32, 32},
      {FXBuiltinPictureId::HelpButton, 72, 24}, {FXBuiltinPictureId::Clock, 384, 32},
      {FXBuiltinPictureId::Copy, 48, 16},
  };
  for (const PictureCase& c : cases) {
    const vfx::FXBuiltinPicture& picture = vfx::fxbuiltinpicture(c.id);
    EXPECT_EQ(picture.width, c.width);
    EXPECT_EQ(picture.height, c.height);
    FX::FXIcon* icon = vfx::fxloadbuiltinicon(&vfx_test::app(), c.id);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getWidth(), c.width);
    EXPECT_EQ(icon->getHeight(), c.height);
    vfx_test::app().freeImageStub(icon);
  }
}

TEST(BuiltinPictures, TheIconsCornerIsClear) {
  // The icons lie on opaque black, the colour their loader makes clear.
  FX::FXIcon* stop = vfx::fxloadbuiltinicon(&vfx_test::app(), FXBuiltinPictureId::Stop, FX::IMAGE_KEEP);
  ASSERT_NE(stop, nullptr);
  EXPECT_EQ(stop->getTransparentColor(), vfx::BUILTIN_ICON_CLEAR);
  EXPECT_EQ(stop->getPixel(0, 0), vfx::BUILTIN_ICON_CLEAR);
  // The middle of the 32 by 32 icon must differ from the clear colour, or a wholly blank picture
  // would pass too.
  EXPECT_NE(stop->getPixel(16, 16), vfx::BUILTIN_ICON_CLEAR);
  vfx_test::app().freeImageStub(stop);
}

// Raises the floors through the virtual getters, which the dialog's default size has to consult
// for the test below to hold.
class FlooredDialog : public vfx::FXDialogBox {
public:
  FlooredDialog(FX::FXApp* app, FXint w, FXint h) : vfx::FXDialogBox(app, vfx::FXWString(u"Floor")), w_(w), h_(h) {}
  FXint getMinimalWidth() override { return w_; }
  FXint getMinimalHeight() override { return h_; }

private:
  FXint w_, h_;
};

// The plain dialog has floors of 0, so its default size is what the content needs. The others hold
// the same label, and their default is the larger of that size and the floor: a need of 120 would
// give 350 under a floor of 350 and stay 120 under a floor of 1.
TEST(DialogFloors, TheDefaultSizeIsNeverBelowTheFloors) {
  vfx::FXDialogBox plain(&vfx_test::app(), vfx::FXWString(u"Plain"));
  new FX::FXLabel(&plain, "Some text");
  EXPECT_EQ(plain.getMinimalWidth(), 0);
  EXPECT_EQ(plain.getMinimalHeight(), 0);
  const FXint w = plain.getDefaultWidth();
  const FXint h = plain.getDefaultHeight();
  EXPECT_GT(w, 0);

  FlooredDialog floored(&vfx_test::app(), 350, 130);
  new FX::FXLabel(&floored, "Some text");
  EXPECT_EQ(floored.getDefaultWidth(), std::max(350, w));
  EXPECT_EQ(floored.getDefaultHeight(), std::max(130, h));

  FlooredDialog low(&vfx_test::app(), 1, 1);
  new FX::FXLabel(&low, "Some text");
  EXPECT_EQ(low.getDefaultWidth(), w);
  EXPECT_EQ(low.getDefaultHeight(), h);
}

// Masking with a flag and getting the same flag back proves that its bits are all set. The framed
// word is masked with FOX's whole set of decorations and must hold none of them.
TEST(DialogFloors, TheStandardOptionWordHoldsFoxsDecorations) {
  EXPECT_EQ(vfx::DIALOG_STANDARD & FX::DECOR_CLOSE, FX::DECOR_CLOSE);
  EXPECT_EQ(vfx::DIALOG_STANDARD & FX::DECOR_TITLE, FX::DECOR_TITLE);
  EXPECT_EQ(vfx::DIALOG_STANDARD & FX::DECOR_BORDER, FX::DECOR_BORDER);
  EXPECT_EQ(vfx::DIALOG_FRAMED & FX::DECOR_ALL, 0u);
}

}  // namespace
