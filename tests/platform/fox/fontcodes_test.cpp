// Font descriptions written as files write them, onto the layer's
// description.
#include <gtest/gtest.h>

#include <string>

#include "platform/fox/fxfontcodes.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXFontDesc;

TEST(FontCodes, SlantCodesMapOntoTheLibrarysSlants) {
  EXPECT_EQ(vfx::fxslantfromcode(vfx::FONTSLANT_ANY), 0u);
  EXPECT_EQ(vfx::fxslantfromcode(vfx::FONTSLANT_REGULAR), static_cast<FXuint>(FX::FXFont::Straight));
  EXPECT_EQ(vfx::fxslantfromcode(vfx::FONTSLANT_ITALIC), static_cast<FXuint>(FX::FXFont::Italic));
  EXPECT_EQ(vfx::fxslantfromcode(vfx::FONTSLANT_OBLIQUE), static_cast<FXuint>(FX::FXFont::Oblique));
  // A code without a mapping gives 0, the same answer as FONTSLANT_ANY.
  EXPECT_EQ(vfx::fxslantfromcode(7), 0u);
}

TEST(FontCodes, TheFaceFieldKeepsFortySevenUnitsAndNoHalfPair) {
  const std::u16string sixty(60, u'a');
  EXPECT_EQ(vfx::fxfacefromunits(sixty.data(), sixty.size()), std::string(47, 'a'));

  struct Case {
    const char* name;
    std::u16string units;
    std::string face;
  };
  const std::u16string clef = u"\U0001D11E";  // a surrogate pair
  const std::string clefUtf8 = "\xF0\x9D\x84\x9E";
  // The limit of 47 counts UTF-16 units. After 46 letters the clef would need units 47 and 48, so
  // the whole pair is dropped; after 45 it fills units 46 and 47 and stays. The explicit length of
  // 10 keeps the zero and "Serif" in the input, so that the function has to stop at the zero
  // itself.
  const Case cases[] = {
      {"pair across the cut", std::u16string(46, u'b') + clef + u"tail", std::string(46, 'b')},
      {"pair just inside", std::u16string(45, u'b') + clef + u"tail", std::string(45, 'b') + clefUtf8},
      {"pair at the very end", std::u16string(45, u'b') + clef, std::string(45, 'b') + clefUtf8},
      {"a zero ends the name", std::u16string(u"Sans\0Serif", 10), "Sans"},
      {"short", u"DejaVu Sans", "DejaVu Sans"},
      {"non-ASCII", u"Sch\u00f6n", "Sch\xC3\xB6n"},
      {"empty", u"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(vfx::fxfacefromunits(c.units.data(), c.units.size()), c.face) << c.name;
  // Null data gives an empty name even when the count is not 0.
  EXPECT_EQ(vfx::fxfacefromunits(nullptr, 5), "");
}

TEST(FontCodes, NonAntialiasedIsRecordedButNotHandedToTheLibrary) {
  FXFontDesc desc;
  desc.flags = FXFontDesc::FONT_NONANTIALIASED | FXFontDesc::FONT_FIXED;
  // The conversion drops the flag from the copy made for the library only. The layer's own
  // description still carries it, as the last check shows.
  const FX::FXFontDesc fox = desc.toLibrary();
  EXPECT_EQ(fox.flags & FXFontDesc::FONT_NONANTIALIASED, 0u);
  EXPECT_EQ(fox.flags & FXFontDesc::FONT_FIXED, static_cast<FXuint>(FXFontDesc::FONT_FIXED));
  EXPECT_EQ(desc.flags & FXFontDesc::FONT_NONANTIALIASED, static_cast<FXuint>(FXFontDesc::FONT_NONANTIALIASED));
}

TEST(FontCodes, OredWeightsAreClampedWhenTheFontIsMade) {
  struct Case {
    FXuint weight;
    FXushort library;
  };
  // The library's weight is a tenth of the layer's, with 90 as the upper limit. 700 | 300 is 956,
  // which would give 95 and is clamped to 90.
  const Case cases[] = {{100, 10}, {400, 40}, {900, 90}, {700 | 300, 90}, {0xFFFFFFFF, 90}};
  for (const Case& c : cases) {
    FXFontDesc desc;
    desc.weight = c.weight;
    EXPECT_EQ(desc.toLibrary().weight, c.library) << c.weight;
  }
}

TEST(FontCodes, AStockFontIsFoundByItsName) {
  vfx_test::TestApp& app = vfx_test::app();
  app.registerSystemAtom(vfx::FXAppBase::STOCK_FONT, vfx::FXApp::FONT_BOLD, "test-bold");
  FXFontDesc desc;
  // A size the stock font is not expected to have, so a changed value proves that the description
  // was filled in.
  desc.size = 1;
  ASSERT_TRUE(vfx::fxstockfontdesc(&app, "test-bold", desc));
  EXPECT_EQ(desc.weight, static_cast<FXuint>(FXFontDesc::WEIGHT_BOLD));
  EXPECT_NE(desc.size, 1u);

  // A failed lookup must leave the caller's description as it was, which the preset size of 123
  // makes visible.
  FXFontDesc untouched;
  untouched.size = 123;
  EXPECT_FALSE(vfx::fxstockfontdesc(&app, "no-such-font", untouched));
  EXPECT_EQ(untouched.size, 123u);
  EXPECT_FALSE(vfx::fxstockfontdesc(nullptr, "test-bold", untouched));
}

}  // namespace
