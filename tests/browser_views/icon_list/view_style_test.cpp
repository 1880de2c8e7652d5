// The view styles' names, icon sizes and appearance records.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "browser_views/icon_list/ViewStyle.h"
#include "tests/fox_supp/app/velmora_test_app.h"

namespace {

using velmora_test::app;
using vfx::FXApp;

// A table of cases takes each style to its name and icon size and, where it has a name, back to
// the style. The record tests build appearance records through the static functions of
// ViewStyleInfo and compare chosen colour slots, either by stock colour index or by fixed value.
// No window is created; the records need only the application object.
struct StyleCase {
  vfx::FXint style;
  const char* name;
  vfx::FXint iconSize;
};

// Google Test finds this by argument lookup and prints the style number for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const StyleCase& c, std::ostream* os) { *os << c.style; }

class ViewStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(ViewStyles, NameAndIconSize) {
  const StyleCase& c = GetParam();
  EXPECT_STREQ(viewStyleName(c.style), c.name);
  EXPECT_EQ(viewStyleIconSize(c.style), c.iconSize);
  // The way back is skipped for empty names: 0, 7 and -1 share "", which can only lead to
  // VIEW_NONE.
  if (*c.name) EXPECT_EQ(viewStyleByName(c.name), c.style);
}

INSTANTIATE_TEST_SUITE_P(Table, ViewStyles,
                         testing::Values(StyleCase{VIEW_NONE, "", 0}, StyleCase{VIEW_LIST, "LIST", 0},
                                         StyleCase{VIEW_DETAILS, "DETAILS", 0}, StyleCase{VIEW_ICONS, "ICONS", 1},
                                         StyleCase{VIEW_THUMBNAILS, "THUMBNAILS", 2},
                                         StyleCase{VIEW_TILES, "TILES", 2}, StyleCase{VIEW_CATEGORY, "CATEGORY", 2},
                                         StyleCase{7, "", 0}, StyleCase{-1, "", 0}));

TEST(ViewStyles, UnknownNamesAreNoStyle) {
  // The lookup is case-sensitive: "LIST" is a style, "list" is not.
  EXPECT_EQ(viewStyleByName("list"), VIEW_NONE);
  EXPECT_EQ(viewStyleByName(""), VIEW_NONE);
  EXPECT_EQ(viewStyleByName(nullptr), VIEW_NONE);
}

TEST(ViewStyleRecords, TheTableAndItsThemeKindVariants) {
  const FXApp* a = &app();
  const ViewStyleInfo current = ViewStyleInfo::currentAtConstruction(a, 0);
  // The last argument picks the variant: slot 5 changes from COLOR_SELFORE to COLOR_WINDOWTEXT
  // here, and to COLOR_WINDOW in the default record.
  const ViewStyleInfo currentAlt = ViewStyleInfo::currentAtConstruction(a, 1);
  const ViewStyleInfo def = ViewStyleInfo::defaultRecord(a, 0);
  const ViewStyleInfo defAlt = ViewStyleInfo::defaultRecord(a, 1);
  EXPECT_EQ(current.colors[0].stockIndex(), FXApp::COLOR_WINDOW);
  EXPECT_EQ(current.colors[5].stockIndex(), FXApp::COLOR_SELFORE);
  EXPECT_EQ(currentAlt.colors[5].stockIndex(), FXApp::COLOR_WINDOWTEXT);
  EXPECT_EQ(current.colors[7].stockIndex(), FXApp::COLOR_BASE);
  EXPECT_EQ(current.colors[9].stockIndex(), FXApp::COLOR_HOT);
  EXPECT_EQ(def.colors[5].stockIndex(), FXApp::COLOR_SELFORE);
  EXPECT_EQ(defAlt.colors[5].stockIndex(), FXApp::COLOR_WINDOW);
  EXPECT_EQ(def.colors[7].value(), FXRGBA(0x60, 0x60, 0x60, 0xFF));
  EXPECT_EQ(def.colors[8].value(), FXRGBA(0xFF, 0xFF, 0xFF, 0xFF));
  // There is no font at this address. The pointer is only compared, so categoryRecord may store it
  // but must not read through it.
  FX::FXFont* bold = reinterpret_cast<FX::FXFont*>(0x10);
  const ViewStyleInfo cat = ViewStyleInfo::categoryRecord(a, bold);
  EXPECT_EQ(cat.font, bold);
  EXPECT_EQ(cat.colors[0].value(), 0xFFD67563u);
  EXPECT_EQ(cat.colors[2].value(), 0xFFF5DFD6u);
  EXPECT_EQ(cat.colors[9].value(), 0xFFC8C8C8u);
  EXPECT_EQ(cat.colors[8].stockIndex(), FXApp::COLOR_SELBACK);
}

TEST(ViewStyleRecords, ColourIndicesOutsideTheTableAreIgnored) {
  ViewStyleInfo r;
  r.setColor(10, FXRGB(1, 2, 3));
  r.setColor(-1, FXRGB(1, 2, 3));
  r.setColor(3, FXRGB(4, 5, 6));
  // Reading outside the table answers an unset colour instead of touching memory beyond it.
  EXPECT_FALSE(r.getColor(10).isSet());
  EXPECT_FALSE(r.getColor(-1).isSet());
  EXPECT_EQ(r.getColor(3).value(), FXRGB(4, 5, 6));
  // Checks that the two ignored writes did not land in another slot; only slot 3 was set.
  for (vfx::FXint i = 0; i < ViewStyleInfo::COLOR_COUNT; ++i)
    if (i != 3) EXPECT_FALSE(r.colors[i].isSet()) << i;
}

}  // namespace
