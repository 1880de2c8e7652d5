// The toolkit's picture word beside FOX's options, one state's height of a
// strip, and the drawing helpers with their looks and parts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

// Records the picture calls made on it.
class PictureCalls : public FX::FXDC {
public:
  explicit PictureCalls(FX::FXApp* a) : FX::FXDC(a) {}
  std::vector<std::string> calls;
  std::vector<std::vector<int>> areas;
  void fillRectangle(FXint, FXint, FXint, FXint) override { calls.push_back("fill"); }
  void drawImage(const FX::FXImage*, FXint, FXint) override { calls.push_back("image"); }
  void drawIcon(const FX::FXIcon*, FXint, FXint) override { calls.push_back("icon"); }
  void drawIconShaded(const FX::FXIcon*, FXint, FXint) override { calls.push_back("shaded"); }
  void drawIconSunken(const FX::FXIcon*, FXint, FXint) override { calls.push_back("sunken"); }
  // Keeps the numbers in the order source x, y, width, height, then destination x, y. The expected
  // lists in the tests rely on that order.
  void drawArea(const FX::FXDrawable*, FXint sx, FXint sy, FXint w, FXint h, FXint dx, FXint dy) override {
    calls.push_back("area");
    areas.push_back({sx, sy, w, h, dx, dy});
  }
};

TEST(Picture, WordLivesBesideFoxOptions) {
  vfx::FXPNGIcon icon(&app(), 0, FX::IMAGE_KEEP);
  EXPECT_EQ(vfx::fxpictureoptions(&icon), 0u);
  vfx::fxsetpictureoptions(&icon, vfx::PICTURE_SEETHROUGH | vfx::PICTURE_OVERBACK);
  EXPECT_EQ(icon.getPictureOptions(), FXuint(vfx::PICTURE_SEETHROUGH | vfx::PICTURE_OVERBACK));
  // Tests two of FOX's own option bits, to show that the picture word is stored apart and does not
  // spill into them.
  EXPECT_EQ(icon.getOptions() & (FX::IMAGE_OPAQUE | FX::IMAGE_ALPHACOLOR), 0u) << "FOX's word is untouched";
  // A plain FOX icon has no place for a picture word: setting one is ignored, and reading gives 0,
  // as it does for null.
  FX::FXIcon foreign(&app());
  vfx::fxsetpictureoptions(&foreign, vfx::PICTURE_OVERBACK);
  EXPECT_EQ(vfx::fxpictureoptions(&foreign), 0u);
  EXPECT_EQ(vfx::fxpictureoptions(nullptr), 0u);
}

// A strip holds square states one below the other, so 16x48 gives 16. A state height that is set
// wins, as with 12. Without PICTURE_STATES, or when the height is no multiple of the width (16x40)
// or is below it (16x8), the full height is the answer.
TEST(Picture, IconHeightOfAStrip) {
  struct Case {
    FXint width, height;
    FXuint word;
    FXint stateHeight;
    FXint answer;
  } cases[] = {
      {16, 48, vfx::PICTURE_STATES, 0, 16}, {16, 48, vfx::PICTURE_STATES, 12, 12}, {16, 48, 0, 0, 48},
      {16, 40, vfx::PICTURE_STATES, 0, 40}, {16, 16, vfx::PICTURE_STATES, 0, 16}, {16, 8, vfx::PICTURE_STATES, 0, 8},
  };
  for (const Case& k : cases) {
    vfx::FXPNGIcon icon(&app());
    icon.resize(k.width, k.height);
    icon.setPictureOptions(k.word);
    icon.setStateHeight(k.stateHeight);
    EXPECT_EQ(vfx::fxiconheight(&icon), k.answer) << k.width << "x" << k.height;
  }
  FX::FXIcon foreign(&app(), nullptr, 0, 0, 16, 48);
  EXPECT_EQ(vfx::fxiconheight(&foreign), 48);
  EXPECT_EQ(vfx::fxiconheight(nullptr), 0);
}

TEST(Picture, LooksAndTheBackground) {
  vfx::FXPNGIcon icon(&app());
  PictureCalls dc(&app());
  vfx::fxdrawpicture(dc, &icon, 0, 0, vfx::PICTURE_NORMAL);
  vfx::fxdrawpicture(dc, &icon, 0, 0, vfx::PICTURE_HIGHLIGHTED);
  vfx::fxdrawpicture(dc, &icon, 0, 0, vfx::PICTURE_DISABLED);
  // Set only now, so the three calls above record no fill and this one records a fill before the
  // icon.
  icon.setPictureOptions(vfx::PICTURE_OVERBACK);
  vfx::fxdrawpicture(dc, &icon, 0, 0);
  FX::FXImage image(&app());
  // An image that is not an icon has no sunken form, so even the disabled look draws it plainly.
  vfx::fxdrawpicture(dc, &image, 0, 0, vfx::PICTURE_DISABLED);
  EXPECT_EQ(dc.calls, (std::vector<std::string>{"icon", "shaded", "sunken", "fill", "icon", "image"}));
}

// The image is 64 wide. From 48, a width of 32 is cut to 16. A part starting at 64 is empty and
// draws nothing. Starting at -4, a width of 8 loses its first 4 columns, and the destination moves
// along with them from 5 to 9.
TEST(Picture, PartIsCutToThePicture) {
  FX::FXImage image(&app(), nullptr, 0, 64, 16);
  PictureCalls dc(&app());
  vfx::fxdrawpicturearea(dc, &image, 48, 0, 32, 16, 5, 6);
  vfx::fxdrawpicturearea(dc, &image, 64, 0, 16, 16, 5, 6);
  vfx::fxdrawpicturearea(dc, &image, -4, 0, 8, 16, 5, 6);
  ASSERT_EQ(dc.areas.size(), 2u);
  EXPECT_EQ(dc.areas[0], (std::vector<int>{48, 0, 16, 16, 5, 6}));
  EXPECT_EQ(dc.areas[1], (std::vector<int>{0, 0, 4, 16, 9, 6}));
}

}  // namespace
