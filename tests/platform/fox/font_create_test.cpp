// Fonts made from the layer's descriptions, and the wide string's low-byte
// narrowing.
#include <gtest/gtest.h>

#include <memory>

#include "platform/fox/FXFont.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

TEST(LayerFont, IsMadeFromADescriptionAndCreatedOnTheDisplay) {
  vfx::FXFontDesc desc;
  desc.size = 120;
  desc.weight = vfx::FXFontDesc::WEIGHT_BOLD;
  desc.slant = FX::FXFont::Italic;
  std::unique_ptr<vfx::FXFont> font(vfx::FXFont::create(&vfx_test::app(), desc));
  ASSERT_TRUE(font);
  // A non-zero id shows that the factory has already created the font on the display, with no
  // further call by the test.
  EXPECT_TRUE(font->id());
  const vfx::FXFontDesc back = vfx::FXFontDesc::fromFont(font.get());
  EXPECT_EQ(back.size, 120u);
  EXPECT_EQ(back.weight, static_cast<FXuint>(vfx::FXFontDesc::WEIGHT_BOLD));
  EXPECT_EQ(back.slant, static_cast<FXuint>(FX::FXFont::Italic));
  EXPECT_TRUE(font->isMemberOf(FXMETACLASS(vfx::FXFont)));
  EXPECT_GT(font->getFontHeight(), 0);
  // Without an application there is nothing to make a font for, and the answer is null.
  EXPECT_EQ(vfx::FXFont::create(nullptr, desc), nullptr);
}

TEST(LayerFont, AnyFaceGivesAFont) {
  // An empty or unknown face must still give a usable font, so the result does not depend on which
  // fonts the machine has installed.
  for (const char* face : {"", "no such face at all", "DejaVu Sans"}) {
    vfx::FXFontDesc desc;
    desc.face = face;
    std::unique_ptr<vfx::FXFont> font(vfx::FXFont::create(&vfx_test::app(), desc));
    ASSERT_TRUE(font) << face;
    EXPECT_TRUE(font->id()) << face;
  }
}

TEST(LayerWString, ExtractKeepsTheLowByteOfEachUnit) {
  EXPECT_EQ(vfx::FXWString(u"icon.png").extract(), "icon.png");
  // U+0141 keeps its low byte 0x41, which is "A", and U+00E9 becomes the single byte 0xE9, not its
  // two-byte UTF-8 form.
  EXPECT_EQ(vfx::FXWString(u"\u0141b\u00e9").extract(), "Ab\xE9");
  EXPECT_EQ(vfx::FXWString().extract(), "");
}

}  // namespace
