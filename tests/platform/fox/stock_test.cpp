/*
 * Checks stock colours and fonts, which are reached by id or by registered name and resolved
 * through the application. A colour is either a fixed value or a reference looked up when asked
 * for, and changes to the base colour or normal font also reach FOX's own defaults. The tests
 * share one application, so those that change its base colour or normal font save the old setting
 * and put it back. The last test covers turning a font description into FOX's fixed-size record.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx::FXApp;
using vfx::FXAppBase;
using vfx::FXStockColor;
using vfx_test::app;

TEST(StockColor, KindsAndValues) {
  const FXStockColor unset;
  EXPECT_FALSE(unset.isSet());
  EXPECT_EQ(unset.value(), 0u);
  const FXStockColor fixed(0xFF102030u);
  EXPECT_EQ(fixed.kind(), FXStockColor::FIXED);
  EXPECT_EQ(fixed.value(), 0xFF102030u);
  // All bits set means no stock index, since 0 could be a real id.
  EXPECT_EQ(fixed.stockIndex(), ~0u);
  const FXStockColor copy = fixed;
  EXPECT_EQ(copy.kind(), FXStockColor::FIXED);
  // A stock reference without an application stands for no colour.
  EXPECT_EQ(FXStockColor::stock(nullptr, 3).value(), 0u);
}

TEST(StockColor, AReferenceFollowsTheApplication) {
  const FXuint id = 73;
  app().registerSystemAtom(FXAppBase::STOCK_COLOR, id, "velmblue");
  const FXStockColor ref = app().getStockColor(id);
  EXPECT_TRUE(ref.isStock());
  EXPECT_EQ(ref.stockIndex(), id);
  // Registering a name does not give the id a colour, so the reference reads 0 until one is set.
  EXPECT_EQ(ref.value(), 0u) << "no default and nothing set";
  app().setStockColor(id, FXStockColor(0xFFE48000u));
  EXPECT_EQ(ref.value(), 0xFFE48000u);
  // Equal when the values are, whatever the kind.
  EXPECT_EQ(ref, FXStockColor(0xFFE48000u));
  // Compares with a bare colour, beside the comparison with another stock colour above.
  EXPECT_EQ(ref, FXColor(0xFFE48000u));
  app().setStockColor(id, FXStockColor(0xFF000001u));
  EXPECT_NE(ref, FXStockColor(0xFFE48000u));
  // Setting from another reference copies its value now.
  app().setStockColor(74, ref);
  // Id 74 has to stay at 0xFF000001; had it kept the reference, it would now read 0xFF000002.
  app().setStockColor(id, FXStockColor(0xFF000002u));
  EXPECT_EQ(app().getStockColorValue(74), 0xFF000001u);
}

TEST(StockColor, LibraryColoursBecomeFoxsDefaults) {
  const FXColor before = app().getStockColorValue(FXApp::COLOR_BASE);
  // The cast reaches FOX's own getter, which returns a plain colour where the layer's returns a
  // stock colour.
  EXPECT_EQ(before, static_cast<FX::FXApp&>(app()).getBaseColor());
  app().setBaseColor(FXStockColor(FXRGB(10, 20, 30)));
  // Widgets take their colours from the application when constructed, so the window and button are
  // made after the change.
  auto* window = new FX::FXMainWindow(&app(), "Colours");
  auto* button = new FX::FXButton(window, "Face");
  EXPECT_EQ(button->getBackColor(), FXRGB(10, 20, 30));
  EXPECT_EQ(app().getBaseColor().value(), FXRGB(10, 20, 30));
  delete window;
  app().setBaseColor(FXStockColor(before));
}

TEST(StockAtoms, NamesFindIds) {
  app().registerSystemAtom(FXAppBase::STOCK_COLOR, 69, "bannergradient1");
  app().registerSystemAtom(FXAppBase::STOCK_FONT, 9, "helptitlefont");
  // With false the call only looks a name up and gives -1 when it is unknown; with true, as
  // further down, it adds the name.
  EXPECT_EQ(app().registerStockColor("bannergradient1", false), 69);
  EXPECT_EQ(app().registerStockFont("helptitlefont", false), 9);
  EXPECT_EQ(app().registerStockFont("bannergradient1", false), -1) << "fonts and colours have separate names";
  EXPECT_EQ(app().registerStockColor("nosuchcolour", false), -1);
  EXPECT_EQ(app().registerStockFont("boldfont", false), FXint(FXApp::FONT_BOLD));
  EXPECT_EQ(app().registerStockColor("windowtextcolor", false), FXint(FXApp::COLOR_WINDOWTEXT));
  // A new name for an id replaces the old one.
  app().registerSystemAtom(FXAppBase::STOCK_COLOR, 69, "menugradient1");
  EXPECT_EQ(app().registerStockColor("bannergradient1", false), -1);
  EXPECT_EQ(app().getStockColorName(69), "menugradient1");
  // Adding a name gives it an id of its own, past the library's, once.
  const FXint added = app().registerStockColor("addedcolour", true);
  EXPECT_GE(added, FXint(FXApp::COLOR_LIBRARY_LAST));
  EXPECT_NE(added, 69);
  EXPECT_EQ(app().registerStockColor("addedcolour", true), added);
  // An empty name is refused even when adding is allowed.
  EXPECT_EQ(app().registerStockColor("", true), -1);
}

TEST(StockFonts, DefaultsAreMadeOnceAndFollowTheirDescription) {
  FX::FXFont* normal = app().getStockFont(FXApp::FONT_NORMAL);
  FX::FXFont* bold = app().getStockFont(FXApp::FONT_BOLD);
  FX::FXFont* title = app().getStockFont(FXApp::FONT_TITLE);
  ASSERT_NE(normal, nullptr);
  ASSERT_NE(bold, nullptr);
  ASSERT_NE(title, nullptr);
  // The same pointer comes back, so callers share one font and must not delete it.
  EXPECT_EQ(app().getStockFont(FXApp::FONT_BOLD), bold);
  EXPECT_EQ(normal, static_cast<FX::FXApp&>(app()).getNormalFont()) << "the font FOX's widgets use";
  EXPECT_EQ(bold->getWeight(), FXuint(FX::FXFont::Bold));
  // Integer arithmetic: a normal size of 90 gives 135.
  EXPECT_EQ(title->getSize(), normal->getSize() * 3 / 2);
  EXPECT_NE(bold->id(), FX::FXID(0)) << "made after the application was created, so created at once";
  // An id with neither a default nor a set font gives null, so callers using ids of their own have
  // to check.
  EXPECT_EQ(app().getStockFont(4), nullptr);
  EXPECT_EQ(app().getItalicFont()->getSlant(), FXuint(FX::FXFont::Italic));
}

TEST(StockFonts, ASetFontReplacesTheDefaultAndBecomesFoxs) {
  FX::FXFont* original = app().getNormalFont();
  // This font lives on the stack, so the original must be back in place before the test returns,
  // or the application would keep a dangling pointer.
  FX::FXFont mine(&app(), "helvetica", 14);
  mine.create();
  app().setStockFont(FXApp::FONT_NORMAL, &mine);
  EXPECT_EQ(app().getNormalFont(), &mine);
  auto* window = new FX::FXMainWindow(&app(), "Fonts");
  auto* label = new FX::FXLabel(window, "Text");
  EXPECT_EQ(label->getFont(), &mine);
  // Deletes the label along with its window while the font it uses still exists.
  delete window;
  app().setStockFont(FXApp::FONT_NORMAL, original);
  EXPECT_EQ(app().getNormalFont(), original);
}

TEST(FontDesc, ConvertsToFoxsRecord) {
  vfx::FXFontDesc desc;
  desc.face = "helvetica";
  desc.size = 70000;
  desc.weight = vfx::FXFontDesc::WEIGHT_BOLD;
  desc.flags = vfx::FXFontDesc::FONT_ANTIALIASED | vfx::FXFontDesc::FONT_SMOOTHED | vfx::FXFontDesc::FONT_FIXED |
               FX::FXFont::X11;
  const FX::FXFontDesc fox = desc.toLibrary();
  EXPECT_STREQ(fox.face, "helvetica");
  // The record's size has 16 bits. 70000 is held at 65535, where plain truncation would give 4464.
  EXPECT_EQ(fox.size, 0xffff);
  EXPECT_EQ(fox.weight, FX::FXFont::Bold);
  EXPECT_EQ(fox.flags, FX::FXFont::Fixed) << "rendering flags stay the layer's; raw X11 names are never asked for";
  desc.weight = 1000;
  EXPECT_EQ(desc.toLibrary().weight, FX::FXFont::Black);
  desc.face = std::string(300, 'x');
  // The long name is cut to leave room for the closing NUL in the record's array.
  EXPECT_EQ(std::strlen(desc.toLibrary().face), sizeof(fox.face) - 1);
}

}  // namespace
