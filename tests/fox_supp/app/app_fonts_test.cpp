// The toolkit's named fonts and colours: registered by id and name, their
// defaults, and the arithmetic that derives a font from its base font.
#include <gtest/gtest.h>

#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;

struct FontCase {
  FXuint id;
  const char* name;  // null for the library's own id
  FXuint size;       // from a base of size 100 and weight 700
  FXuint weight;
  FXuint flags;
};

// Base size 100, weight 700, no flags.
const FontCase kFonts[] = {
    {9, "helptitlefont", 200, 900, 0x2800},  // 1000 is cut to 900
    {10, nullptr, 150, 900, 0x2800},          // the library's; looks like 14
    {11, "helptitle2font", 125, 700, 0x2800},
    {12, "helpfigurefont", 125, 700, 0x2801},
    {13, "categorytitle", 166, 800, 0x2800},  // 500 / 3 truncated; no weight limit
    {14, "categorytitle1", 150, 900, 0x2800},
    {15, "categorytitle2", 133, 900, 0x2800},
    {16, "grouptitle", 125, 700, 0x2800},
    {17, "hugetitle", 400, 700, 0x2800},
    {18, "smallfont", 80, 700, 0x2800},
    {19, "smallbodfont", 80, 1000, 0x2800},  // no limit
    {20, "headerfont", 122, 700, 0x2800},    // 1100 / 9 truncated
};

TEST(NamedFonts, DeriveFromTheirBaseFont) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.id);
    vfx::FXFontDesc desc;
    desc.size = 100;
    desc.weight = 700;
    desc.flags = 0;
    ASSERT_TRUE(FXVelmoraApp::deriveToolkitFont(c.id, desc));
    EXPECT_EQ(desc.size, c.size);
    EXPECT_EQ(desc.weight, c.weight);
    EXPECT_EQ(desc.flags, c.flags);
  }
  for (FXuint id : {0u, 1u, 8u, 21u}) {
    vfx::FXFontDesc desc;
    EXPECT_FALSE(FXVelmoraApp::deriveToolkitFont(id, desc)) << id;
  }
}

TEST(NamedFonts, AreFoundByIdAndByName) {
  for (const FontCase& c : kFonts) {
    SCOPED_TRACE(c.id);
    if (c.name) {
      EXPECT_EQ(app().registerStockFont(c.name, false), FXint(c.id));
      EXPECT_EQ(app().getStockFontName(c.id), c.name);
    } else {
      // Not one of ours: the library's name stays.
      EXPECT_EQ(app().getStockFontName(c.id), "titlefont");
    }
  }
}

TEST(NamedFonts, DefaultsFollowTheStockFonts) {
  const vfx::FXFontDesc normal = vfx::FXFontDesc::fromFont(app().getStockFont(vfx::FXApp::FONT_NORMAL));
  const vfx::FXFontDesc bold = vfx::FXFontDesc::fromFont(app().getStockFont(vfx::FXApp::FONT_BOLD));
  struct {
    FXuint id;
    const vfx::FXFontDesc& base;
  } cases[] = {{FXVelmoraApp::FONT_HUGETITLE, normal},
               {FXVelmoraApp::FONT_HELPTITLE2, bold},
               {FXVelmoraApp::FONT_GROUPTITLE, bold},
               {FXVelmoraApp::FONT_SMALL, normal}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    vfx::FXFontDesc expected = c.base;
    FXVelmoraApp::deriveToolkitFont(c.id, expected);
    vfx::FXFontDesc desc;
    ASSERT_TRUE(app().getSystemDefaultFont(c.id, desc));
    EXPECT_EQ(desc.size, expected.size);
    EXPECT_EQ(desc.weight, expected.weight);
    // The stock font made from the default has that size.
    FX::FXFont* font = app().getStockFont(c.id);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(vfx::FXFontDesc::fromFont(font).size, expected.size);
  }
  // Ids of the library keep the library's defaults.
  vfx::FXFontDesc ours, library;
  EXPECT_EQ(app().getSystemDefaultFont(vfx::FXApp::FONT_ITALIC, ours),
            app().vfx::FXApp::getSystemDefaultFont(vfx::FXApp::FONT_ITALIC, library));
  EXPECT_EQ(ours.slant, library.slant);
}

struct ColorCase {
  FXuint id;
  const char* name;
  FXColor value;
};

const ColorCase kColors[] = {
    {69, "bannergradient1", 0xFFCC6633}, {70, "bannergradient2", 0xFFA05028}, {71, "bannertitle", 0xFFFFFAFA},
    {72, "bannertext", 0xFFFFF0F0},      {73, "velmblue", 0xFFE48000},        {74, "velmlightblue", 0xFFF7EDE2},
};

TEST(NamedColours, AreFoundByIdAndByNameWithTheirDefaults) {
  for (const ColorCase& c : kColors) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app().registerStockColor(c.name, false), FXint(c.id));
    EXPECT_EQ(app().getStockColorName(c.id), c.name);
    FXColor value = 0;
    EXPECT_TRUE(app().getSystemDefaultColor(c.id, value));
    EXPECT_EQ(value, c.value);
    EXPECT_EQ(app().getStockColor(c.id).value(), c.value);
  }
  // Neighbouring ids are the library's business.
  for (FXuint id : {68u, 75u, FXuint(vfx::FXApp::COLOR_BASE)}) {
    SCOPED_TRACE(id);
    FXColor ours = 1, library = 1;
    EXPECT_EQ(app().getSystemDefaultColor(id, ours), app().vfx::FXApp::getSystemDefaultColor(id, library));
    EXPECT_EQ(ours, library);
  }
}

TEST(NamedColours, TheBannerGradientIsStockColourSixtyNine) {
  EXPECT_EQ(app().getBannerGradientColor(), 0xFFCC6633u);
  // A program that sets its own colour for the id changes the answer.
  app().setStockColor(FXVelmoraApp::COLOR_BANNERGRADIENT1, vfx::FXStockColor(0xFF102030));
  EXPECT_EQ(app().getBannerGradientColor(), 0xFF102030u);
  EXPECT_EQ(app().getStockColor(FXVelmoraApp::COLOR_BANNERTITLE).value(), 0xFFFFFAFAu);
}

}  // namespace
