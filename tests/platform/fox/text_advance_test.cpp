// Text widths summed from the advances of a font's characters, against
// FOX's own measurement of the same text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/fox/FXFont.h"
#include "platform/fox/fxtextadvance.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

using vfx_test::app;

FXint foxWidth(FX::FXFont* font, const std::u16string& text) {
  return font->getTextWidth(vfx::FXWString(text.data(), static_cast<int32_t>(text.size())).toFXString());
}

FXint summedWidth(FX::FXFont* font, const std::u16string& text) {
  return vfx::fxunitswidth(font, text.data(), static_cast<FXint>(text.size()));
}

std::unique_ptr<vfx::FXFont> makeFont(FXuint size, FXuint weight) {
  vfx::FXFontDesc desc;
  desc.size = size;
  desc.weight = weight;
  return std::unique_ptr<vfx::FXFont>(vfx::FXFont::create(&app(), desc));
}

// Every script the cells show: marks, right-to-left text, wide characters,
// a surrogate pair, and a lone surrogate (FOX is given U+FFFD for it).
TEST(TextAdvance, IsWhatFoxMeasuresInEveryScript) {
  const std::u16string texts[] = {
      u"Alpha 7919 beta",   u"WWWW iiii",          u"caf\u00e9 na\u00efve",   u"e\u0301e\u0300x",
      u"\u05e9\u05dc\u05d5\u05dd abc", u"\u0645\u0631\u062d\u0628\u0627", u"\u65e5\u672c\u8a9e",
      u"a\U0001F600b",      u"tab\there",           u"",
  };
  for (FX::FXFont* font : {app().getStockFont(vfx::FXApp::FONT_NORMAL), app().getStockFont(vfx::FXApp::FONT_TITLE)}) {
    ASSERT_NE(font, nullptr);
    for (const std::u16string& text : texts)
      for (int round = 0; round < 2; ++round)  // measured, then from the table
        EXPECT_EQ(summedWidth(font, text), foxWidth(font, text)) << vfx::FXWString(text.data()).toUTF8();
  }
  FX::FXFont* font = app().getStockFont(vfx::FXApp::FONT_NORMAL);
  const char16_t lone[] = {u'a', 0xD800, u'b'};
  EXPECT_EQ(vfx::fxunitswidth(font, lone, 3), foxWidth(font, u"a\uFFFDb"));
  EXPECT_EQ(vfx::fxunitswidth(font, lone, 0), 0);
  EXPECT_EQ(vfx::fxunitswidth(nullptr, lone, 3), 0);
}

// A font made after another was deleted may take its address: its
// characters are measured anew.
TEST(TextAdvance, EachFontKeepsItsOwnWidths) {
  const std::u16string text = u"Measure me";
  std::unique_ptr<vfx::FXFont> small = makeFont(90, vfx::FXFontDesc::WEIGHT_NORMAL);
  ASSERT_TRUE(small);
  const FXint narrow = summedWidth(small.get(), text);
  EXPECT_EQ(narrow, foxWidth(small.get(), text));
  small.reset();
  std::unique_ptr<vfx::FXFont> large = makeFont(240, vfx::FXFontDesc::WEIGHT_BOLD);
  ASSERT_TRUE(large);
  EXPECT_EQ(summedWidth(large.get(), text), foxWidth(large.get(), text));
  EXPECT_GT(summedWidth(large.get(), text), narrow);
}

// FOX's width of a run past 32 767 pixels wraps (Xft adds in 16 bits);
// the sum does not.
TEST(TextAdvance, ALongRunKeepsItsTrueWidth) {
  FX::FXFont* font = app().getStockFont(vfx::FXApp::FONT_NORMAL);
  const FXint w = foxWidth(font, u"W");
  ASSERT_GT(w, 0);
  const std::u16string run(100000, u'W');
  EXPECT_EQ(summedWidth(font, run), 100000 * w);
}

}  // namespace
