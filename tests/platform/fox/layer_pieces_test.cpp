// Small pieces of the layer for the views: the document base, texts handed
// to FOX's widgets and single frames of picture strips.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/fox/vfx.h"
#include "tests/platform/fox/fox_test_app.h"

namespace {

TEST(Document, HasAMetaClassOfItsOwn) {
  vfx::FXDocument doc;
  EXPECT_STREQ(doc.getClassName(), "vfx::FXDocument");
  EXPECT_TRUE(doc.isMemberOf(FXMETACLASS(vfx::FXDocument)));
  EXPECT_FALSE(doc.isMemberOf(FXMETACLASS(FX::FXWindow)));
}

TEST(StringValue, ALabelTakesAWideText) {
  auto& app = vfx_test::app();
  auto* main = new FX::FXMainWindow(&app, "labels");
  auto* label = new FX::FXLabel(main, "old");
  // The wide text here and the UTF-8 bytes below spell the same words, so the label must receive
  // UTF-8; a nonzero answer means the widget took the value.
  EXPECT_NE(vfx::fxsetstringvalue(label, nullptr, vfx::FXWString(u"Gr\u00fc\u00dfe \u2192 \u041c\u0438\u0440")), 0);
  EXPECT_EQ(label->getText(), FX::FXString("Gr\xc3\xbc\xc3\x9f" "e \xe2\x86\x92 \xd0\x9c\xd0\xb8\xd1\x80"));
  EXPECT_EQ(vfx::fxsetstringvalue(nullptr, nullptr, "x"), 0);
  delete main;
}

TEST(IconFrame, CutsOneFrameOfAStrip) {
  auto& app = vfx_test::app();
  // Three frames of 2 by 2, each of one colour.
  std::vector<FXColor> pixels(12);
  // Frames lie one below the other: pixels 0 to 3 are red, 4 to 7 green and 8 to 11 blue.
  for (int i = 0; i < 12; ++i) pixels[i] = FXRGBA(i < 4 ? 255 : 0, i >= 4 && i < 8 ? 255 : 0, i >= 8 ? 255 : 0, 255);
  FXColor* data = nullptr;
  // IMAGE_OWNED makes the icon free this buffer, so it must come from FOX's allocator, not from
  // the vector.
  ASSERT_TRUE(FX::fxmalloc(reinterpret_cast<void**>(&data), sizeof(FXColor) * 12));
  std::memcpy(data, pixels.data(), sizeof(FXColor) * 12);
  FX::FXIcon strip(&app, data, FXRGB(0, 0, 0), FX::IMAGE_OWNED | FX::IMAGE_KEEP, 2, 6);
  struct Case {
    FXint frame;
    FXColor colour;
  } cases[] = {{0, FXRGBA(255, 0, 0, 255)}, {1, FXRGBA(0, 255, 0, 255)}, {2, FXRGBA(0, 0, 255, 255)}};
  for (const Case& c : cases) {
    std::unique_ptr<FX::FXIcon> frame(vfx::fxiconframe(&app, &strip, c.frame));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getWidth(), 2);
    EXPECT_EQ(frame->getHeight(), 2);
    EXPECT_EQ(frame->getTransparentColor(), FXRGB(0, 0, 0));
    // Index 3 is the last pixel of a 2 by 2 frame; for frame 1 it is pixel 7 of the strip, still
    // green.
    EXPECT_EQ(frame->getData()[3], c.colour) << c.frame;
  }
  // Three frames fill the 6 rows, so frame 3 would start at row 6, past the end.
  EXPECT_EQ(vfx::fxiconframe(&app, &strip, 3), nullptr);
  EXPECT_EQ(vfx::fxiconframe(&app, &strip, -1), nullptr);
  EXPECT_EQ(vfx::fxiconframe(&app, &strip, 0, 7), nullptr);  // not tall enough
  // An icon without pixel data has nothing to cut from, even at the right size.
  FX::FXIcon bare(&app, nullptr, 0, 0, 2, 6);
  EXPECT_EQ(vfx::fxiconframe(&app, &bare, 0), nullptr);
}

}  // namespace
